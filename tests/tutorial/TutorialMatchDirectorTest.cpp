// The scripted first match on the manual clock: the matchmaking screen's hand-over (the first match to the
// script, any other to the ordinary match), the phase machine's begin-turn and goal handling, the scripts'
// elixir fills, card locks and the opponent's aim and shot, the retries of missed shots, and a whole match
// driven through the events a player makes, reporting every progress step once in order and ending the
// ordinary way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/PersistentDataObject.h"
#include "engine/GameObject.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "match/PanelGameTemplate.h"
#include "match/PanelMatchmaking.h"
#include "pitch/BallController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapDrag.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "tests/support/MatchFixture.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/InstallTutorialHooks.h"
#include "tutorial/TutorialMatchDirector.h"
#include "tutorial/TutorialMatchShots.h"

namespace {

using engine::Vector2;
using Phase = TutorialMatchDirector::Phase;
using FtueStep = PersistentDataObject::FTUE_STEP_NAME;

// Counter-clockwise degrees from +x, so a shot along +y reads 90. The sign is not flipped here,
// and results lie between -180 and 180.
float PolarDegrees(Vector2 v) {
    return std::atan2(v.y, v.x) * 180.0f / static_cast<float>(M_PI);
}

// The inverse of PolarDegrees for a given length: AtPolar(90, 150) is (0, 150) up to rounding.
Vector2 AtPolar(float degrees, float length) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    return {length * std::cos(r), length * std::sin(r)};
}

TEST(TutorialMatchShotsTest, ShotsInsideAWindowLeaveAtItsAngleWithTheirStrength) {
    struct Case {
        tutorial_match::ShotWindow window;
        float polar;
        float expected;
    };
    using W = tutorial_match::ShotWindow;
    // The first window pulls shots to 70.1 or 75.3 and the second to 103.5 or 108. A shot already
    // between the two targets, such as 72 or 105, keeps its angle, and so do the outer limits
    // 60.1, 85.3 and 98 and shots beyond them.
    const Case cases[] = {
        {W::First, 65.0f, 70.1f},    {W::First, 72.0f, 72.0f},    {W::First, 60.1f, 60.1f},
        {W::First, 80.0f, 75.3f},    {W::First, 85.3f, 85.3f},    {W::First, 100.0f, 100.0f},
        {W::Second, 100.0f, 103.5f}, {W::Second, 110.0f, 108.0f}, {W::Second, 105.0f, 105.0f},
        {W::Second, 98.0f, 98.0f},   {W::Second, 65.0f, 65.0f},
    };
    for (const Case& c : cases) {
        const Vector2 out = tutorial_match::SnapShot(AtPolar(c.polar, 150.0f), c.window);
        EXPECT_NEAR(PolarDegrees(out), c.expected, 1e-3f) << c.polar;
        EXPECT_NEAR(out.magnitude(), 150.0f, 1e-3f) << c.polar;
    }
    // A zero shot has no angle to correct and has to come back as zero.
    EXPECT_EQ(tutorial_match::SnapShot({}, W::First), Vector2());
}

