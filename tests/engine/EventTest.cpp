/*
 * Checks how an event keeps and calls its handlers: duplicates count separately, a raise works
 * through the handlers present when it began, and a handler whose component has been destroyed is
 * passed over. The listeners write what they receive into plain values that the tests compare
 * after each raise.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Listener {
    engine::Event<int>* event = nullptr;
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // Changes the handler list from inside the raise that is calling it.
    void RemoveSelf(int v) {
        got.push_back(v);
        event->Remove(this, &Listener::RemoveSelf);
    }
};

TEST(EventTest, DoubleAddCallsTwiceAndOneRemoveDropsOneOccurrence) {
    engine::Event<int> e;
    Listener l;
    e.Add(&l, &Listener::OnValue);
    e.Add(&l, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(l.got, (std::vector<int>{1, 1}));
    e.Remove(&l, &Listener::OnValue);
    e.Raise(2);
    EXPECT_EQ(l.got, (std::vector<int>{1, 1, 2}));
    e.Remove(&l, &Listener::OnValue);
    e.Remove(&l, &Listener::OnValue);  // removing what is not there is harmless
    EXPECT_TRUE(e.empty());
}

TEST(EventTest, ARaiseWorksOnASnapshot) {
    engine::Event<int> e;
    Listener self, other;
    self.event = &e;
    e.Add(&self, &Listener::RemoveSelf);
    e.Add(&other, &Listener::OnValue);
    // The first raise reaches both listeners although self removes itself on the way. The second
    // finds only other.
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(self.got, (std::vector<int>{1}));
    EXPECT_EQ(other.got, (std::vector<int>{1, 2}));
}

class Dying : public engine::Component {
public:
  void OnValue(int v) { *sink += v; }
  // Points outside the component, so the sum can still be read after the component is gone.
  int* sink = nullptr;
};

TEST(EventTest, HandlersOfDestroyedComponentsAreSkipped) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng({}, clock);
    engine::Event<int> e;
    int received = 0;
    auto* d = engine::GameObject::Create("d")->AddComponent<Dying>();
    d->sink = &received;
    e.Add(d, &Dying::OnValue);
    e.Raise(1);
    EXPECT_EQ(received, 1);
    engine::GameObject::Destroy(d->gameObject());
    // Runs the end of a frame, where the queued destruction takes place.
    eng.Step(0.03);
    e.Raise(2);  // must not reach the deleted component
    EXPECT_EQ(received, 1);
    // The dead handler is skipped but stays in the list, so count() is not the number of live
    // handlers.
    EXPECT_EQ(e.count(), 1);
}

}  // namespace
