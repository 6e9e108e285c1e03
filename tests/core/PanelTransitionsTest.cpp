/*
 * Drives panels through Show, Hide and ShowWithHide on simulated time and checks their alpha,
 * active state and isShowing flag at chosen moments. Time advances in 50 ms frames through RunTo,
 * which takes a time since the start of the test, not a duration. The first half covers the
 * transitions, mostly from one table. The second half covers the scripted steps in
 * listSpecialMoves, which Show starts and which run one after another while isSpecialMoves is set.
 */
#include "core/PanelTransitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UITweener.h"
#include "tests/core/PanelFixture.h"

namespace panels_test {
namespace {

using Type = PanelTransitions::TypeTransitions;
using Action = PanelTransitions::SpecialActions;

// A panel whose scripted steps can call back into the test.
class ScriptedPanel : public PanelTransitions {
  public:
    // Steps of kind Action pick from this list by index, so the order of the AddCallback calls
    // matters: the first callback added is number 0.
    void AddCallback(std::function<void()> fn) { listActions.push_back(std::move(fn)); }
};

struct Snapshot {
    // Seconds after the case's action returned. At 0.0 the check comes before any further frame,
    // so it sees what the call itself did.
    double at;
    float alpha;  // < 0: not checked
    bool active;
    bool showing;
};

struct TransitionCase {
    const char* what;
    Type type;
    bool startShown;
    bool desactiveWhenHide;
    // A std::function, so that plain lambdas and lambdas that capture the fixture fit in the same
    // table.
    std::function<void(PanelTransitions&)> act;
    std::vector<Snapshot> expected;
};

class PanelTransitionsTest : public PanelTest {};

TEST_F(PanelTransitionsTest, ShowAndHideFollowTheirTransitionTimings) {
    // The default fade time is 0.3 s. A Fade show delayed by 0.5 is halfway at 0.65, hence alpha
    // 0.5. A Punch show reaches alpha 1 after 0.15 s, so at 0.1 it stands at 0.1 / 0.15 = 2/3. A
    // Fade hide switches off at 0.4 s, 0.1 s after the fade ends, and is sampled at 0.35 and 0.45,
    // one frame to either side.
    const TransitionCase cases[] = {
        {"None show: shown at once, no fade",
         Type::None,
         false,
         true,
         [](PanelTransitions& p) { p.Show(0.5f); },
         {{0.0, 1.0f, true, true}, {1.0, 1.0f, true, true}}},
        {"None hide: off at once even when it should stay active",
         Type::None,
         true,
         false,
         [](PanelTransitions& p) { p.Hide(); },
         {{0.0, 1.0f, false, false}}},
        {"Fade show 0.3 after 0.5: transparent, then rising from 0.5 to 0.8",
         Type::Fade,
         false,
         true,
         [](PanelTransitions& p) { p.Show(0.5f); },
         {{0.0, 0.0f, true, true},
          {0.5, 0.0f, true, true},
          {0.65, 0.5f, true, true},
          {0.85, 1.0f, true, true}}},
        {"Punch show: alpha 1 at half the fade time",
         Type::Punch,
         false,
         true,
         [](PanelTransitions& p) { p.Show(0.0f); },
         {{0.0, 0.0f, true, true}, {0.1, 2.0f / 3.0f, true, true}, {0.2, 1.0f, true, true}}},
        {"Fade hide: falls over 0.3 s, off at 0.4 s",
         Type::Fade,
         true,
         true,
         [](PanelTransitions& p) { p.Hide(); },
         {{0.15, 0.5f, true, true}, {0.35, 0.0f, true, true}, {0.45, 0.0f, false, false}}},
        {"Fade hide that stays active: no longer showing once faded",
         Type::Fade,
         true,
         false,
         [](PanelTransitions& p) { p.Hide(); },
         {{0.35, 0.0f, true, true}, {0.45, 0.0f, true, false}, {1.0, 0.0f, true, false}}},
        {"Fade hide cut short",
         Type::Fade,
         true,
         true,
         [](PanelTransitions& p) { p.Hide(true, 0.0f); },
         {{0.0, 0.0f, false, false}}},
        {"Fade hide cut short with a delay: off 2 s later",
         Type::Fade,
         true,
         true,
         [](PanelTransitions& p) { p.Hide(true, 2.0f); },
         {{0.0, 0.0f, true, false}, {1.95, 0.0f, true, false}, {2.05, 0.0f, false, false}}},
        {"Fade hide cut short that stays active",
         Type::Fade,
         true,
         false,
         [](PanelTransitions& p) { p.Hide(true, 0.0f); },
         {{0.0, 0.0f, true, false}, {1.0, 0.0f, true, false}}},
        {"Punch hide ignores its delay",
         Type::Punch,
         true,
         true,
         [](PanelTransitions& p) { p.Hide(false, 5.0f); },
         {{0.0, 0.0f, false, false}}},
        {"ShowWithHide(2, 0.5) hides 2 s after the call",
         Type::Fade,
         false,
         true,
         [](PanelTransitions& p) { p.ShowWithHide(2.0f, 0.5f); },
         {{1.95, 1.0f, true, true},
          {2.15, 0.5f, true, true},
          {2.35, 0.0f, true, true},
          {2.45, 0.0f, false, false}}},
        {"A show during a pending fade-out keeps the panel up",
         Type::Fade,
         true,
         true,
         [this](PanelTransitions& p) {
             p.Hide();
             RunTo(0.2);
             p.Show(0.0f);
         },
         {{0.55, 1.0f, true, true}, {3.0, 1.0f, true, true}}},
        {"A show during a pending delayed hide keeps the panel up",
         Type::Fade,
         true,
         true,
         [this](PanelTransitions& p) {
             p.Hide(true, 1.0f);
             RunTo(0.5);
             p.Show(0.0f);
         },
         {{0.85, 1.0f, true, true}, {3.0, 1.0f, true, true}}},
        {"A show after ShowWithHide keeps the panel up",
         Type::Fade,
         false,
         true,
         [this](PanelTransitions& p) {
             p.ShowWithHide(1.0f, 0.0f);
             RunTo(0.5);
             p.Show(0.0f);
         },
         {{3.0, 1.0f, true, true}}},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.what);
        PanelTransitions* p = MakePanel(c.type);
        p->DesactiveWhenHide = c.desactiveWhenHide;
        // Sets only the flag. MakePanel leaves the object active either way, so a case with
        // startShown false begins with an active panel that does not count as showing.
        p->isShowing = c.startShown;
        Frame(kFrame);
        // Read after the extra frame, so that frame does not count towards the offsets of the
        // snapshots.
        const double t0 = elapsed;
        c.act(*p);
        for (const Snapshot& s : c.expected) {
            // RunTo can only move forward, so a case must list its snapshots in rising order of
            // time. An earlier time after a later one would be checked late.
            RunTo(t0 + s.at);
            // One frame of a 0.3 s fade changes the alpha by 0.05 / 0.3, about 0.17, so a
            // tolerance of 0.02 still catches a fade that is one frame off.
            if (s.alpha >= 0.0f) EXPECT_NEAR(p->panel->alpha(), s.alpha, 0.02f) << "at " << s.at;
            EXPECT_EQ(p->gameObject()->activeSelf(), s.active) << "at " << s.at;
            EXPECT_EQ(p->isShowing, s.showing) << "at " << s.at;
        }
        engine::GameObject::Destroy(p->gameObject());
        Frame(kFrame);
        elapsed += kFrame;
    }
}

TEST_F(PanelTransitionsTest, PunchSwingsTheScaleAndEndsAtItsOwnScaleAfterTheFadeTime) {
    PanelTransitions* p = MakePanel(Type::Punch, 0.4f);
    p->gameObject()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The punch runs from 0.2 to 0.6, so the scale is untouched at 0.15 and swinging at 0.3.
    p->Show(0.2f);
    RunTo(0.15);
    EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, 2.0f) << "the punch waits for the delay";
    RunTo(0.3);
    EXPECT_GT(p->gameObject()->localScale().x, 2.0f);
    // A second show while it swings starts from the panel's own scale, not from the swung one.
    p->Show(0.0f);
    // The second show started at 0.3 without a delay, so its 0.4 s are over at 0.7. Had it taken
    // the swung scale as its base, it would not come back to exactly 2.
    RunTo(0.75);
    EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(p->gameObject()->localScale().z, 1.0f);
}

