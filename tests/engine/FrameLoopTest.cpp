/*
 * Drives the engine frame by frame and checks what each frame does: how many fixed steps it runs,
 * when scene loads finish, and when posted work and application events arrive. Small components
 * record what they see, and the tests compare those records after a known amount of frame time.
 * Most of the tests share an engine fixture, and two derived fixtures change its time settings
 * through Config. The last test needs no engine and checks how settings from a file, the
 * environment and an assignment override one another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class FixedCounter : public engine::Component {
public:
    // A component gets only the ticks it asks for, so both kinds have to be named here.
    FixedCounter() { EnableTicks(engine::kTickFixedUpdate | engine::kTickUpdate); }
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed step deltaTime is the step length, while in Update it is the length of
        // the frame.
        fixedDelta = engine::Time::deltaTime();
    }
    void Update() override { frameDelta = engine::Time::deltaTime(); }
    int fixedSteps = 0;
    float fixedDelta = 0;
    float frameDelta = 0;
};

using FrameLoopTest = testing_support::EngineTest;

TEST_F(FrameLoopTest, FixedStepsFollowTheAccumulatorAndLongFramesAreCapped) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    // 0.11 s holds five whole steps of 0.02 s and leaves 0.01 s in the accumulator.
    Frame(0.11);
    EXPECT_EQ(c->fixedSteps, 5);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_NEAR(c->frameDelta, 0.11f, 1e-6f);

    // The 0.01 s left over joins the next frame: 0.01 + 0.03 = 2 steps.
    c->fixedSteps = 0;
    Frame(0.03);
    EXPECT_EQ(c->fixedSteps, 2);

    c->fixedSteps = 0;
    Frame(5.0);
    // Scaled time is capped at a third of a second per frame, so one long stall cannot set off 250
    // steps.
    EXPECT_NEAR(c->frameDelta, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(c->fixedSteps, 16);  // 0.3333 s of 0.02 s steps, with the 0.01 s carried
    // The cap leaves the unscaled time alone, which still reports the full 5 s.
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 5.0f, 1e-6f);
}

// 0.05 as a float lies above 0.05, so a frame of exactly one or two steps holds a little less time than
// the steps it must run; 0.02 as a float lies below.
struct StepCase {
    float step;
    double frame;
    int steps;  // after 100 frames
};

class ExactMultiplesTest : public testing_support::EngineTest, public testing::WithParamInterface<StepCase> {
    // Called while the fixture builds its engine, so each parameter runs with its own step length.
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.fixedDeltaTime = GetParam().step;
        return c;
    }
};

TEST_P(ExactMultiplesTest, ExactMultiplesOfTheStepAreNotLostToRounding) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    // A plain comparison would come up short here. With a step slightly above 0.05, the first 0.05
    // s frame would run no step, and 100 frames would end at 99 steps instead of 100.
    for (int i = 0; i < 100; ++i) Frame(GetParam().frame);
    EXPECT_EQ(c->fixedSteps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, ExactMultiplesTest,
                         testing::Values(StepCase{0.05f, 0.05, 100}, StepCase{0.05f, 0.1, 200},
                                         StepCase{0.02f, 0.1, 500}));

TEST_F(FrameLoopTest, PausedGameRunsNoFixedSteps) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    // With a scale of 0 no time reaches the accumulator. Unscaled time runs on: 10 frames of 0.1 s
    // make 1 s.
    engine::Time::SetTimeScale(0);
    Frames(10, 0.1);
    EXPECT_EQ(c->fixedSteps, 0);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-5f);
}

class MaxStepTest : public testing_support::EngineTest {
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.maximumDeltaTime = 0.1f;
        c.fixedDeltaTime = 0.05f;
        return c;
    }
};

TEST_F(MaxStepTest, StepAndCapAreSettings) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    // The frame of 1 s is cut to 0.1 s, which is two steps of 0.05 s. Without the cap it would be
    // 20.
    Frame(1.0);
    EXPECT_EQ(c->fixedSteps, 2);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.05f);
}

// Has no behaviour and just gives the scene's object a component.
class Marker : public engine::Component {};

// The load call itself changes nothing. The next frame swaps the scenes, removes "Old" and leaves
// the object marked to stay.
TEST_F(FrameLoopTest, AsyncSceneLoadFinishesOnALaterFrameAndKeepsObjectsMarkedToStay) {
    engine::SceneManager::RegisterScene("1-Menu", [](engine::Scene&) {
        engine::GameObject::Create("MenuRoot")->AddComponent<Marker>();
    });
    auto* kept = engine::GameObject::Create("GameManager");
    engine::GameObject::DontDestroyOnLoad(kept);
    auto* dropped = engine::GameObject::Create("Old");
    // Taken before the load, so that the removal can be seen without touching the deleted object.
    engine::Ref<engine::GameObject> droppedRef(dropped);

    auto op = engine::SceneManager::LoadSceneAsync("1-Menu");
    bool completed = false;
    // Added after the load was started and still called, because the operation cannot finish
    // before a frame runs.
    op->OnCompleted([&](engine::AsyncOperation& o) { completed = o.isDone(); });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine::GameObject::Find("MenuRoot"), nullptr);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(engine::GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "1-Menu");
    EXPECT_NE(engine::GameObject::Find("GameManager"), nullptr);
    EXPECT_FALSE(droppedRef);
}

TEST_F(FrameLoopTest, AdditiveLoadAndUnload) {
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) { engine::GameObject::Create("Splash"); });
    engine::SceneManager::RegisterScene("1-Menu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
    engine::SceneManager::LoadSceneAsync("0-SplashScreen");
    Frame();
    // Additive keeps the scene already loaded. The default mode used for the splash screen
    // replaces what is there.
    engine::SceneManager::LoadSceneAsync("1-Menu", engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_NE(engine::GameObject::Find("Splash"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Menu"), nullptr);
    auto unload = engine::SceneManager::UnloadSceneAsync("0-SplashScreen");
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine::GameObject::Find("Splash"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Menu"), nullptr);

    // An object queued for destruction goes with the scene unloaded before the queue is processed.
    engine::GameObject::Destroy(engine::GameObject::Find("Menu"));
    // A load in the default mode, so it unloads "1-Menu" while the destruction of its object is
    // still waiting in the queue.
    engine::SceneManager::LoadSceneAsync("0-SplashScreen");
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Menu"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Splash"), nullptr);
}

class AwakeRecorder : public engine::Component {
  public:
    void Awake() override { awoken = true; }
    void Start() override { started = true; }
    bool awoken = false;
    bool started = false;
};

TEST_F(FrameLoopTest, SceneLoadedIsRaisedAfterAwakeAndBeforeStartForLoadsOnly) {
    AwakeRecorder* inScene = nullptr;
    engine::SceneManager::RegisterScene("1-Menu", [&](engine::Scene&) {
        inScene = engine::GameObject::Create("Menu")->AddComponent<AwakeRecorder>();
    });
    engine::SceneManager::RegisterScene("Broken", [](engine::Scene&) { throw std::runtime_error("no"); });
    std::vector<std::string> loaded;
    // Both start with the wrong answer, so the checks fail if the handler is never called.
    bool awakeSeen = false, startSeen = true;
    engine::SceneManager::sceneLoaded().Add(
        this, "test", [&](engine::Scene* scene, engine::LoadSceneMode mode) {
            // A plus sign marks an additive load, so one string checks both the name and the mode.
            loaded.push_back(scene->name() + (mode == engine::LoadSceneMode::Additive ? "+" : ""));
            if (inScene) {
                awakeSeen = inScene->awoken;
                startSeen = inScene->started;
            }
        });
    engine::SceneManager::LoadSceneAsync("1-Menu", engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(awakeSeen);
    EXPECT_FALSE(startSeen);
    engine::SceneManager::UnloadSceneAsync("1-Menu");
    engine::LogCapture log;
    engine::SceneManager::LoadSceneAsync("Broken");
    Frame();
    // One entry only: neither the unload nor the load whose builder throws has raised the event.
    EXPECT_EQ(loaded, std::vector<std::string>{"1-Menu+"});
}

TEST_F(FrameLoopTest, UnknownSceneIsAClearErrorAndNothingChanges) {
    engine::LogCapture log;
    auto op = engine::SceneManager::LoadSceneAsync("9-Nowhere");
    // An unknown name still returns an operation. It is finished at once and carries an error, so
    // callers need no null check for this case.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->error().empty());
    EXPECT_TRUE(log.ContainsError("9-Nowhere"));
    Frame();
}

// Keeps every value in order, so a missing or repeated notification shows up in the comparison.
class FocusListener : public engine::Component {
public:
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void OnApplicationPause(bool p) override { pause.push_back(p); }
    std::vector<bool> focus, pause;
};

TEST_F(FrameLoopTest, FocusAndPauseReachActiveComponentsAndQuitStopsTheLoop) {
    auto* l = engine::GameObject::Create("l")->AddComponent<FocusListener>();
    auto* off = engine::GameObject::Create("off")->AddComponent<FocusListener>();
    // A disabled component must not hear of focus changes.
    off->SetEnabled(false);
    engine->SetApplicationPause(true);
    engine->SetApplicationFocus(false);
    // No frame has run in between: the notifications arrive within the two calls above.
    EXPECT_EQ(l->pause, std::vector<bool>{true});
    EXPECT_EQ(l->focus, std::vector<bool>{false});
    EXPECT_TRUE(off->focus.empty());

    engine->Quit();
    int64_t before = engine::Time::frameCount();
    // Asks for 100 frames after the quit, and the frame counter must not move.
    engine->Run(100);
    EXPECT_EQ(engine::Time::frameCount(), before);
}

TEST_F(FrameLoopTest, MainThreadQueueRunsDuringTheFrame) {
    int ran = 0;
    engine->mainThread().Post([&] { ++ran; });
    // Posting only queues the work, even from the main thread. The next frame runs it.
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 1);
}

TEST(SettingsTest, FileThenEnvironmentThenCommandLine) {
    testing_support::TempFolder dir;
    std::string path = dir.path() + "/settings.json";
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(R"({"urlVersion": "http://a", "fixedDeltaTime": 0.02, "flag": true})", f);
        std::fclose(f);
    }
    engine::Settings s;
    ASSERT_TRUE(s.LoadFile(path));
    EXPECT_EQ(s.GetString("urlVersion"), "http://a");
    EXPECT_FLOAT_EQ(s.GetFloat("fixedDeltaTime"), 0.02f);
    EXPECT_TRUE(s.GetBool("flag"));
    // The variable is the prefix followed by the key in capitals, and it is matched to urlVersion,
    // the spelling used in the file.
    setenv("KICKVALE_URLVERSION", "http://b", 1);
    s.ApplyEnvironment();
    unsetenv("KICKVALE_URLVERSION");
    // Applying the environment again with the variable gone brings the file's value back, so the
    // environment covers the file's value without erasing it.
    s.ApplyEnvironment();
    EXPECT_EQ(s.GetString("urlVersion"), "http://a") << "the variable is gone again";
    setenv("KICKVALE_URLVERSION", "http://b", 1);
    s.ApplyEnvironment();
    unsetenv("KICKVALE_URLVERSION");
    // The variable is already unset, but its value holds until the environment is applied again.
    EXPECT_EQ(s.GetString("urlVersion"), "http://b");
    setenv("KICKVALE_WEBSERVICE_DB", "/tmp/x.db", 1);
    s.ApplyEnvironment();
    unsetenv("KICKVALE_WEBSERVICE_DB");
    // With no listed key to match, the name is put in lower case and its underscore becomes a dot.
    EXPECT_EQ(s.GetString("webservice.db"), "/tmp/x.db") << "a key the file does not list";
    EXPECT_TRUE(s.SetFromAssignment("urlVersion=http://c"));
    // Text without an equals sign is refused.
    EXPECT_FALSE(s.SetFromAssignment("novalue"));
    EXPECT_EQ(s.GetString("urlVersion"), "http://c");
    EXPECT_EQ(s.GetInt("urlVersion", 7), 7) << "a text that is not a number gives the fallback";

    // Overwrites the same file with broken JSON. Loading must then return false and log an error
    // that names the path.
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("{not json", f);
    std::fclose(f);
    engine::LogCapture log;
    engine::Settings bad;
    EXPECT_FALSE(bad.LoadFile(path));
    EXPECT_TRUE(log.ContainsError(path));
}

}  // namespace
