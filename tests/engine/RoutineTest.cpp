/*
 * Starts routines (coroutines owned by a component), steps the engine frame by frame and checks at
 * which frame and in which order they resume, and what ends them. Routines leave their traces in
 * the log of Host or through pointers to locals of the test, which the test reads between frames.
 * Host also logs its own late updates, so the order of a routine's resumption against the frame's
 * phases shows in one list. The later tests cover delayed calls by name and the lifetime of what a
 * wait condition captures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class Host : public engine::Component {
public:
    // A late update line is logged for as long as the component ticks, so tests that compare the
    // log must expect these entries or filter them out.
    Host() { EnableTicks(engine::kTickLateUpdate); }
    void LateUpdate() override { log.push_back("late@" + std::to_string(engine::Time::frameCount())); }
    std::vector<std::string> log;
};

class RoutineTest : public testing_support::EngineTest {
protected:
    // The base set-up goes first, since the object is created in the engine that the base fixture
    // provides.
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

// The parameters are copied into the coroutine's own frame, so h and s stay valid after the
// calling statement ends. The Host behind h is not copied and must outlive the routine's last use
// of it.
engine::Routine Seconds(Host* h, float s) {
    h->log.push_back("start");
    co_await engine::WaitForSeconds(s);
    h->log.push_back("after@" + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
    host->StartRoutine(Seconds(host, 0.1f));
    // No frame has been run, so this entry can only come from StartRoutine running the body up to
    // its first wait.
    ASSERT_EQ(host->log.size(), 1u);
    EXPECT_EQ(host->log[0], "start");
}

TEST_F(RoutineTest, GameTimeWaitsHoldWhileTimeScaleIsZeroButRealTimeWaitsGoOn) {
    bool gameDone = false;
    bool realDone = false;
    // The flag comes in as a parameter and not as a capture: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object and die with it.
    auto game = [](bool* done) -> engine::Routine {
        co_await engine::WaitForSeconds(0.5f);
        *done = true;
    };
    auto real = [](bool* done) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(0.5f);
        *done = true;
    };
    host->StartRoutine(game(&gameDone));
    host->StartRoutine(real(&realDone));
    // The scale changes after both waits have begun, so this also shows that a pending game time
    // wait follows the scale as it goes, and not a due time fixed at the start.
    engine::Time::SetTimeScale(0.0f);
    // 30 frames of 0.1 s make 3 s of real time and 0 s of game time, against waits of 0.5 s each.
    Frames(30, 0.1);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    engine::Time::SetTimeScale(1.0f);
    // Game time starts from zero progress here: 6 frames give 0.6 s, one frame more than the 0.5 s
    // needed, which leaves room for rounding.
    Frames(6, 0.1);
    EXPECT_TRUE(gameDone);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    auto r = [](Host* h) -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        h->log.push_back("end@" + std::to_string(engine::Time::frameCount()));
    };
    host->StartRoutine(r(host));
    Frame();
    EXPECT_EQ(host->log, (std::vector<std::string>{"late@1", "end@1"}));
}

TEST_F(RoutineTest, FramesAndNextFrameAndNestedRoutines) {
    auto inner = [](Host* h) -> engine::Routine {
        co_await engine::NextFrame();
        h->log.push_back("inner@" + std::to_string(engine::Time::frameCount()));
    };
    // The captured inner is read through the lambda object, not from the coroutine's frame, so
    // outer has to stay in scope until the routine has made its call to inner.
    auto outer = [inner](Host* h) -> engine::Routine {
        co_await engine::WaitFrames(2);
        h->log.push_back("frames@" + std::to_string(engine::Time::frameCount()));
        // Awaiting a routine runs it to its end and then goes on in the same frame: inner waits
        // from frame 2 to frame 3, and outer logs in frame 3 too, with no extra frame for the
        // return.
        co_await inner(h);
        h->log.push_back("outer@" + std::to_string(engine::Time::frameCount()));
    };
    host->StartRoutine(outer(host));
    host->log.clear();
    Frames(4);
    std::vector<std::string> routineLines;
    for (auto& l : host->log) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that drops the late update lines.
        if (l.rfind("late", 0) != 0) routineLines.push_back(l);
    }
    EXPECT_EQ(routineLines, (std::vector<std::string>{"frames@2", "inner@3", "outer@3"}));
}

TEST_F(RoutineTest, ConditionWaitsAndFixedStepWaits) {
    bool flag = false;
    int fixedResumes = 0;
    auto cond = [](bool* f, Host* h) -> engine::Routine {
        // The condition holds a copy of the pointer and reads the flag anew at each poll, which is
        // how it notices the change the test makes later.
        co_await engine::WaitUntil([f] { return *f; });
        h->log.push_back("cond");
    };
    auto fixed = [](int* n) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            ++*n;
        }
    };
    host->StartRoutine(cond(&flag, host));
    host->StartRoutine(fixed(&fixedResumes));
    // Each frame of 0.02 s brings one fixed step here, hence three resumptions in three frames.
    Frames(3, 0.02);
    EXPECT_EQ(fixedResumes, 3);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "cond"), 0);
    flag = true;
    Frame(0.02);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "cond"), 1);
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentAndByHandle) {
    int ticks = 0;
    auto loop = [](int* n) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame();
            ++*n;
        }
    };
    // The first run stops at the wait before the increment, so ticks counts frames run after the
    // start: 2 after two frames.
    auto h1 = host->StartRoutine(loop(&ticks));
    Frames(2);
    EXPECT_EQ(ticks, 2);
    host->SetEnabled(false);
    EXPECT_FALSE(h1.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 2);

    // Enabling again does not revive the first loop. If it did, the next frame would add 2 to
    // ticks, and the total below would be 4 and not 3.
    host->SetEnabled(true);
    auto h2 = host->StartRoutine(loop(&ticks));
    Frame();
    host->StopRoutine(h2);
    Frames(2);
    EXPECT_EQ(ticks, 3);

    // Both loops are stopped before a frame passes, so neither gets beyond its first wait and
    // ticks stays 3.
    host->StartRoutine(loop(&ticks));
    host->StartRoutine(loop(&ticks));
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(ticks, 3);

    host->StartRoutine(loop(&ticks));
    engine::GameObject::Destroy(host->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 4) << "it runs in the frame of the destroy request, then never again";
    // The count covers the loops stopped earlier as well: a stopped routine is dropped from the
    // engine, not just left unresumed.
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndExceptionsAreLogged) {
    auto selfStop = [](Host* h) -> engine::Routine {
        co_await engine::NextFrame();
        h->StopAllRoutines();
        h->log.push_back("after-stop");  // still runs until its next wait
        co_await engine::NextFrame();
        h->log.push_back("never");
    };
    auto thrower = []() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    };
    engine::LogCapture capture;
    host->StartRoutine(selfStop(host));
    // The throwing routine sits on a second object so that the StopAllRoutines call in selfStop,
    // which acts on host, cannot end it before it throws.
    auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(thrower());
    Frames(3);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "never"), 0);
    // The exception ends up as an error in the log and does not escape from Frames, which would
    // fail the test.
    EXPECT_TRUE(capture.ContainsError("boom"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    engine::LogCapture capture;
    // A refused start shows in two ways: the handle is not valid, and an error is logged at once,
    // without a frame.
    auto h = host->StartRoutine(Seconds(host, 1));
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(capture.ContainsError("not started"));
}

class Invoker : public engine::Component {
public:
    // Invoke finds an operation by this name, so the string has to match the one given to Invoke,
    // CancelInvoke and IsInvoking.
    Invoker() { DefineOperation("Ping", [this] { ++pings; }); }
    int pings = 0;
};

TEST_F(RoutineTest, InvokeAfterADelayCancelAndRepeat) {
    auto* inv = engine::GameObject::Create("inv")->AddComponent<Invoker>();
    inv->Invoke("Ping", 0.5f);
    EXPECT_TRUE(inv->IsInvoking("Ping"));
    // Four frames reach 0.4 s of the 0.5 s delay; the fifth reaches it and fires the call. A
    // single call is no longer pending once it has run.
    Frames(4, 0.1);
    EXPECT_EQ(inv->pings, 0);
    Frame(0.1);
    EXPECT_EQ(inv->pings, 1);
    EXPECT_FALSE(inv->IsInvoking("Ping"));

    inv->Invoke("Ping", 0.2f);
    inv->CancelInvoke("Ping");
    Frames(5, 0.1);
    EXPECT_EQ(inv->pings, 1);

    inv->InvokeRepeating("Ping", 0.0f, 0.2f);
    Frames(10, 0.1);
    // pings was already 1, so this asks for at least four calls in 1 s at an interval of 0.2 s, a
    // lower bound that does not depend on how the first call and rounding fall.
    EXPECT_GE(inv->pings, 5);
    inv->CancelInvoke();

    engine::LogCapture capture;
    inv->Invoke("Nope", 0.1f);
    EXPECT_TRUE(capture.ContainsError("Nope"));
}

// A wait condition that owns a shared object: the object must stay alive exactly as long as the
// routine holds it (g++ 12 destroyed such temporaries twice; the project builds with clang).
TEST_F(RoutineTest, ConditionsCapturingSharedObjectsKeepThemAlive) {
    std::vector<long> counts;
    auto r = [](std::vector<long>* out) -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            auto shared = std::make_shared<int>(i);
            int polls = 0;
            // The condition is true at its third poll. It may hold polls by reference because that
            // local lives in the coroutine's frame, which lasts through the wait.
            co_await engine::WaitUntil([shared, &polls] { return ++polls > 2 && *shared >= 0; });
            // During the wait there are two owners, the local and the copy in the condition. The
            // condition is destroyed at the end of the co_await statement, so the count is back to
            // 1; a 2 would mean that the copy was still held.
            out->push_back(shared.use_count());
        }
    };
    host->StartRoutine(r(&counts));
    // Three rounds of three polls need about nine frames, so 20 are ample.
    Frames(20);
    EXPECT_EQ(counts, (std::vector<long>{1, 1, 1}));
}

}  // namespace
