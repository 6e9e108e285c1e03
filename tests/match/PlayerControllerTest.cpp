// One side of a match: its online data from the room (and the bad values it refuses), the formation
// mirrored on side 2, elixir within 0..10, goals up to the target and the defence moves at the shot.
#include <gtest/gtest.h>

#include <string>

#include "core/EventsManager.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "pitch/CapPhysics.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The fixture counts the elixir update events in updates, next to the match that MatchTest
// provides. The tests reach a side through Side and feed it by one of two ways: room properties
// set on the authority and read by SetOnlineData, which checks them, or fields written directly,
// which skips that check. PrepareMatch sets up both sides, so changes to the formation data or the
// profile have to come before it.
class PlayerControllerTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        updates = 0;
        EventsManager::OnUpdateElixir.Add(this, &PlayerControllerTest::Updated);
    }
    void Updated() { ++updates; }

    int updates = 0;
};

// The room holds the name and level before the first call, so it is the missing connection that
// keeps the defaults. The same call after Connect takes both values.
TEST_F(PlayerControllerTest, WithoutAConnectionTheOnlineDataKeepsItsDefaults) {
    authority.SetPlayerProperty(2, "name", "Bo");
    authority.SetPlayerProperty(2, "lvl", "7");
    PlayerController* side = Side(2);
    side->SetOnlineData(2);
    EXPECT_EQ(side->onlineData.flag, "1");
    EXPECT_EQ(side->onlineData.idclub, "-1");
    EXPECT_EQ(side->onlineData.lvl, "1");
    EXPECT_EQ(side->onlineData.name, "Player");

    authority.Connect();
    side->SetOnlineData(2);
    EXPECT_EQ(side->onlineData.name, "Bo");
    EXPECT_EQ(side->onlineData.lvl, "7");
    EXPECT_EQ(side->onlineData.idclub, "-1") << "a key the room does not hold keeps its default";
}

// Numbers are tried on both sides of their limits, such as level 13 and 14. "2 ", "1.5" and "0x10"
// all begin with a digit: a parser that stops at the first bad character would take them as 2, 1
// and 0. "99999999999" does not fit in 32 bits. The league is the one key that accepts -1.
TEST_F(PlayerControllerTest, BadRoomValuesKeepTheirDefaults) {
    struct Case {
        const char* key;
        const char* text;
        bool kept;
    };
    // The shipped data has formations 0 to 5; levels run from 1 to 13.
    const Case cases[] = {
        {"ida", "5", true},      {"ida", "6", false},           {"ida", "-1", false},
        {"ida", "two", false},   {"ida", "2 ", false},          {"lvl", "13", true},
        {"lvl", "14", false},    {"lvl", "0", false},           {"lvl", "1.5", false},
        {"lvl", "", false},      {"lvl", "99999999999", false}, {"flag", "44", true},
        {"flag", "-1", false},   {"flag", "0x10", false},       {"league", "-1", true},
        {"league", "-2", false}, {"league", "gold", false},
    };
    authority.Connect();
    // The fallbacks come from a fresh OnlineData, so the test does not repeat the default values.
    const PlayerController::OnlineData defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = \"" << c.text << "\"");
        authority.SetPlayerProperty(2, c.key, c.text);
        // A new capture for each case, so a message about an earlier bad value cannot count for
        // this one.
        engine::LogCapture log;
        Side(2)->SetOnlineData(2);
        const auto& d = Side(2)->onlineData;
        const std::string& value = std::string(c.key) == "ida"    ? d.ida
                                   : std::string(c.key) == "lvl"  ? d.lvl
                                   : std::string(c.key) == "flag" ? d.flag
                                                                  : d.league;
        const std::string& fallback = std::string(c.key) == "ida"    ? defaults.ida
                                      : std::string(c.key) == "lvl"  ? defaults.lvl
                                      : std::string(c.key) == "flag" ? defaults.flag
                                                                     : defaults.league;
        EXPECT_EQ(value, c.kept ? std::string(c.text) : fallback);
        // A refused value must be logged under its room key, such as p2lvl, and an accepted one
        // must not be.
        EXPECT_EQ(log.Contains(std::string("p2") + c.key), !c.kept);
        // Puts a good value back, so the next case has only its own value under test in the room.
        authority.SetPlayerProperty(2, c.key, fallback);
    }
}

// Side 2 gets both signs turned: (2, -10) becomes (-2, 10). Turning only one axis would be a
// reflection across a line and not through the centre.
TEST_F(PlayerControllerTest, SideTwoMirrorsTheFormationThroughTheCentre) {
    // A reference, so the shared formation data itself changes; PrepareMatch places the markers
    // from it afterwards.
    auto& formation = data->listAlignments[0];
    formation.cap1x = 2.0f;
    formation.cap1y = -10.0f;
    struct Case {
        int32_t side;
        Vector3 marker;
    };
    const Case cases[] = {{1, {2.0f, -10.0f, 0.0f}}, {2, {-2.0f, 10.0f, 0.0f}}};
    PrepareMatch();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        EXPECT_EQ(Side(c.side)->listPositions[0]->localPosition(), c.marker);
    }
}

TEST_F(PlayerControllerTest, AFormationThatIsNotInTheListStopsTheSetupAndIsLogged) {
    PrepareMatch();
    PlayerController* side = Side(2);
    // A mark for the check below: a set-up that ran on would not leave these 2 goals.
    side->goals = 2;
    // SetOnlineData would refuse 9, as the formations end at 5. Written directly, it reaches
    // Setup, which must find out for itself.
    side->onlineData.ida = "9";
    engine::LogCapture log;
    side->Setup(nullptr, "Bo", 1, "", Side(1));
    EXPECT_TRUE(log.ContainsError("PlayerController.Setup"));
    EXPECT_EQ(side->goals, 2) << "the set-up stopped before the goals";
}

