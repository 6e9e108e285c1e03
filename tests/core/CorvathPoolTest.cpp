/*
 * Exercises an object pool through fake items, then two small scene components on the engine
 * fixture. The pool is built from a template item and calls its Generate when it needs another;
 * the store behind the items keeps each one alive, so the tests can compare pointers and count
 * destructions afterwards. An item moves from the free queue to the used list when taken and back
 * when released. The component tests drive time by frames and react to objects being switched on.
 */
#include "core/CorvathPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ContainerFixRatio.h"
#include "core/DestroyInTime.h"
#include "engine/GameObject.h"
#include "tests/support/GameCoreFixture.h"

namespace {

// A pooled item whose objects live in a shared store, so the test sees what was made and destroyed.
struct Store;
// DestroyObject only sets a flag. The memory stays with the store, so a destroyed item can still
// be counted.
struct Item : CorvathPool::IPooleableObject {
    Store* store = nullptr;
    int id = 0;
    bool destroyed = false;
    IPooleableObject* Generate() override;
    void DestroyObject() override { destroyed = true; }
};
// Owns the items through unique_ptr, so the raw pointers held by the pool and the tests stay valid
// when the vector grows.
struct Store {
    std::vector<std::unique_ptr<Item>> items;
    Item* Make() {
        items.push_back(std::make_unique<Item>());
        items.back()->store = this;
        // The id is the item's index: it is read after the push, so the first item gets 1 - 1 = 0.
        items.back()->id = static_cast<int>(items.size()) - 1;
        return items.back().get();
    }
    int Destroyed() const {
        int n = 0;
        for (const auto& i : items) n += i->destroyed;
        return n;
    }
};
// Defined out here because Store is still an incomplete type inside Item.
CorvathPool::IPooleableObject* Item::Generate() {
    return store->Make();
}

}  // namespace

TEST(CorvathPoolTest, TakeAndReleaseKeepTheFreeQueueAndTheUsedList) {
    // The store is declared before the pool and so outlives it; the pool only holds pointers into
    // it.
    Store store;
    CorvathPool::Pool<Item> pool(store.Make());
    // Passing false forbids making a new item, so an empty pool gives null and counts nothing as
    // used.
    EXPECT_EQ(pool.Take(false), nullptr);
    EXPECT_EQ(pool.UsedObjects(), 0);

    Item* a = pool.Take(true);
    Item* b = pool.Take(true);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.UsedObjects(), 2);
    EXPECT_EQ(pool.GetUsedObjects(), (std::vector<Item*>{a, b}));

    // b goes back before a, so the last check can tell a queue, which gives b, from a stack, which
    // would give a.
    EXPECT_TRUE(pool.Release(b));
    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a)) << "a second release changes nothing";
    // An object the pool never handed out is refused just like a repeated release, and the free
    // count stays at 2.
    Item stranger;
    EXPECT_FALSE(pool.Release(&stranger));
    EXPECT_EQ(pool.AvailableObjects(), 2);
    EXPECT_EQ(pool.Take(false), b) << "free objects come back first in, first out";
}

TEST(CorvathPoolTest, ResizingGrowsFromTheTemplateAndDestroysOnlyFreeObjects) {
    Store store;
    CorvathPool::Pool<Item> pool(store.Make());
    pool.Take(true);
    pool.Take(true);
    // The third take finds nothing free and makes an item, which goes straight back to the free
    // queue.
    pool.Release(pool.Take(true));  // 2 used, 1 free
    // A baseline, so the next check counts only what resizing makes.
    const size_t made = store.items.size();

    // The size counts used and free objects together: 2 + 1 = 3, so asking for 5 makes two more
    // and leaves 3 free.
    pool.SetSize(5);
    EXPECT_EQ(store.items.size(), made + 2);
    EXPECT_EQ(pool.AvailableObjects(), 3);
    EXPECT_EQ(pool.GetSize(), 5);

    // Used objects are never taken from their holders. All 3 free ones are destroyed and the 2
    // used stay, although that is more than the size asked for.
    pool.SetSize(1);
    EXPECT_EQ(pool.AvailableObjects(), 0);
    EXPECT_EQ(pool.UsedObjects(), 2);
    EXPECT_EQ(store.Destroyed(), 3);
}

namespace {

class SmallBehavioursTest : public GameCoreTest {};

}  // namespace

TEST_F(SmallBehavioursTest, DestroyInTimeRemovesItsObjectAfterTheDelay) {
    auto* object = engine::GameObject::Create("Notice");
    object->AddComponent<DestroyInTime>()->timeToDestroy = 1.0f;
    // The reference turns false once the object is destroyed; the raw pointer could not be tested
    // after that.
    engine::Ref<engine::GameObject> ref(object);
    Frames(20, 0.04);  // 0.8 s
    EXPECT_TRUE(ref);
    // Ten more frames bring the total to 1.2 s, past the delay of 1 s.
    Frames(10, 0.04);
    EXPECT_FALSE(ref);
}

TEST_F(SmallBehavioursTest, ContainerFixRatioMovesEdgesByTheSafeAreaOnce) {
    engine->SetScreenSize(1080, 2000);
    engine->SetSafeArea({0, 40, 1080, 1900});  // 40 px at the bottom, 60 px at the top
    // Top moves both edges down by 60 and Bottom moves both up by 40, which keeps the height.
    // TopBottom moves each edge inwards by its own margin, so the container shrinks by 100.
    struct Case {
        ContainerFixRatio::AnchorType type;
        int top, bottom;
    } cases[] = {{ContainerFixRatio::AnchorType::Top, -60, -60},
                 {ContainerFixRatio::AnchorType::Bottom, 40, 40},
                 {ContainerFixRatio::AnchorType::TopBottom, -60, 40}};
    for (const Case& c : cases) {
        auto* object = engine::GameObject::Create("Container");
        // Kept inactive while it is being set up, so the first activation already sees the
        // anchors, flags and type.
        object->SetActive(false);
        auto* widget = object->AddComponent<engine::UIWidget>();
        // The offsets start at 0, so the absolute values read below are the shift itself.
        widget->SetAnchor(nullptr, 0, 0, 0, 0, 1, 0, 1, 0);
        auto* fix = object->AddComponent<ContainerFixRatio>();
        fix->changeTop = fix->changeBottom = true;
        fix->anchorType = c.type;
        object->SetActive(true);
        EXPECT_EQ(widget->topAnchor.absolute, c.top) << static_cast<int>(c.type);
        EXPECT_EQ(widget->bottomAnchor.absolute, c.bottom) << static_cast<int>(c.type);
        // Switching off and on runs the enable step again. Without a guard the Top case would end
        // at -120.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(widget->topAnchor.absolute, c.top) << "enabling again does not move it twice";
        EXPECT_EQ(widget->bottomAnchor.absolute, c.bottom);
    }
}