// Adds to the ordinary match fixture what the scripted match needs: the screen holders, the
// progress store, and a profile and match type that make EnterMatch hand the match to the script.
class TutorialMatchTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        InstallTutorialHooks();
        // The match screen's parts the scripted match uses, as its template makes them.
        engine::GameObject* r = hud->gameObject();
        // The holders start inactive, so a test that wants to use one before the script runs has
        // to activate it itself.
        for (auto* field : {&hud->arrowTime, &hud->arrowTimePlayers, &hud->arrowTimeP1, &hud->arrowTimeP2,
                            &hud->dialogTutorial, &hud->containerTimer}) {
            *field = engine::GameObject::Create("Holder", r);
            (*field)->SetActive(false);
        }
        hud->containerInstruction = engine::GameObject::Create("ContainerInstruction", r);
        hud->containerInstruction->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        hud->labTitleInstruction = engine::GameObject::Create("Title", hud->containerInstruction.get())
                                       ->AddComponent<engine::UILabel>();
        hud->labDialogInstruction = engine::GameObject::Create("Text", hud->containerInstruction.get())
                                        ->AddComponent<engine::UILabel>();
        hud->handTutorial = PanelGameTemplate::Hand(r, {}, 80);
        // Runs after the holders are assigned. They are created bare, yet Dialog() reads a
        // DialogTutorial from one of them.
        DressMatchScreenForTutorial(hud);
        store = gameManager->gameObject()->AddComponent<PersistentDataObject>();
        Frame();
        store->InitParameters();
        // The walkthrough has pressed Play for the first match.
        store->SetFtueStep(FtueStep::InicioPartido_1);
        gameManager->tutorialMenuActive = true;
        // One win marks the match as the first after the drill. With another count, such as 4,
        // EnterMatch leaves the match to the ordinary flow.
        profile->pStats_matchs_wins(1);
        // The scripted match is won with two goals.
        data->gameplayStat.goals = 2;
        matchmaking = PanelMatchmaking::Create(nullptr);
        // Both values are set by hand because no menu runs here to choose the opponent type and
        // open matchmaking.
        director->matchOpponentType = Structs::MatchOpponentType::Tutorial;
        director->gameState = Structs::GameState::Matchmaking;
    }

    // The script is looked up on each call instead of being kept, since it is expected to exist
    // only once EnterMatch has run.
    TutorialMatchDirector* Scripted() const { return TutorialMatchDirector::Current(); }
    DialogTutorial* Dialog() const { return hud->dialogTutorial->GetComponent<DialogTutorial>(); }
    // A card can be dragged only while its box collider is enabled, so a card without one counts
    // as locked. A slot that does not exist throws through at().
    bool CardOn(int32_t slot) const {
        CardGame* c = cardBar->listCards.at(static_cast<size_t>(slot)).get();
        auto* box = c->gameObject()->GetComponent<engine::UIBoxCollider>();
        return box && box->enabled();
    }
    // Lists the unlocked slots in ascending order, so a test can compare the result directly with
    // a literal list; an empty list means that all four are locked.
    std::vector<int32_t> CardsOn() const {
        std::vector<int32_t> on;
        for (int32_t i = 0; i < 4; ++i) {
            if (CardOn(i)) on.push_back(i);
        }
        return on;
    }
    // The scripted match up to its first dialog.
    void StartScripted() {
        matchmaking->EnterMatch();
        // An ASSERT in a helper leaves only the helper, not the test that called it, so a failure
        // here is followed by further failures in the test.
        ASSERT_NE(Scripted(), nullptr);
        ASSERT_TRUE(StepUntil([this] { return Scripted()->phase == Phase::Dialog1; }, 1000));
    }
    // Puts the script just before `phase` and enters it as its event would.
    void Enter(Phase phase) {
        // NextPhase moves on by one, so the phase is first set one below the target.
        // Enter(ShowDefense) sets 11 and lets NextPhase make it 12, which runs the entry code of
        // phase 12 that a plain assignment would skip.
        Scripted()->phase = static_cast<Phase>(static_cast<int32_t>(phase) - 1);
        Scripted()->NextPhase();
    }
    // Waits for exactly this phase, not for it or a later one, so it suits phases that last at
    // least until the next check.
    bool WaitFor(Phase phase, int steps = 3000) {
        return StepUntil([this, phase] { return Scripted()->phase == phase; }, steps);
    }
    void TapDialog() {
        ASSERT_TRUE(StepUntil([this] { return Dialog()->isShown(); }, 600));
        Dialog()->OnTapDialog();
    }
    // Radians, unlike PolarDegrees, so the tolerance of 0.01 used with it is about 0.6 degrees.
    static float Angle(Vector2 v) { return std::atan2(v.y, v.x); }

    PersistentDataObject* store = nullptr;
    PanelMatchmaking* matchmaking = nullptr;
};

