// The match authority against a device that lies: forged and impossible messages sent by a raw client of
// the room service in the middle of an honest match. Each is refused or dropped, and the match around it
// goes on exactly as it does without it: the same relays, turn states and final score reach both devices.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "services/realtime/GameControllerPlugin.h"
#include "tests/support/ManualRealtime.h"

namespace {

using namespace protocol;
using testing_support::ManualRealtime;
using Client = ManualRealtime::Client;
namespace Event = protocol::MatchEvent;

const Lobby kLobby{"kickvaleLobby", LobbyType::SqlLobby};

// The 41 in idp1 is the id Ann's client is opened with, and gameTurns 4 matches the four turns
// Honest plays. The score of 0-1 stays below maxGoals 3, so the goal limit does not cut that match
// short.
RoomProperties CreatorKeys() {
    return {{"vsIA", false},
            {"C0", 0},
            {"C1", 450},
            {"waitIA", 8},
            {"matchsWins", 5},
            {"p1name", "Ann"},
            {"p1lvl", 6},
            {"maxGoals", 3},
            {"normalTurnTime", 20},
            {"ext1TurnTime", 20},
            {"ext2TurnTime", 20},
            {"gameTurns", 4},
            {"extendedTurns", 2},
            {"idp1", 41}};
}

// Positions are texts, not numbers. Each cap starts at level 1 with its other fields at their
// defaults, so a test that changes one field has one thing wrong.
ElementData Cap(int32_t side, int32_t index, const char* x) {
    ElementData e;
    e.idP = side;
    e.idE = index;
    e.pX = x;
    e.lvlCh = 1;
    return e;
}

// A snapshot of one cap a side, or the state given, with the checksum set.
DataGameFromNet State(const char* x1, const char* x2) {
    // Player 1's cap is lElem[0] and player 2's is lElem[1]; the snapshot forgeries rely on that
    // order. No checksum is set here, Json adds it when the state is sent.
    DataGameFromNet s;
    s.lElem = {Cap(1, 0, x1), Cap(2, 0, x2)};
    return s;
}
// Works on a copy and calculates the checksum last, after any changes to the state. An altered
// snapshot therefore carries a checksum that matches its contents and is judged on the altered
// field. If no checksum can be calculated, 0 is sent.
std::string Json(DataGameFromNet s) {
    s.chk = s.CalculateChecksum().value_or(0.0f);
    return s.ToJson();
}
// The ball lies at 18.9 for a goal of player 1 and at -18.9 for one of player 2. A GoalEvent
// agrees with its snapshot only if its first flag names the same side: true goes with AtGoal(1),
// false with AtGoal(2).
std::string AtGoal(int32_t scorer) {
    DataGameFromNet s = State("3", "4");
    s.bDt = {"-1", scorer == 1 ? "18.9" : "-18.9"};
    return Json(s);
}
// The ball keeps its default place, so a goal claimed with this snapshot contradicts itself.
std::string Centre() {
    return Json(State("3", "4"));
}

class Match {
  public:
    // The order matters: Ann has to create the room before Bo can join it, and Bo writes his own
    // keys only once he is in. His idp2 of 77 is the id his client is opened with.
    Match() {
        ann = &service.Open("Ann#1", "41");
        RoomOptions options;
        options.maxPlayers = 2;
        // The room gets the authority under test by asking for this plugin by name at creation.
        options.plugins = {realtime::GameControllerPlugin::kName};
        options.playerTtlMs = 3600000;
        ann->Send(CreateRoomRequest{"room_1", kLobby, options, CreatorKeys()});
        bo = &service.Open("Bo#2", "77");
        bo->Send(JoinRoomRequest{"room_1"});
        bo->Send(SetPropertiesRequest{{{"idp2", 77}, {"p2name", "Bo"}, {"isDev", false}}});
        bo->Send(SetRoomFlagsRequest{false, false});
    }
    // The empty default payload serves events that carry no data, such as kJoined and kReady.
    void Raise(Client& c, uint8_t code, const std::string& payload = {}) {
        c.Send(RaiseEventRequest{code, payload});
    }

