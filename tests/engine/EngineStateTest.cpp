// State that lives with an engine (module states, settings) and the process reset of what must outlive one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "tests/support/EngineFixture.h"

namespace {

// Global because the destructors below write to it after their objects are out of the test's
// reach. A test that reads it has to clear it first.
std::vector<std::string> g_events;

struct FirstState {
    int value = 0;
    ~FirstState() { g_events.push_back("first state"); }
};
struct SecondState {
    ~SecondState() { g_events.push_back("second state"); }
};

// Reads its state while it dies, as cameras and particle systems unregister themselves.
class Holder : public engine::Component {
  public:
    ~Holder() override {
        // Both lookups can give null: there may be no current engine, and FindState does not
        // create a missing state.
        engine::Engine* e = engine::Engine::Current();
        g_events.push_back(e && e->FindState<FirstState>() ? "holder sees its state" : "holder alone");
    }
};

TEST(EngineState, ModuleStatesLiveWithTheirEngineAndDieAfterItsObjects) {
    g_events.clear();
    {
        // Lives in an inner block so that its destruction is over when the events are compared.
        engine::Engine e;
        EXPECT_EQ(e.FindState<FirstState>(), nullptr) << "made only when asked for";
        e.State<FirstState>().value = 5;
        e.State<SecondState>();
        EXPECT_EQ(engine::Engine::CurrentState<FirstState>()->value, 5);
        engine::GameObject::Create("holder")->AddComponent<Holder>();
    }
    // The objects go first, while the states are still there, and then the states in reverse order
    // of creation: second before first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"holder sees its state", "second state", "first state"}));
    EXPECT_EQ(engine::Engine::CurrentState<FirstState>(), nullptr) << "no engine, no state";
    engine::Engine next;
    EXPECT_EQ(next.State<FirstState>().value, 0) << "a new engine starts afresh";
    g_events.clear();
}

TEST(EngineState, SettingsFilledBeforeTheEngineBecomeItsOwn) {
    // With no engine alive this goes to the process-wide settings, which the next engine takes
    // over.
    engine::Settings::Global().Set("a", "before");
    {
        engine::Engine e;
        EXPECT_EQ(&engine::Settings::Global(), &e.settings());
        EXPECT_EQ(e.settings().GetString("a"), "before");
        engine::Settings::Global().Set("b", "during");
    }
    EXPECT_FALSE(engine::Settings::Global().Has("a")) << "taken over by the engine";
    EXPECT_FALSE(engine::Settings::Global().Has("b")) << "gone with the engine";
    engine::Settings::Global().Set("c", "after");
    // A value set without an engine has no engine to die with, so only the reset removes it.
    engine::ResetProcessState();
    EXPECT_FALSE(engine::Settings::Global().Has("c"));
}

TEST(EngineState, TheProcessResetPutsTheLogBack) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be replaced before the test
    // returns. The reset does that.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine::Log::ErrorOnce("key", "once");
    engine::Log::ErrorOnce("key", "once");
    EXPECT_EQ(lines.size(), 1u);
    engine::ResetProcessState();
    engine::Log::Error("to stderr, not to the old sink");
    EXPECT_EQ(lines.size(), 1u);
    engine::LogCapture capture;
    engine::Log::ErrorOnce("key", "once again");
    EXPECT_TRUE(capture.ContainsError("once again")) << "every once-only key is unseen again";
}

}  // namespace