TEST_F(TutorialMatchTest, AMatchOtherThanTheFirstStaysOrdinaryAndOnlyHidesTheCoach) {
    // Replaces the single win from SetUp, which is what makes this match an ordinary one.
    profile->pStats_matchs_wins(4);
    auto* scripted = gameManager->gameObject()->AddComponent<TutorialMatchDirector>();
    Frame();
    // The dialog's holder was created inactive and must be active for the coach to be showing when
    // the match is entered.
    Dialog()->gameObject()->SetActive(true);
    Dialog()->ShowDialog("TutorialCoach", "hello", [] {});
    Step();
    matchmaking->EnterMatch();
    EXPECT_FALSE(scripted->enabled());
    EXPECT_FALSE(Dialog()->isShown());
    EXPECT_TRUE(director->startMatchRoutine.IsRunning()) << "the ordinary preparation runs";
    ASSERT_TRUE(StepUntil([this] { return !director->startMatchRoutine.IsRunning(); }, 1000));
    // Cast once the preparation is over. The switched-off script has to ignore it, keeping its
    // phase and starting no routine, while the match director still reacts to the same event.
    EventsManager::CastBeginTurn();
    EXPECT_EQ(scripted->phase, Phase::InitTutorial);
    EXPECT_EQ(scripted->routinesStarted(), 0);
    EXPECT_EQ(director->gameState, Structs::GameState::StrategyPhase) << "the match director hears the hub";
}

TEST_F(TutorialMatchTest, TheFirstMatchIsTakenOverAndThePreparedBeginTurnMovesToTheFirstDialog) {
    matchmaking->EnterMatch();
    TutorialMatchDirector* scripted = Scripted();
    ASSERT_NE(scripted, nullptr);
    EXPECT_TRUE(scripted->enabled());
    EXPECT_EQ(scripted->phase, Phase::InitTutorial);
    // Side 2 is the opponent, whose caps are the Cap(2, n), so the scripted match opens with the
    // opponent's turn.
    EXPECT_EQ(director->idTurn, 2);
    EXPECT_FALSE(hud->containerTimer->activeSelf());
    EXPECT_TRUE(CardsOn().empty());
    // Gestures are switched off at the hand-over, together with the cards and the timer; the end
    // of the script has to switch them on again.
    EXPECT_FALSE(engine::GestureRecognizer::Get().enabled());
    // Nothing moves while the match is being prepared.
    ASSERT_TRUE(StepUntil([this] { return !director->startMatchRoutine.IsRunning(); }, 1000));
    ASSERT_TRUE(WaitFor(Phase::Dialog1, 5));
    EXPECT_EQ(director->gameState, Structs::GameState::StrategyPhase) << "the turn began on the pitch";
    EXPECT_EQ(director->numberGlobalTurn, 2);
    ASSERT_TRUE(StepUntil([this] { return Dialog()->isShown(); }, 600));
    EXPECT_EQ(store->currentStep, FtueStep::MostrarConversacion_4);
}

TEST_F(TutorialMatchTest, OnlyTheLocalSidesWinningGoalMovesThePhaseOnceTheGoalRoutineHasEnded) {
    StartScripted();
    TutorialMatchDirector* scripted = Scripted();
    // Assigned directly instead of through Enter, so the phase's own routine does not run and only
    // the goal handling can move the phase.
    scripted->phase = Phase::ShowShotEngy;
    director->gameState = Structs::GameState::ShotingPhase;
    // The opponent reaches the goals needed to win: the local side's goals are what counts.
    scene->playerOpp->goals = 1;
    EventsManager::CastDoGoal(false);
    ASSERT_TRUE(director->startGoalRoutine.IsRunning());
    ASSERT_TRUE(StepUntil([this] { return !director->startGoalRoutine.IsRunning(); }, 3000));
    // The extra steps would reveal a phase change that comes a little after the goal routine.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(scripted->phase, Phase::ShowShotEngy);

    director->gameState = Structs::GameState::ShotingPhase;
    scene->playerMe->goals = 1;
    // Taken before the goal, so that the routine started by the phase change shows up as an
    // increase.
    const int32_t before = scripted->routinesStarted();
    EventsManager::CastDoGoal(true);
    Step();
    EXPECT_EQ(scripted->phase, Phase::ShowShotEngy) << "not before the goal routine has ended";
    ASSERT_TRUE(StepUntil([this] { return !director->startGoalRoutine.IsRunning(); }, 3000));
    Step();
    // At least this phase rather than exactly it, because the script may already have moved
    // further within the same step.
    EXPECT_GE(static_cast<int32_t>(scripted->phase), static_cast<int32_t>(Phase::DetectEngyGoal));
    EXPECT_GE(scripted->routinesStarted(), before + 1);
}