TEST_F(PanelTransitionsTest, AHideDuringTheShowFadeStartsFromTheAlphaReached) {
    PanelTransitions* p = MakePanel(Type::Fade, 0.4f);
    p->Show(0.0f);
    RunTo(0.2);
    EXPECT_NEAR(p->panel->alpha(), 0.5f, 0.02f);
    p->Hide();
    // The hide starts at 0.2 from alpha 0.5 and takes 0.4 s. At 0.4 it is halfway down, at 0.25; a
    // fade starting from full alpha would be at 0.5 here.
    RunTo(0.4);
    EXPECT_NEAR(p->panel->alpha(), 0.25f, 0.02f);
}

TEST_F(PanelTransitionsTest, HideOnAPanelWithoutItsPanelChangesNothing) {
    for (Type type : {Type::None, Type::Fade, Type::Punch}) {
        PanelTransitions* p = MakePanel(type);
        p->isShowing = true;
        // Destroys the UIPanel component but not the game object, which stays there for Hide to be
        // called on.
        engine::GameObject::Destroy(p->panel.get());
        Frame(kFrame);
        // Cut short and without a delay, a hide would act within the call, so a missing guard
        // would show up at once.
        p->Hide(true, 0.0f);
        EXPECT_TRUE(p->gameObject()->activeSelf()) << static_cast<int>(type);
        EXPECT_TRUE(p->isShowing) << static_cast<int>(type);
    }
}

