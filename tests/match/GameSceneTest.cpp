// The pitch of a match: its set-up for each side's device, the test for rest after a shot, caps moved
// out of a goal, the floored positions and the end of the turn it hands back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "engine/Log.h"
#include "engine/input/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/GameSceneTemplate.h"
#include "pitch/BackgroundController.h"
#include "pitch/CapStamina.h"
#include "pitch/Goal.h"
#include "pitch/GoalRespawn.h"
#include "pitch/TeamColorsSetter.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using engine::Vector2;
using State = Structs::GameState;

// Exercises the pitch from set-up to the end of a turn, using real physics steps and the events
// the scene raises. The fixture listens for the caps coming to rest and for the turn's end, and
// Flick notes the time of the shot so that delays can be measured. In a played turn the order is
// flick, wind-up, rest test, caps moved out of goals and positions floored, then the turn is
// handed back. The later tests call set-up again with other sides, stadiums, kits and names, and
// compare the objects it leaves.
class GameSceneTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        stoppedAt.clear();
        endTurns = 0;
        // The handlers are bound to this fixture object, so the records they write to are cleared
        // first.
        EventsManager::OnAllCapsStopped.Add(this, &GameSceneTest::Stopped);
        EventsManager::OnEndTurn.Add(this, &GameSceneTest::Ended);
    }
    void Stopped() { stoppedAt.push_back(engine::Time::time()); }
    void Ended() { ++endTurns; }

    // Plays the local side's turn 1 to its flick of `cap` with the shot vector v.
    void Flick(CapController* cap, Vector2 v) {
        // The turn is sent only when none is open, so a test can start its own turn before
        // flicking.
        if (director->gameState != State::StrategyPhase) authority.SendTurnState(authority.FirstTurn(1));
        // Taken before the shot, so the measured wait includes the cap's wind-up.
        flickedAt = engine::Time::time();
        cap->ShotWithDrag(v);
    }
    bool TurnEnded() const { return director->gameState == State::FinishingTurn; }

    std::vector<float> stoppedAt;
    int endTurns = 0;
    float flickedAt = 0.0f;
};

TEST_F(GameSceneTest, RestIsNotTestedBeforeTheWindUpAndOneSecond) {
    struct Case {
        float shotWaitTime;
        Vector2 shot;
    };
    // A zero flick rests at once, so the test fires as soon as it is armed.
    const Case cases[] = {{0.0f, {0, 0}}, {0.5f, {0, 0}}, {0.0f, {0, 3}}, {0.5f, {0, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wait " << c.shotWaitTime << ", shot y " << c.shot.y);
        PrepareMatch();
        CapController* cap = Cap(1, 3);
        cap->characterStats.shotWaitTime = c.shotWaitTime;
        Flick(cap, c.shot);
        // Steps until the first report of rest; the wait is then measured from that first entry.
        ASSERT_TRUE(StepUntil([this] { return !stoppedAt.empty(); }));
        const float waited = stoppedAt[0] - flickedAt;
        EXPECT_GE(waited, c.shotWaitTime + 1.0f);
        // A zero flick with a wind-up of 0.5 s must report between 1.5 and 1.6 s. A flick of 3 has
        // no upper limit, since its cap needs time to come to rest.
        if (c.shot.y == 0.0f) EXPECT_LE(waited, c.shotWaitTime + 1.1f) << "armed on time, it fires at once";
        ASSERT_TRUE(StepUntil([this] { return TurnEnded(); }, 100));
        EXPECT_EQ(endTurns, 1);
        ASSERT_EQ(authority.EndShots().size(), 1u);
        // The device that shot is the one to report the end, once, and the physics must be back on
        // fixed updates by then.
        EXPECT_TRUE(authority.EndShots()[0].shooterOrBot);
        EXPECT_EQ(CountSound("Game_CambioTurno"), 1);
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
        Restart();
    }
}

TEST_F(GameSceneTest, ANewTurnDisarmsAPendingRestTest) {
    PrepareMatch();
    Flick(Cap(1, 3), Vector2(0, 0));
    // Ten frames are well under the second that has to pass before rest is tested, so the test is
    // still pending when the next turn begins.
    Frames(10);
    authority.SendTurnState(authority.NextTurn());
    // The phase is put back by hand, so that it cannot be the reason why nothing fires; only the
    // disarming by the new turn can.
    director->gameState = State::ShotingPhase;
    Frames(60);
    EXPECT_TRUE(stoppedAt.empty());
    EXPECT_FALSE(scene->checkAllStop);
}

TEST_F(GameSceneTest, ACapLeftInAGoalIsMovedOutOnlyByTheShootersDevice) {
    struct Case {
        const char* name;
        bool vsIA;
        int32_t idTurn;
        bool goal;
        bool moved;
    };
    // The bot's turn counts as this device's own, since its shots are played here. A goal
    // suppresses both the move and the normal end of the turn.
    const Case cases[] = {
        {"own turn", false, 1, false, true},
        {"opponent's turn", false, 2, false, false},
        {"bot's turn", true, 2, false, true},
        {"own turn, the shot scored", false, 1, true, false},
    };
    // Side 2's cap rests in the goal side 2 attacks, at the -y end.
    const Vector2 inGoal(2.0f, -19.85f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch(1, c.vsIA);
        authority.SendTurnState(authority.FirstTurn(c.idTurn));
        CapController* cap = Cap(2, 0);
        cap->capPhysics->Position(inGoal);
        auto* goal = scene->geoGoalP2->GetComponent<Goal>();
        // The in-goal state is set directly, standing in for a cap that rolled in. The respawn
        // area has to come from the same goal, since it decides where the cap is put.
        cap->capPhysics->isInGoal = true;
        cap->capPhysics->goalRespawn = goal->areaRespawn;
        // The shot of the side in turn (sent by this device or received), without force.
        flickedAt = engine::Time::time();
        Cap(c.idTurn, 3)->ShotWithDrag(Vector2(0, 0));
        // Set after the flick and before rest is found, so the scene sees the goal when it decides
        // about the move and the turn's end.
        if (c.goal) director->isGoal = true;
        ASSERT_TRUE(StepUntil([this] { return !stoppedAt.empty(); }));
        // Rest is reported before the cap has moved and the turn has ended, so some further frames
        // are run.
        Frames(30);
        const engine::Vector3 at = cap->gameObject()->position();
        const Vector2 p(at.x, at.y);
        // The physics body and the visible object must agree; a move that reached only one of them
        // would fail here.
        EXPECT_EQ(cap->capPhysics->Position(), p);
        if (c.moved) {
            // Into the band in front of the goal: 12 wide, from 2 to 7 units off the goal line.
            EXPECT_LE(std::fabs(p.x), 6.0f);
            // The goal line lies at -18.35, so 2 units off it is -16.35 and 7 units off is -11.35.
            // The cap started 1.5 units behind that line.
            EXPECT_GE(p.y, -16.35f);
            EXPECT_LE(p.y, -11.35f);
            for (int32_t i = 0; i < 5; ++i) {
                CapPhysics* other = Cap(1, i)->capPhysics;
                // Two round caps do not overlap when their centres are at least the sum of their
                // radii apart.
                EXPECT_GE((other->Position() - p).magnitude(), other->Radius() + cap->capPhysics->Radius())
                    << "clear of cap " << i;
            }
        } else {
            EXPECT_LT((p - inGoal).magnitude(), 0.2f);
        }
        // The goal state is cleared and the stamina spent in each row, even where the cap stays
        // where it was.
        EXPECT_FALSE(cap->capPhysics->isInGoal);
        EXPECT_EQ(cap->capPhysics->goalRespawn, nullptr);
        EXPECT_TRUE(cap->HasAlteredState(Structs::AlteredStates::Exhausted)) << "its stamina is spent";
        EXPECT_EQ(TurnEnded(), !c.goal) << "a goal ends the turn its own way";
        EXPECT_EQ(endTurns, c.goal ? 0 : 1);
        Restart();
    }
}

TEST_F(GameSceneTest, PositionsAreFlooredToFiveDecimals) {
    PrepareMatch();
    // The pair tells flooring from its neighbours: rounding would turn 1.234567 into 1.23457, and
    // cutting off digits would turn -1.234567 into -1.23456. Flooring gives 1.23456 and -1.23457.
    scene->ball->Position(Vector2(1.234567f, -1.234567f));
    Cap(2, 4)->capPhysics->Position(Vector2(-1.234567f, 11.000004f));
    // A flick without force leaves the ball and the other caps in place, so only the flooring
    // changes their positions.
    Flick(Cap(1, 0), Vector2(0, 0));
    ASSERT_TRUE(StepUntil([this] { return TurnEnded(); }));
    EXPECT_EQ(scene->ball->Position(), Vector2(1.23456f, -1.23457f));
    EXPECT_EQ(Cap(2, 4)->capPhysics->Position(), Vector2(-1.23457f, 11.0f));
}

TEST_F(GameSceneTest, ARestartWalksTheCapsBackToTheirMarkers) {
    PrepareMatch();
    Cap(1, 1)->capPhysics->Position(Vector2(-3.0f, 2.0f));
    Cap(2, 4)->capPhysics->Position(Vector2(6.0f, -1.0f));
    // Scripted simulation is set first, so the last check can show that the restart hands the
    // physics back to fixed updates.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    scene->Restart();
    // A second's wait, a second's walk, and the mover's last frame.
    Frames(75);
    for (int32_t side : {1, 2}) {
        for (int32_t i = 0; i < 5; ++i) {
            // Markers are matched by index: cap i of a side returns to entry i of that side's
            // list.
            const engine::Vector3 marker = Side(side)->listPositions[static_cast<size_t>(i)]->position();
            EXPECT_LT((Cap(side, i)->capPhysics->Position() - Vector2(marker.x, marker.y)).magnitude(), 1e-4f)
                << "side " << side << ", cap " << i;
        }
    }
    EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
}

TEST_F(GameSceneTest, SideTwosDeviceTurnsCameraAndStadium) {
    struct Case {
        int32_t me;
        float rotation;
        float cameraY;
        float stadiumY;
        int32_t angleView;
    };
    // Side 2 sees the pitch turned by 180 degrees, so the offsets change sign as well: a camera
    // distance of 3 becomes -3 for side 1 and 3 for side 2.
    const Case cases[] = {{1, 0.0f, -3.0f, -1.0f, 25}, {2, 180.0f, 3.0f, 1.0f, -25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device of side " << c.me);
        scene->fixedCameraPos = 3.0f;
        scene->fixedBackgroundPos = 1.0f;
        // Set again for each row, because the set-up writes the signed angle back into this shared
        // data.
        data->gameplayStat.angleView = 25;
        PrepareMatch(c.me);
        EXPECT_EQ(scene->playerMe->IDPlayer, c.me);
        engine::GameObject* camera = scene->mainCamera->gameObject();
        EXPECT_EQ(camera->localRotation(), c.rotation);
        EXPECT_EQ(camera->localPosition(), engine::Vector3(0.0f, c.cameraY, -40.0f));
        ASSERT_TRUE(scene->backgroundController);
        EXPECT_EQ(scene->backgroundController->gameObject()->localRotation(), c.rotation);
        EXPECT_EQ(scene->backgroundController->gameObject()->localPosition(),
                  engine::Vector3(0.0f, c.stadiumY, 0.0f));
        EXPECT_EQ(data->gameplayStat.angleView, c.angleView);
        Restart();
    }
}

TEST_F(GameSceneTest, TheStadiumIsKeptUntilThePlayersStadiumChanges) {
    profile->stadium = 2;
    PrepareMatch();
    // The raw pointer serves to tell whether a later set-up kept the same object.
    BackgroundController* first = scene->backgroundController.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->idStadium, 2);
    scene->Setup();
    EXPECT_EQ(scene->backgroundController.get(), first);
    profile->stadium = 3;
    scene->Setup();
    ASSERT_TRUE(scene->backgroundController);
    EXPECT_NE(scene->backgroundController.get(), first);
    EXPECT_EQ(scene->backgroundController->idStadium, 3);
    // A frame passes before counting, so that the replaced stadium has time to go.
    Frame();
    EXPECT_EQ(scene->gameObject()->GetComponentsInChildren<BackgroundController>().size(), 1u);
}

TEST_F(GameSceneTest, TheExitToTheMenuDestroysTheStadiumAndTheNextMatchLoadsItAgain) {
    profile->stadium = 2;
    PrepareMatch();
    // This reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<BackgroundController> first = scene->backgroundController;
    ASSERT_TRUE(first);
    director->ExitGame();
    Frame();
    EXPECT_EQ(director->gameState, State::NoGame);
    EXPECT_FALSE(first) << "the dressing is destroyed, not only hidden with the pitch";
    EXPECT_FALSE(scene->backgroundController);
    // The stadium number is still 2, so an unchanged number alone must not make the set-up skip
    // the loading.
    PrepareMatch();
    ASSERT_TRUE(scene->backgroundController);
    EXPECT_EQ(scene->backgroundController->idStadium, 2);
    EXPECT_EQ(scene->gameObject()->GetComponentsInChildren<BackgroundController>().size(), 1u);
}

TEST_F(GameSceneTest, TheDoorsOpenAtSetupAndCloseLater) {
    PrepareMatch();
    BackgroundController* stadium = scene->backgroundController.get();
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->doorLeft->gameObject()->localRotation(), 90.0f);
    EXPECT_EQ(stadium->doorRight->gameObject()->localRotation(), -90.0f);
    // That is 125 frames, a little over four seconds, after which both doors must have turned from
    // 90 degrees either way to zero.
    Frames(3 * 30 + 15 + 20);
    EXPECT_NEAR(stadium->doorLeft->gameObject()->localRotation(), 0.0f, 0.01f);
    EXPECT_NEAR(stadium->doorRight->gameObject()->localRotation(), 0.0f, 0.01f);
}

TEST_F(GameSceneTest, TheRivalsKitIsClampedAndABadKitTextDoesNotStopTheSetup) {
    auto* kits = engine::GameObject::Create("TeamColors")->AddComponent<TeamColorsSetter>();
    authority.Connect();
    // "red" cannot be read as a number, so the pattern falls back to 00 and a message is logged;
    // 99 can be read but is too high, and becomes 19.
    authority.SetPlayerProperty(2, "idk", "red");
    authority.SetPlayerProperty(2, "idkc", "99");
    // The set-up resets the goals, so a 2 left here would show that it stopped at the kit.
    Side(2)->goals = 2;
    // The capture must exist before the match is prepared, or the message would be missed.
    engine::LogCapture log;
    PrepareMatch();
    EXPECT_EQ(kits->teamRivalMask->name(), "KitPattern00");
    EXPECT_EQ(kits->teamRivalColors->name(), "KitColors19");
    EXPECT_TRUE(log.Contains("kit pattern"));
    EXPECT_EQ(Side(2)->goals, 0) << "the set-up went on to the sides";
}

TEST_F(GameSceneTest, TheBadgesNameTheSides) {
    struct Case {
        const char* name;
        int32_t wins;
        Structs::MatchOpponentType type;
        const char* mine;
        const char* other;
    };
    // The tutorial row replaces the player's name by "You"; the others show the network name up to
    // the "#", so "Ann#0f3a" becomes "Ann" and the profile's "Annie" is not used. A rival called
    // "Coach" replaces "Bo" outside the online match.
    const Case cases[] = {
        {"first match", 1, Structs::MatchOpponentType::Tutorial, "You", "Coach"},
        {"practice", 5, Structs::MatchOpponentType::Practice, "Ann", "Coach"},
        {"online", 5, Structs::MatchOpponentType::Normal, "Ann", "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is fixed before the set-up because "You" and "Coach" are expected in
        // English.
        EasyLocalizationDataBase::Instance()->ChangeLanguage("en");
        profile->stats_matchs_wins = c.wins;
        profile->nickname = "Annie";
        director->matchOpponentType = c.type;
        network->nickName = "Ann#0f3a";
        authority.Connect();
        authority.SetPlayerProperty(2, "name", "Bo#77b1");
        authority.SetPlayerProperty(2, "lvl", "7");
        PrepareMatch();
        EXPECT_EQ(badge1->labPlayerName->text(), c.mine);
        EXPECT_EQ(badge2->labPlayerName->text(), c.other);
        // The level is taken from the rival's property in each row, even where the badge says
        // "Coach".
        EXPECT_EQ(Side(2)->level, 7);
        EXPECT_EQ(Side(1)->uiPlayer.get(), badge1);
        Restart();
    }
}

}  // namespace
}  // namespace match_test