TEST_F(TutorialMatchTest, TheElixirFillsToTenThenToFiveAndOnlyTheNamedCardsCanBeDragged) {
    StartScripted();
    scene->playerMe->currentElixir(0.0f);
    // The coach may still be showing the first dialog; hiding it makes the later check prove that
    // Dialog2 opened its own.
    Dialog()->ForceHide();
    const int before = CountSound("UI_Exp_Count");
    Enter(Phase::Dialog2);
    ASSERT_TRUE(StepUntil([this] { return scene->playerMe->currentElixir() >= 10.0f; }, 600));
    // Steps well past the full bar, so a fill that ran beyond 10 or kept counting would show.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(Dialog()->isShown());
    EXPECT_EQ(scene->playerMe->currentElixir(), 10.0f);
    // One sound for each whole elixir gained: from 0 to 10 makes ten.
    EXPECT_EQ(CountSound("UI_Exp_Count") - before, 10);
    EXPECT_TRUE(CardsOn().empty());
    Enter(Phase::ShowSummonGordon);
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EXPECT_EQ(CardsOn(), std::vector<int32_t>{0});
    // Casting the event takes the place of dragging the card onto the pitch; the script listens to
    // the summon, not to the drag.
    EventsManager::CastSummon(Cap(1, 2));
    ASSERT_EQ(Scripted()->phase, Phase::ShowSummonColm);
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EXPECT_EQ(CardsOn(), std::vector<int32_t>{1});
    EventsManager::CastSummon(Cap(1, 1));
    ASSERT_EQ(Scripted()->phase, Phase::ShowShotColm);
    // Gives the shot phase time to start, since it has to lock the cards again for as long as the
    // player is to shoot.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(CardsOn().empty());

    // The third card: the fill stops at 5.
    scene->playerMe->currentElixir(2.0f);
    // Stops the hint of the shot phase, so the wait below is met by the new card's hint and not by
    // the old drag.
    hud->handTutorial->KillAllTween();
    const int third = CountSound("UI_Exp_Count");
    Enter(Phase::ShowSummonEngy);
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EXPECT_EQ(scene->playerMe->currentElixir(), 5.0f);
    // The fill runs from 2 to 5, so three whole elixirs are counted.
    EXPECT_EQ(CountSound("UI_Exp_Count") - third, 3);
    EXPECT_EQ(CardsOn(), std::vector<int32_t>{2});
}

TEST_F(TutorialMatchTest, TheOpponentsCapFourAimsInPhaseEightAndShootsInPhaseTwelveWithTheSameDrag) {
    StartScripted();
    CapController* four = Cap(2, 4);
    Enter(Phase::SummonRognar);
    // The aiming phase passes to the dialog without any input from the player.
    ASSERT_TRUE(WaitFor(Phase::Dialog3, 300));
    // The aim pulls back along (26, 117): the shot goes the other way.
    const float expected = Angle({-26.0f, -117.0f});
    EXPECT_NEAR(Angle(four->capDirection->shootDirection), expected, 0.01f) << "up to whole-number rounding";
    EXPECT_TRUE(Scripted()->sightObject);
    const engine::Vector3 before = four->gameObject()->position();
    // The phase is entered directly, without the turns before it, so the turn is given to the
    // opponent by hand.
    director->idTurn = 2;
    Enter(Phase::ShowDefense);
    // Movement of the cap is the sign that the shot was made; only then is its direction compared
    // with the earlier aim.
    ASSERT_TRUE(StepUntil([four, before] { return four->gameObject()->position() != before; }, 300));
    EXPECT_NEAR(Angle(four->shotDirection), expected, 0.01f);
    // The sight exists only between the aim and the shot.
    EXPECT_FALSE(Scripted()->sightObject);
}