TEST_F(PanelTransitionsTest, AFadeShowWithoutItsPanelActivatesButRunsNoSteps) {
    ScriptedPanel* p = MakePanel<ScriptedPanel>(Type::Fade);
    int ran = 0;
    p->AddCallback([&] { ++ran; });
    // The step has no delay, so it would count up during Show if the run were started at all.
    p->listSpecialMoves.push_back({0.0f, nullptr, Action::Action, 0.0f, 0.0f, ""});
    engine::GameObject::Destroy(p->panel.get());
    // Switched off first, so that the active state checked below can only come from Show.
    p->gameObject()->SetActive(false);
    Frame(kFrame);
    p->Show(0.0f);
    RunTo(1.0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_TRUE(p->isShowing);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(p->isSpecialMoves);
}

TEST_F(PanelTransitionsTest, TheWebPathShowsAndHidesTheGameManagersNetworkPanel) {
    // The hooks belong to the class, not to an object, so one installed by another test could
    // otherwise still be in place.
    WebRequestDirector::ResetHooks();
    WebRequestDirector::HideNoInternet();  // no panel registered: nothing to do
    // Type None shows and hides within the call, so no frames are needed between the checks.
    PanelTransitions* p = MakePanel(Type::None);
    p->gameObject()->SetActive(false);
    gm->panelNoInternet = p;
    WebRequestDirector::ShowNoInternet();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_TRUE(p->isShowing);
    WebRequestDirector::HideNoInternet();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->isShowing);
}

// Gives the step tests a panel of type None, which changes at once, so that the delays seen come
// from the steps. The three child elements start inactive, which makes an Active step visible.
class SpecialShowTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel = MakePanel<ScriptedPanel>(Type::None);
        for (int i = 0; i < 3; ++i) {
            elements[i] = engine::GameObject::Create("Element" + std::to_string(i), panel->gameObject());
            elements[i]->SetActive(false);
        }
    }
    ScriptedPanel* panel = nullptr;
    engine::GameObject* elements[3] = {};
};

TEST_F(SpecialShowTest, StepDelaysAddUpAndTheFlagCoversTheRun) {
    // Each delay counts from the step before, so the steps are due at 0.2, 0.4 and 0.9. If they
    // counted from Show, the second would already have run at 0.35 and the third at 0.85.
    const float delays[] = {0.2f, 0.2f, 0.5f};
    for (int i = 0; i < 3; ++i)
        panel->listSpecialMoves.push_back({delays[i], elements[i], Action::Active, 0, 0, ""});
    panel->Show(0.0f);
    // Show sets the flag itself, although the first step is still 0.2 s away.
    EXPECT_TRUE(panel->isSpecialMoves);
    const struct {
        double at;
        bool active[3];
    } expected[] = {{0.15, {false, false, false}}, {0.25, {true, false, false}}, {0.35, {true, false, false}},
                    {0.45, {true, true, false}},   {0.85, {true, true, false}},  {0.95, {true, true, true}}};
    for (const auto& e : expected) {
        RunTo(e.at);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(elements[i]->activeSelf(), e.active[i]) << "step " << i << " at " << e.at;
    }
    EXPECT_FALSE(panel->isSpecialMoves);
}

TEST_F(SpecialShowTest, StepsKeepRunningWhileThePanelIsHidden) {
    panel->listSpecialMoves.push_back({0.5f, elements[0], Action::Active, 0, 0, ""});
    panel->Show(0.0f);
    panel->Hide();
    RunTo(0.6);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Checks the element's own flag, which can be true while its hidden parent keeps it off the
    // screen. The run does not depend on the panel being active.
    EXPECT_TRUE(elements[0]->activeSelf());
    EXPECT_FALSE(panel->isSpecialMoves);
}