// The cases cross each limit once: 9.5 + 3 would be 12.5 and stops at 10, 1 - 4 would be -3 and
// stops at 0, while 4 + 2 stays 6.
TEST_F(PlayerControllerTest, ElixirStaysWithinZeroAndTen) {
    struct Case {
        float start;
        int32_t change;
        float expected;
    };
    const Case cases[] = {{9.5f, 3, 10.0f}, {1.0f, -4, 0.0f}, {4.0f, 2, 6.0f}};
    PlayerController* side = Side(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.change);
        side->currentElixir(c.start);
        // Read after the start value is set, so only the events of ChangeElixir are counted. There
        // must be exactly one, also when the value is cut off.
        const int before = updates;
        side->ChangeElixir(c.change);
        EXPECT_EQ(side->currentElixir(), c.expected);
        EXPECT_EQ(updates, before + 1);
    }
    // Setting the value directly is limited too, not only changing it.
    side->currentElixir(12.0f);
    EXPECT_EQ(side->currentElixir(), 10.0f);
}

TEST_F(PlayerControllerTest, TheLocalSideStartsWithTheInitialElixirExceptInTheFirstMatch) {
    struct Case {
        int32_t wins;
        float elixir;
    };
    const Case cases[] = {{5, 4.0f}, {1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins");
        // The wins decide the starting elixir during PrepareMatch, so they are set before it.
        profile->stats_matchs_wins = c.wins;
        PrepareMatch();
        EXPECT_EQ(Side(1)->currentElixir(), c.elixir);
        EXPECT_EQ(Side(2)->currentElixir(), 0.0f) << "the other side is not touched";
        Restart();
    }
}

// The local side starts with 4 and the event adds 3, so it has 7 in both cases. Side 2 starts with
// 0 and reaches 3 online, but stays at 0 when a bot plays it.
TEST_F(PlayerControllerTest, TheBotsSideIgnoresTheElixirEvent) {
    struct Case {
        bool vsIA;
        float side2;
    };
    const Case cases[] = {{false, 3.0f}, {true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vsIA ? "bot match" : "online match");
        PrepareMatch(1, c.vsIA);
        EventsManager::CastChangeElixir(3);
        EXPECT_EQ(Side(1)->currentElixir(), 7.0f);
        EXPECT_EQ(Side(2)->currentElixir(), c.side2);
        Restart();
    }
}

TEST_F(PlayerControllerTest, GoalsStopAtTheTarget) {
    PrepareMatch();
    PlayerController* side = Side(1);
    EXPECT_FALSE(side->DoGoal());
    EXPECT_FALSE(side->DoGoal());
    EXPECT_TRUE(side->DoGoal()) << "the third goal of a target of 3";
    // A further goal still reports the target as reached but adds nothing, so the count and the
    // badge stay at 3.
    EXPECT_TRUE(side->DoGoal());
    EXPECT_EQ(side->goals, 3);
    EXPECT_EQ(badge1->labPlayerScore->text(), "3");
}

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, which gives velocities of
// 0.24 and 0.28. Rounding halves up would give 13 and 0.26 for x; y alone could not tell the two
// ways apart.
TEST_F(PlayerControllerTest, DefenceForcesRoundHalvesToEven) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    data->gameplayStat.maxRangeShoot = 100;
    CapController* cap = Cap(2, 2);
    CapPhysics* body = cap->capPhysics;
    body->Defense = 1.0f;
    body->Force = 1.0f;
    body->Mass(1.0f);
    // Without drag nothing slows the body within the step, so its velocity shows the force alone.
    body->Drag(0.0f);
    // The move scales by 100 x 1 x 1 / 100: the force before rounding is the move itself.
    Side(2)->listMoveDefenses[2] = Vector2(12.5f, 13.5f);
    // Set after the turn state has been sent, so the shooting phase is the state in force when the
    // defences run.
    director->gameState = Structs::GameState::ShotingPhase;
    Side(2)->DoShotDefenses();
    Step();
    // One step of 0.02 s on a body of mass 1: the velocity is force x 0.02.
    EXPECT_NEAR(body->Velocity().x, 0.24f, 1e-5f);
    EXPECT_NEAR(body->Velocity().y, 0.28f, 1e-5f);
}

// Order of planning, not of cap number: 3 comes before 0, where a sorted map would put 0 first.
// Planning cap 3 again changes its move but does not send it to the end.
TEST_F(PlayerControllerTest, DefenceMovesKeepTheOrderTheyWerePlanned) {
    PlayerController* side = Side(2);
    side->listMoveDefenses[3] = Vector2(1, 0);
    side->listMoveDefenses[0] = Vector2(0, 1);
    side->listMoveDefenses[3] = Vector2(-1, 0);
    // Fatal, because the iterator steps to a second entry below and must not run past the end.
    ASSERT_EQ(side->listMoveDefenses.size(), 2u);
    auto it = side->listMoveDefenses.begin();
    EXPECT_EQ(it->first, 3);
    EXPECT_EQ(it->second, Vector2(-1, 0)) << "a new move replaces the cap's entry in place";
    EXPECT_EQ((++it)->first, 0);
}

}  // namespace
}  // namespace match_test