TEST_F(TutorialMatchTest, AMissedFirstShotPutsThePitchBackAndRepeatsTheShotWithoutReportingItTwice) {
    StartScripted();
    // The script reports a step only from the one before it. Entering the phase directly skipped
    // the earlier steps, so the store is placed just before the step that the shot has to report.
    store->SetFtueStep(FtueStep::Invocar_4);
    Enter(Phase::ShowShotColm);
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 300));
    // Copied before the shot, because the script may record its positions afresh when the phase
    // repeats.
    const std::vector<engine::Vector3> opponents = Scripted()->listPositionP2;
    const engine::Vector3 ball = Scripted()->posBall;
    const int32_t tries = store->GetInt(PersistentDataObject::INT_PARAMS::playTrys);
    // Cap 1 sent to the side wall, away from the ball.
    Cap(1, 1)->ShotWithDrag({140.0f, 0.0f});
    ASSERT_TRUE(WaitFor(Phase::DetectGoalColm));
    EXPECT_EQ(store->currentStep, FtueStep::DisparoChapa_5);
    // The cap no longer takes drags, but its body still collides.
    EXPECT_TRUE(Cap(1, 1)->capPhysics->ColliderEnabled());
    EXPECT_FALSE(Cap(1, 1)->capDirection->capDrag->enabled());
    // The miss is noticed once the shot is over, and the script then goes back from phase 7 to
    // phase 6 instead of on to 8.
    ASSERT_TRUE(WaitFor(Phase::ShowShotColm));
    for (size_t i = 0; i < opponents.size(); ++i) {
        EXPECT_NEAR(Cap(2, static_cast<int32_t>(i))->gameObject()->position().x, opponents[i].x, 0.05f) << i;
        EXPECT_NEAR(Cap(2, static_cast<int32_t>(i))->gameObject()->position().y, opponents[i].y, 0.05f) << i;
    }
    EXPECT_NEAR(scene->ball->gameObject()->position().y, ball.y, 0.05f);
    // One miss adds one try.
    EXPECT_EQ(store->GetInt(PersistentDataObject::INT_PARAMS::playTrys), tries + 1);
    // The repeated shot reports nothing again.
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 300));
    // The same miss again. The store already stands at DisparoChapa_5, and the second shot must
    // leave it there.
    Cap(1, 1)->ShotWithDrag({140.0f, 0.0f});
    ASSERT_TRUE(WaitFor(Phase::DetectGoalColm));
    EXPECT_EQ(store->currentStep, FtueStep::DisparoChapa_5);
}

TEST_F(TutorialMatchTest, AMissedSecondShotPutsBothSidesBackAndRepeatsTheSecondShot) {
    StartScripted();
    store->SetFtueStep(FtueStep::Defensa_3);
    Enter(Phase::ShowShotEngy);
    // Entering the shot phase reports the summon before it at once, with no step of the clock; the
    // shot itself reports DisparoChapa_6 later.
    EXPECT_EQ(store->currentStep, FtueStep::Invocar_5);
    ASSERT_TRUE(StepUntil([this] { return hud->handTutorial->isDragging(); }, 300));
    const std::vector<engine::Vector3> mine = Scripted()->listPositionP1;
    const int32_t tries = store->GetInt(PersistentDataObject::INT_PARAMS::playTrys);
    // Sent sideways along x, so that no goal follows and the phase has to repeat.
    Cap(1, 4)->ShotWithDrag({-140.0f, 0.0f});
    ASSERT_TRUE(WaitFor(Phase::DetectEngyGoal));
    EXPECT_EQ(store->currentStep, FtueStep::DisparoChapa_6);
    ASSERT_TRUE(WaitFor(Phase::ShowShotEngy));
    for (size_t i = 0; i < mine.size(); ++i) {
        EXPECT_NEAR(Cap(1, static_cast<int32_t>(i))->gameObject()->position().x, mine[i].x, 0.05f) << i;
    }
    EXPECT_EQ(store->GetInt(PersistentDataObject::INT_PARAMS::playTrys), tries + 1);
}