TEST_F(SpecialShowTest, EachStepKindActsOnItsElement) {
    int first = 0, second = 0;
    panel->AddCallback([&] { ++first; });
    panel->AddCallback([&] { ++second; });
    auto* fading = elements[0]->AddComponent<engine::UIPanel>();
    auto* scaler = elements[2]->AddComponent<engine::TweenScale>();
    scaler->from = {1.0f, 1.0f, 1.0f};
    scaler->to = {3.0f, 3.0f, 1.0f};
    scaler->duration = 0.4f;
    // The tweener is off and the element already has its end scale of 3. A scale of 1 right after
    // Show therefore proves that the step restarted it.
    scaler->SetEnabled(false);
    elements[2]->SetActive(true);
    elements[2]->SetLocalScale({3.0f, 3.0f, 1.0f});
    // The fifth field is the step's value. For ActiveFade it is the alpha to end at, here 0.5. For
    // Action it is the callback's index with the fraction cut off, so 1.7 becomes 1 and the second
    // callback runs.
    panel->listSpecialMoves = {
        {0.0f, elements[0], Action::ActiveFade, 0.4f, 0.5f, ""},
        {0.0f, nullptr, Action::Action, 0.0f, 1.7f, ""},
        {0.0f, nullptr, Action::PlaySound, 0.0f, 0.0f, "UI_Panel_Open"},
        {0.0f, elements[1], Action::ActivePunch, 0.5f, 0.3f, ""},
        {0.0f, elements[2], Action::PlayTweenScale, 0.0f, 0.0f, ""},
    };
    fading->alpha(1.0f);
    panel->Show(0.0f);
    // Steps without a delay run at once.
    EXPECT_TRUE(elements[0]->activeSelf());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "value 1.7 names the second callback";
    ASSERT_FALSE(audio->recorder()->posted().empty());
    EXPECT_EQ(audio->recorder()->posted().back().eventName, "UI_Panel_Open");
    // The sound step names no element, so the sound is posted from the panel's own object.
    EXPECT_EQ(audio->recorder()->posted().back().emitterName, "Panel");
    EXPECT_TRUE(elements[1]->activeSelf());
    EXPECT_FLOAT_EQ(elements[2]->localScale().x, 1.0f) << "the scale tweener restarted from its start";
    float widest = 0.0f;
    // The punch ends back at scale 1, so the final value says nothing about the swing. The widest
    // scale is collected frame by frame instead.
    while (elapsed < 1.0) {
        RunTo(elapsed + kFrame);
        widest = std::max(widest, elements[1]->localScale().x);
    }
    EXPECT_GT(widest, 1.1f) << "the punch swings";
    EXPECT_FLOAT_EQ(fading->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(elements[1]->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(elements[2]->localScale().x, 3.0f);
    EXPECT_FALSE(panel->isSpecialMoves);
}

TEST_F(SpecialShowTest, AFailingStepEndsTheRunThere) {
    struct Case {
        const char* what;
        PanelTransitions::SpecialMove failing;
        const char* logged;
    } cases[] = {
        {"callback index past the list", {0.0f, nullptr, Action::Action, 0.0f, 3.0f, ""}, "callback 3 of 0"},
        {"no element", {0.0f, nullptr, Action::Active, 0.0f, 0.0f, ""}, "no element"},
        {"no tweener of that kind",
         {0.0f, elements[1], Action::PlayTweenColor, 0.0f, 0.0f, ""},
         "'Element1' has no tweener"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a message logged by an earlier case cannot satisfy
        // this one's check.
        engine::LogCapture log;
        elements[0]->SetActive(false);
        // A failed run leaves the flag set, so it is cleared by hand. The check below then proves
        // that this case's Show set it again.
        panel->isSpecialMoves = false;
        // The second step would activate the element after 0.1 s. It must still be inactive 0.5 s
        // later, because the failing step before it ends the run.
        panel->listSpecialMoves = {c.failing, {0.1f, elements[0], Action::Active, 0, 0, ""}};
        panel->Show(0.0f);
        RunTo(elapsed + 0.5);
        EXPECT_FALSE(elements[0]->activeSelf()) << c.what;
        EXPECT_TRUE(panel->isSpecialMoves) << c.what;
        EXPECT_TRUE(log.ContainsError(c.logged)) << c.what;
    }
}

TEST_F(SpecialShowTest, AnEmptyListLeavesTheFlagClearAndADestroyedPanelEndsItsRun) {
    panel->Show(0.0f);
    EXPECT_FALSE(panel->isSpecialMoves);

    panel->listSpecialMoves = {{0.5f, elements[0], Action::Active, 0, 0, ""}};
    panel->Show(0.0f);
    // The panel goes while its step is still waiting out the 0.5 s. The routine must end with it,
    // not stay behind in the engine.
    engine::GameObject::Destroy(panel->gameObject());
    RunTo(1.0);
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

}  // namespace
}  // namespace panels_test