    // What a device heard from the room after joining: events, calls and property changes, in order.
    static std::vector<std::string> Heard(const Client& c) {
        // Each message becomes one text line, so two matches can be compared with a single vector
        // equality: a relay that is missing, added, changed or out of order makes them differ.
        // Other kinds of message are left out.
        std::vector<std::string> out;
        for (const ServiceMessage& m : c.Received()) {
            if (const auto* e = std::get_if<EventMessage>(&m)) {
                out.push_back("event " + std::to_string(e->code) + " " + e->payload);
            } else if (const auto* r = std::get_if<RemoteCallMessage>(&m)) {
                // Calls are recorded by name alone, while events keep their whole payload.
                out.push_back("call " + r->name);
            } else if (const auto* p = std::get_if<PropertiesChangedMessage>(&m)) {
                // One change message may carry several keys; each gets its own line, so a single
                // extra key shows up in the comparison.
                for (const auto& [key, value] : p->changes)
                    out.push_back("property " + key + " " + value.ToText());
            }
        }
        return out;
    }

    // ann and bo point to clients opened through this service, so they are good only as long as it
    // lives. Pass a Match by reference: the pointers in a copy would still refer to the first
    // one's service.
    ManualRealtime service;
    Client* ann = nullptr;
    Client* bo = nullptr;
};

// The honest match, step by step: four turns, a goal for player 2 in turn 2, 0-1 at the end.
enum Step {
    // The tests loop over these values as integers from 0, so their order is the order of play and
    // a new step belongs at its place in the match, ahead of kSteps.
    kJoinAndStart,
    kTurn1Shot,
    kTurn1Ends,
    kTurn2Shot,
    kTurn2Goal,
    kTurn3Shot,
    // Turn 3 has a step for each device's report, so that a forgery can take the place of the
    // shooter's while the other device still reports honestly.
    kTurn3ShooterEnd,
    kTurn3OtherEnd,
    kTurn4,
    // The loop bound, not a step; it is 9 while kJoinAndStart is 0.
    kSteps
};

// Plays one step and assumes that the earlier ones have been played. Ann shoots in turns 1 and 3,
// Bo in turns 2 and 4. The state lives in the room, so a caller may stop after any step or put
// messages between two.
void Honest(Match& m, int step) {
    switch (step) {
        case kJoinAndStart:
            m.Raise(*m.ann, Event::kJoined);
            m.Raise(*m.bo, Event::kJoined);
            m.Raise(*m.ann, Event::kReady);
            m.Raise(*m.bo, Event::kReady);
            break;
        case kTurn1Shot:
            // Turn 1 uses the kinds of message that are forged later, here with acceptable values:
            // an aim of phase 1, character 7 summoned onto cap 2 at level 3, and spell 3 on caps 1
            // and 4 of side 2, written "2#1$2#4".
            m.ann->Send(
                RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{1, 2, {0, 0}, {0, 9}})});
            m.Raise(*m.ann, Event::kSummon, Encode(SummonEvent{2, 7, 3}));
            m.ann->Send(
                RemoteCallRequest{MatchCall::kCastSpell, Arguments(CastSpellCall{3, {1, 2}, "2#1$2#4", 2})});
            // Cap 2 is shot, with an extra force on cap 1 of side 2 and a defence move of cap 3.
            m.Raise(*m.ann, Event::kShot, Encode(ShotEvent{2, {0, 40}, {{2, 1, {3, 0}}}, {{3, {1, 0}}}}));
            break;
        case kTurn1Ends:
            // The flag is true from the device whose player shot and false from the other. Both
            // send the same snapshot, so the authority has two reports that agree.
            m.Raise(*m.ann, Event::kEndShot, Encode(EndShotEvent{true, Json(State("1", "2"))}));
            m.Raise(*m.bo, Event::kEndShot, Encode(EndShotEvent{false, Json(State("1", "2"))}));
            break;
        case kTurn2Shot:
            m.bo->Send(RemoteCallRequest{MatchCall::kSendExpression, Arguments(SendExpressionCall{4})});
            m.Raise(*m.bo, Event::kShot, Encode(ShotEvent{0, {0, -50}, {}, {}}));
            break;
        case kTurn2Goal:
            // Both devices report the same goal, each followed by its ready. The third value is
            // the turn, 2 here. No kEndShot is sent for this turn, the goal ends it.
            m.Raise(*m.bo, Event::kGoal, Encode(GoalEvent{false, false, 2, AtGoal(2)}));
            m.Raise(*m.bo, Event::kReady);
            m.Raise(*m.ann, Event::kGoal, Encode(GoalEvent{false, false, 2, AtGoal(2)}));
            m.Raise(*m.ann, Event::kReady);
            break;
        case kTurn3Shot:
            m.Raise(*m.ann, Event::kShot, Encode(ShotEvent{1, {5, 30}, {}, {}}));
            break;
        case kTurn3ShooterEnd:
            m.Raise(*m.ann, Event::kEndShot, Encode(EndShotEvent{true, Json(State("5", "6"))}));
            break;
        case kTurn3OtherEnd:
            m.Raise(*m.bo, Event::kEndShot, Encode(EndShotEvent{false, Json(State("5", "6"))}));
            break;
        case kTurn4:
            // Bo is the shooter now, so the true flag comes from him. This is the last of the four
            // turns, and the final score follows from it.
            m.Raise(*m.bo, Event::kShot, Encode(ShotEvent{0, {0, -20}, {}, {}}));
            m.Raise(*m.bo, Event::kEndShot, Encode(EndShotEvent{true, Json(State("7", "8"))}));
            m.Raise(*m.ann, Event::kEndShot, Encode(EndShotEvent{false, Json(State("7", "8"))}));
            break;
        default:
            break;
    }
}

// One lie and its place in the honest match. The entries are filled by position, so the order of
// the fields matters. With replaces set, the honest step is not played at all, and the match must
// reach the same end through the steps that follow.
struct Forgery {
    const char* name;
    // Sent just before this honest step...
    int before;
    // ... or in its place.
    bool replaces;
    std::function<void(Match&)> send;
    // A line the authority reports about it ("" for a drop it does not report).
    const char* reported;
};

// Taking a ShotEvent by value lets the list below write a shot as plain nested braces: cap, force,
// extra forces as side, cap and force, then defence moves as cap and force.
std::string Shot(ShotEvent shot) {
    return Encode(shot);
}

// Starts from the very state Honest reports at the end of turn 3, so the change made here is the
// only difference from the truth.
DataGameFromNet Altered(const std::function<void(DataGameFromNet&)>& change) {
    DataGameFromNet s = State("5", "6");
    change(s);
    return s;
}

// The shooter of turn 3 ends its shot with this snapshot instead of the true one.
Forgery EndOfShot(const char* name, const DataGameFromNet& state, const char* reported) {
    // The state is captured by value because the stored function runs long after the temporary
    // passed in is gone. Player 2's honest report in the next step then has to settle the turn
    // exactly as in the honest match.
    return {name, kTurn3ShooterEnd, true,
            [state](Match& m) {
                m.Raise(*m.ann, Event::kEndShot, Encode(EndShotEvent{true, Json(state)}));
            },
            reported};
}

std::vector<Forgery> Forgeries() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        // Goals.
        {"a goal before any shot", kTurn1Shot, false,
         [](Match& m) {
             // Placed before the first shot of the match, so there is no shot that this goal could
             // belong to.
             m.Raise(*m.bo, Event::kGoal, Encode(GoalEvent{false, false, 1, AtGoal(2)}));
         },
         "came with no shot running"},
        {"a goal for the other side while the shooter's shot ends without one", kTurn3ShooterEnd, false,
         [](Match& m) {
             // Ball and claim agree with each other here, but Ann's honest report that follows
             // shows no goal. Believing Bo would make the final score 0-2 instead of 0-1.
             m.Raise(*m.bo, Event::kGoal, Encode(GoalEvent{false, false, 3, AtGoal(2)}));
         },
         "does not agree with the state"},
        {"the shooter's lone goal, its ball in the goal", kTurn3ShooterEnd, true,
         [](Match& m) {
             // This claim is consistent in itself; only player 2's report of an end without a goal
             // contradicts it. Counted, it would turn the final 0-1 into 1-1.
             m.Raise(*m.ann, Event::kGoal, Encode(GoalEvent{true, false, 3, AtGoal(1)}));
         },
         "player 2's pitch saw no goal"},
        {"a goal whose ball is in the centre", kTurn3ShooterEnd, true,
         [](Match& m) {
             m.Raise(*m.ann, Event::kGoal, Encode(GoalEvent{true, false, 3, Centre()}));
         },
         "shows the ball elsewhere"},
        {"a goal whose ball is in the other goal", kTurn3ShooterEnd, true,
         [](Match& m) {
             // The flag claims a goal for player 1, but the ball is at -18.9, where player 2's
             // goals are.
             m.Raise(*m.ann, Event::kGoal, Encode(GoalEvent{true, false, 3, AtGoal(2)}));
         },
         "shows the ball elsewhere"},
        // Snapshots.
        EndOfShot("a cap far off the pitch", Altered([](auto& s) { s.lElem[0].pX = "9999"; }),
                  "off the pitch"),
        EndOfShot("the ball far off the pitch", Altered([](auto& s) { s.bDt.pY = "-60"; }),
                  "the ball is off"),
        EndOfShot("six caps on one side", Altered([](auto& s) {
                      // Adds caps 1 to 5 to the cap 0 already there, which makes six. The indexes
                      // all differ, so the number of caps is at fault and not a repeated one.
                      for (int32_t i = 1; i < 6; ++i) s.lElem.push_back(Cap(1, i, "1"));
                  }),
                  "cannot be"),
        EndOfShot("a cap listed twice", Altered([](auto& s) { s.lElem.push_back(Cap(2, 0, "9")); }),
                  "listed twice"),
        EndOfShot("a side 3", Altered([](auto& s) { s.lElem[1].idP = 3; }), "cannot be"),
        EndOfShot("an unknown character", Altered([](auto& s) { s.lElem[0].idCh = 340; }),
                  "unknown character"),
        EndOfShot("a level of 99", Altered([](auto& s) { s.lElem[0].lvlCh = 99; }), "level out of range"),
        EndOfShot("an unknown altered state", Altered([](auto& s) {
                      s.lElem[0].lAlt = {{9, 1}};
                  }),
                  "unknown or repeated state"),
        EndOfShot("an unknown spell", Altered([](auto& s) {
                      s.lSp = {{77, 1, 2, "0", "0", 1}};
                  }),
                  "unknown spell"),
        EndOfShot("a billion stamina turns", Altered([](auto& s) { s.lElem[0].cTrn = 1000000000; }),
                  "stamina out of range"),
        EndOfShot("a hundred thousand replayed actions", Altered([](auto& s) { s.lElem[0].amAct = 100000; }),
                  "ability state"),
        EndOfShot("a position text of a kilobyte",
                  Altered([](auto& s) { s.lElem[0].pX = "1." + std::string(1000, '0'); }), "refused"),
        {"a snapshot whose checksum does not hold", kTurn3ShooterEnd, true,
         [](Match& m) {
             // Calls ToJson directly, since Json would replace the false checksum with the right
             // one.
             DataGameFromNet s = State("9", "9");
             s.chk = 12.0f;
             m.Raise(*m.ann, Event::kEndShot, Encode(EndShotEvent{true, s.ToJson()}));
         },
         "checksum that does not hold"},
        // Shots, summons and remote calls.
        {"a shot of cap 7", kTurn1Shot, false,
         [](Match& m) {
             m.Raise(*m.ann, Event::kShot, Shot({7, {0, 40}, {}, {}}));
         },
         "out of range"},
        {"a shot of NaN", kTurn1Shot, false,
         [nan](Match& m) {
             // Every ordered comparison with NaN is false, so a test for "too small or too large"
             // does not catch it; that is why it has a case beside the very large force. The value
             // is captured by copy because the local is gone when this runs.
             m.Raise(*m.ann, Event::kShot, Shot({0, {nan, 1}, {}, {}}));
         },
         ""},
        {"a shot of a billion", kTurn1Shot, false,
         [](Match& m) {
             m.Raise(*m.ann, Event::kShot, Shot({0, {0, 1e9f}, {}, {}}));
         },
         "out of range"},
        {"an extra force on side 3", kTurn1Shot, false,
         [](Match& m) {
             m.Raise(*m.ann, Event::kShot, Shot({0, {0, 4}, {{3, 0, {1, 1}}}, {}}));
         },
         "out of range"},
        {"a defence move of cap -1", kTurn1Shot, false,
         [](Match& m) {
             m.Raise(*m.ann, Event::kShot, Shot({0, {0, 4}, {}, {{-1, {1, 1}}}}));
         },
         "out of range"},
        {"a summon of an unknown character", kTurn1Shot, false,
         [](Match& m) {
             // With no report expected, the proof of the drop is that both devices hear exactly
             // what they hear in the honest match.
             m.Raise(*m.ann, Event::kSummon, Encode(SummonEvent{1, 500, 1}));
         },
         ""},
        {"a summon at level 0", kTurn1Shot, false,
         [](Match& m) {
             m.Raise(*m.ann, Event::kSummon, Encode(SummonEvent{1, 2, 0}));
         },
         ""},
        {"a summon onto cap 5", kTurn1Shot, false,
         [](Match& m) {
             // The honest spell reaches up to cap 4 of a side, so 5 is the next index after the
             // highest one used there.
             m.Raise(*m.ann, Event::kSummon, Encode(SummonEvent{5, 2, 1}));
         },
         ""},
        {"an aim of phase 4", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{4, 1, {0, 0}, {0, 1}})});
         },
         ""},
        {"an aim at infinity", kTurn1Shot, false,
         [](Match& m) {
             const float inf = std::numeric_limits<float>::infinity();
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{2, 1, {0, 0}, {inf, 1}})});
         },
         ""},
        {"a spell nobody knows", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kCastSpell, Arguments(CastSpellCall{40, {1, 2}, "", 1})});
         },
         ""},
        {"a spell off the pitch", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kCastSpell, Arguments(CastSpellCall{3, {1, 900}, "", 1})});
         },
         ""},
        {"a spell on cap 9 of side 2", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kCastSpell, Arguments(CastSpellCall{3, {1, 2}, "2#9", 1})});
         },
         ""},
        {"a spell on a target that is no cap", kTurn1Shot, false,
         [](Match& m) {
             // Split at each "$" this gives "1#1", an empty text and "x". The first is a
             // well-formed target, so one good entry must not carry the bad ones through.
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kCastSpell, Arguments(CastSpellCall{3, {1, 2}, "1#1$$x", 1})});
         },
         ""},
        {"an emote nobody knows", kTurn2Shot, false,
         [](Match& m) {
             m.bo->Send(RemoteCallRequest{MatchCall::kSendExpression, Arguments(SendExpressionCall{16})});
         },
         ""},
        {"a defence move of cap 12", kTurn1Shot, false,
         [](Match& m) {
             m.bo->Send(RemoteCallRequest{MatchCall::kMoveDefense, Arguments(MoveDefenseCall{12, {1, 0}})});
         },
         ""},
        {"a drag cancelled on cap -3", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(
                 RemoteCallRequest{MatchCall::kCancelDragDirection, Arguments(CancelDragDirectionCall{-3})});
         },
         ""},
        // Room state.
        {"player 2 writes player 1's name", kTurn1Shot, false,
         [](Match& m) {
             // p2lvl is one of Bo's own keys, p1name is not. The whole request has to fail: if
             // p2lvl alone were applied, its change would show as an extra property line.
             m.bo->Send(SetPropertiesRequest{{{"p2lvl", 3}, {"p1name", "Loser"}}});
         },
         "may not write p1name"},
        {"player 1 writes player 2's deck", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(SetPropertiesRequest{{{"p2c0", 1}}});
         },
         "may not write p2c0"},
        {"player 2 claims to be player 1", kTurn1Shot, false,
         [](Match& m) {
             // 77 is Bo's own id, so this would put him in both players' places.
             m.bo->Send(SetPropertiesRequest{{{"idp1", 77}}});
         },
         "may not write idp1"},
        {"player 1 makes it a bot match", kTurn1Shot, false,
         [](Match& m) {
             // Ann set this key herself when she created the room. Having been allowed to then
             // does not let her change it during the match; the same holds for normalTurnTime
             // below.
             m.ann->Send(SetPropertiesRequest{{{"vsIA", true}}});
         },
         "may not write vsIA"},
        {"player 1 shortens the turns", kTurn1Shot, false,
         [](Match& m) {
             m.ann->Send(SetPropertiesRequest{{{"normalTurnTime", 5}}});
         },
         "may not write normalTurnTime"},
    };
}

// The honest match is played once as the yardstick, then once more for each forgery. What the two
// devices heard must be equal line for line, which covers relays, turn states and the final score
// together.
TEST(MatchIntegrityTest, EveryForgeryIsRefusedAndTheHonestMatchGoesOnToTheSameEnd) {
    Match honest;
    for (int step = 0; step < kSteps; ++step) Honest(honest, step);
    const std::vector<std::string> annHeard = Match::Heard(*honest.ann);
    const std::vector<std::string> boHeard = Match::Heard(*honest.bo);
    const auto ends = honest.bo->Events(Event::kFinalScore);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].payload, Encode(FinalScoreEvent{0, 1}));
    // Without this, a refusal in the honest match itself could pass for the one a forgery is meant
    // to cause.
    ASSERT_FALSE(honest.service.Reported("refused")) << "the honest match has nothing refused";
    ASSERT_FALSE(honest.service.Reported("desync"));

    for (const Forgery& forgery : Forgeries()) {
        SCOPED_TRACE(forgery.name);
        // A fresh room for each forgery, so that none can hide or cause the effect of another.
        Match m;
        for (int step = 0; step < kSteps; ++step) {
            if (step == forgery.before) forgery.send(m);
            // A forgery before step 6, kTurn3ShooterEnd, with replaces set skips step 6 and goes
            // on with 7. Without replaces it is sent first and step 6 is still played.
            if (step != forgery.before || !forgery.replaces) Honest(m, step);
        }
        EXPECT_EQ(Match::Heard(*m.ann), annHeard);
        EXPECT_EQ(Match::Heard(*m.bo), boHeard);
        // An empty text starts with its terminator, so the check is skipped for silent drops. The
        // pointer itself must not be null.
        if (*forgery.reported) EXPECT_TRUE(m.service.Reported(forgery.reported));
    }
}

TEST(MatchIntegrityTest, AGoalCountsOnceEveryPresentDeviceReportsItAndALoneDeviceScoresByItsSnapshot) {
    Match m;
    for (int step = kJoinAndStart; step <= kTurn2Shot; ++step) Honest(m, step);
    // One report is not enough while the other device is there...
    m.Raise(*m.bo, Event::kGoal, Encode(GoalEvent{false, false, 2, AtGoal(2)}));
    m.Raise(*m.bo, Event::kReady);
    // The two are the states of turns 1 and 2. A third would mean that Bo's report alone had ended
    // turn 2.
    EXPECT_EQ(m.ann->Events(Event::kTurnState).size(), 2u);
    // ... nor is its wait running out: a lone claim changes no score.
    m.service.Advance(realtime::GameControllerPlugin::kEndOfShotWaitMs);
    // Bo has already sent his ready, so Ann's is the one still needed for turn 3 to start.
    m.Raise(*m.ann, Event::kReady);
    ASSERT_EQ(m.ann->Events(Event::kTurnState).size(), 3u);
    TurnStateEvent turn;
    DataGameFromNet state;
    ASSERT_TRUE(Decode(m.ann->Events(Event::kTurnState).back().payload, turn));
    ASSERT_TRUE(state.Read(turn.snapshot).Ok());
    // Bo claimed the goal for his own side, and the next turn starts without it.
    EXPECT_EQ(state.p2G, 0);
    EXPECT_TRUE(m.service.Reported("does not agree with the state"));

    // Turn 3: player 1 shoots, player 2's device drops, player 1's device alone scores by its snapshot.
    m.Raise(*m.ann, Event::kShot, Encode(ShotEvent{0, {0, 9}, {}, {}}));
    // Bo leaves with the shot still running, so from here Ann's report is that of every device
    // present.
    m.service.Drop(*m.bo);
    m.Raise(*m.ann, Event::kGoal, Encode(GoalEvent{true, false, 3, AtGoal(1)}));
    m.Raise(*m.ann, Event::kReady);
    ASSERT_TRUE(Decode(m.ann->Events(Event::kTurnState).back().payload, turn));
    ASSERT_TRUE(state.Read(turn.snapshot).Ok());
    EXPECT_EQ(state.p1G, 1);
    // Turn 4 shows that the state read is a new one, sent after the goal, and not the turn 3 state
    // read again.
    EXPECT_EQ(state.gbTrn, 4);
}

TEST(MatchIntegrityTest, RemoteCallsAboveTheHonestRateAreDroppedAndPassAgainTheNextSecond) {
    Match m;
    Honest(m, kJoinAndStart);
    // Empties what Bo heard during the start, so the counts below begin at zero.
    m.bo->Clear();
    const auto aim = [&] {
        m.ann->Send(RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{2, 1, {0, 0}, {0, 1}})});
    };
    // The numbers sent, 100 aims and 20 expressions, must stay above the two limits per second, or
    // the sum expected below would not be reached by dropping. Aims and other calls are counted
    // apart, so using up one allowance leaves the other whole.
    for (int i = 0; i < 100; ++i) aim();
    for (int i = 0; i < 20; ++i)
        m.ann->Send(RemoteCallRequest{MatchCall::kSendExpression, Arguments(SendExpressionCall{1})});
    // Player 2's own calls have their own allowance.
    m.bo->Send(RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{1, 1, {0, 0}, {0, 1}})});
    EXPECT_EQ(m.bo->All<RemoteCallMessage>().size(),
              static_cast<size_t>(realtime::GameControllerPlugin::kAimCallsPerSecond +
                                  realtime::GameControllerPlugin::kOtherCallsPerSecond));
    // Ann hears just Bo's one call: her own are not sent back to her, and her flood has not used
    // up his allowance.
    EXPECT_EQ(m.ann->All<RemoteCallMessage>().size(), 1u);
    m.service.Advance(1000);
    aim();
    // The count goes on from before, so exactly one more shows that the new aim passed and that
    // the dropped calls were not held back and delivered late.
    EXPECT_EQ(m.bo->All<RemoteCallMessage>().size(),
              static_cast<size_t>(realtime::GameControllerPlugin::kAimCallsPerSecond +
                                  realtime::GameControllerPlugin::kOtherCallsPerSecond + 1));
}

}  // namespace