TEST_F(TutorialMatchTest, AWholeScriptedMatchReportsStepsNineteenToThirtyThreeInOrderAndIsWon) {
    std::vector<FtueStep> reported;
    StartScripted();
    // Adds the current step only when it differs from the last one, so a step held for many frames
    // appears once, while a fall back to an earlier step would still be visible.
    auto record = [&] {
        if (reported.empty() || reported.back() != store->currentStep) reported.push_back(store->currentStep);
    };
    // Samples the progress before each check and once more after the last step, so a change in the
    // final frame is not lost. The fixture's StepUntil would not record anything.
    auto stepUntil = [&](const std::function<bool()>& done, int steps) {
        for (int i = 0; i < steps; ++i) {
            record();
            if (done()) return true;
            Step();
        }
        record();
        return done();
    };
    auto phaseIs = [this](Phase p) { return [this, p] { return Scripted()->phase == p; }; };
    // Waits for the dialog first, since a tap is meant for a dialog that is on screen.
    auto tap = [&] {
        ASSERT_TRUE(stepUntil([this] { return Dialog()->isShown(); }, 600));
        Dialog()->OnTapDialog();
    };
    // Plays a goal through its events, without physics. The shot comes first because it moves the
    // script to the detecting phase; the match must then be in its shooting phase when the goal is
    // cast.
    auto scoreWith = [&](CapController* cap) {
        ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
        cap->capEvents->CastOnShot();
        director->gameState = Structs::GameState::ShotingPhase;
        EventsManager::CastDoGoal(true);
    };
    tap();                                                  // 1 -> 2: the opponent shoots
    ASSERT_TRUE(stepUntil(phaseIs(Phase::Dialog2), 3000));  // its end of turn
    tap();                                                  // 3 -> 4
    ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EventsManager::CastSummon(Cap(1, 2));  // 4 -> 5
    ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EventsManager::CastSummon(Cap(1, 1));  // 5 -> 6
    scoreWith(Cap(1, 1));                  // 6 -> 7 -> 8
    ASSERT_TRUE(stepUntil(phaseIs(Phase::Dialog3), 3000));
    tap();  // 9 -> 10
    ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isSliding(); }, 600));
    Cap(1, 2)->capEvents->CastOnDefensePrepared();  // 10 -> 11
    ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isSliding(); }, 600));
    Cap(1, 3)->capEvents->CastOnDefensePrepared();                 // 11 -> 12: the opponent shoots
    ASSERT_TRUE(stepUntil(phaseIs(Phase::ShowSummonEngy), 3000));  // its end of turn
    ASSERT_TRUE(stepUntil([this] { return hud->handTutorial->isDragging(); }, 600));
    EventsManager::CastSummon(Cap(1, 4));  // 13 -> 14
    scoreWith(Cap(1, 4));                  // 14 -> 15 -> 16
    // The script switches itself off when it has finished, which is what ends the climb of the
    // steps.
    ASSERT_TRUE(stepUntil([this] { return !Scripted()->enabled(); }, 3000));
    record();
    // A step is set only from the one before it, so a climb from 18 to 33 passed every step once, in
    // order; the samples of each frame see that climb (two steps can fall into one frame).
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), FtueStep::InicioPartido_1);
    EXPECT_EQ(reported.back(), FtueStep::PantallaVictoria_2);
    // Strictly greater instead of one more, because two steps within a frame leave a gap in the
    // samples.
    for (size_t i = 1; i < reported.size(); ++i) EXPECT_GT(reported[i], reported[i - 1]) << i;
    EXPECT_EQ(scene->playerMe->goals, 2);
    // With the script off, the ordinary match flow has to find the two goals and finish the game.
    ASSERT_TRUE(StepUntil([this] { return director->gameState == Structs::GameState::FinishGame; }, 600));
    EXPECT_EQ(director->lastResult, Structs::ResultMatch::WinMe);
    EXPECT_EQ(profile->goalschestcurrent, 2);
    // The gestures and all four cards, locked when the script took over, are given back.
    EXPECT_TRUE(engine::GestureRecognizer::Get().enabled());
    EXPECT_EQ(CardsOn(), (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace
