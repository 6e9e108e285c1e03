/*
 * Pins the byte form of the match events and the argument lists of the remote calls, and what
 * Decode refuses of each. Events pass through Encode into a packed little-endian string and back;
 * calls pass through Arguments into a list of RoomValue and back. Decode answers with a bool and
 * fills its second argument, so several refusal tests start from a target with odd values and
 * check that they remain. The hex texts matter beside the round trips, which would still pass if
 * Encode and Decode changed their layout together.
 */
#include "protocol/MatchMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/HexText.h"

namespace {

using namespace protocol;
using testing_support::Hex;

TEST(MatchMessagesTest, PayloadsHaveTheirByteLayouts) {
    EXPECT_EQ(Hex(Encode(SummonEvent{2, 7, 3})), "02 00 00 00 07 00 00 00 03 00 00 00");
    // The fixed part is 20 bytes: 4 for the cap, 8 for the direction and 4 for each of the two
    // list counts.
    EXPECT_EQ(Encode(ShotEvent{}).size(), 20u);
    EXPECT_EQ(Hex(Encode(ShotEvent{})), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    ShotEvent shot;
    shot.cap = 3;
    shot.direction = {1.5f, -2.0f};
    shot.extraForces = {{2, 4, {0.5f, 0.0f}}};
    shot.defenseMoves = {{1, {0.0f, 1.0f}}, {0, {-1.0f, 0.0f}}};
    const std::string bytes = Encode(shot);
    // An extra force takes 16 bytes, two integers and a vector; a defense move takes 12, one
    // integer and a vector. One force and two moves add 16 + 24.
    EXPECT_EQ(bytes.size(), 20u + 16u + 24u);
    // After the cap come 1.5 and -2 as floats, then the count of forces, 1, and at once the first
    // force with its 2 and 4. The count of moves therefore stands behind the forces, not beside
    // the first count.
    EXPECT_EQ(Hex(bytes.substr(0, 24)),
              "03 00 00 00 00 00 C0 3F 00 00 00 C0 01 00 00 00 02 00 00 00 04 00 00 00");

    // Two bools of a byte each, then 258 as 02 01 00 00 (2 + 1 * 256), then the text's length and
    // its bytes.
    EXPECT_EQ(Hex(Encode(GoalEvent{true, true, 258, "ab"})), "01 01 02 01 00 00 02 61 62");
    EXPECT_EQ(Hex(Encode(EndShotEvent{false, ""})), "00 00");
    // The clock is a signed 16-bit number, so -2 becomes FE FF.
    EXPECT_EQ(Hex(Encode(ClockEvent{-2})), "FE FF");
    EXPECT_EQ(Hex(Encode(FinalScoreEvent{3, 1})), "03 00 00 00 01 00 00 00");
    // Even an event without data sends one byte, and Decode insists on it: the empty payload is
    // refused further down.
    EXPECT_EQ(Hex(Encode(LeavePracticeEvent{})), "01");
    EXPECT_EQ(Hex(Encode(RejoinStateEvent{2, "{}"}).substr(0, 5)), "02 00 00 00 02");
}

TEST(MatchMessagesTest, SnapshotTextsArePrecededByVarintLengths) {
    EXPECT_EQ(Hex(Encode(TurnStateEvent{std::string(100, 'x')}).substr(0, 1)), "64");
    // Each length byte carries seven bits, lowest first, and its top bit says that more follow.
    // 300 is 2 * 128 + 44, so it becomes 44 + 128 = AC and then 02, while 100 fits in the single
    // byte 64.
    EXPECT_EQ(Hex(Encode(TurnStateEvent{std::string(300, 'x')}).substr(0, 2)), "AC 02");
    EXPECT_EQ(Encode(TurnStateEvent{std::string(300, 'x')}).size(), 302u);
}

TEST(MatchMessagesTest, EveryEventReadsBackWhatWasWritten) {
    // Both lists are filled, with different lengths, so that a mix-up of the two counts or of the
    // entry sizes would show.
    ShotEvent shot{1, {0.25f, -3.0f}, {{1, 0, {2.0f, 3.0f}}, {2, 4, {-1.0f, 0.5f}}}, {{3, {0.6f, 0.8f}}}};
    ShotEvent shotBack;
    ASSERT_TRUE(Decode(Encode(shot), shotBack));
    EXPECT_EQ(shotBack, shot);

    GoalEvent goal{false, false, 12, "{\"p1G\":1}"};
    GoalEvent goalBack;
    ASSERT_TRUE(Decode(Encode(goal), goalBack));
    EXPECT_EQ(goalBack, goal);

    RejoinStateEvent rejoin{2, "snap"};
    RejoinStateEvent rejoinBack;
    ASSERT_TRUE(Decode(Encode(rejoin), rejoinBack));
    EXPECT_EQ(rejoinBack, rejoin);

    EndShotEvent end{true, std::string(1000, 'z')};
    EndShotEvent endBack;
    ASSERT_TRUE(Decode(Encode(end), endBack));
    EXPECT_EQ(endBack, end);
}

// Anything but exactly one well-formed event is refused whole, and the target keeps its value.
TEST(MatchMessagesTest, TruncatedOversizedAndMalformedPayloadsAreRefusedWhole) {
    const std::string shot = Encode(ShotEvent{1, {1, 1}, {{1, 2, {1, 1}}}, {{0, {1, 1}}}});
    // Builds a shot with lists of any length. Encode sets no limit of its own here, so payloads
    // beyond what Decode accepts can be made.
    auto withCount = [](int32_t n, int32_t m) {
        ShotEvent e;
        e.extraForces.resize(static_cast<size_t>(n));
        e.defenseMoves.resize(static_cast<size_t>(m));
        return Encode(e);
    };
    std::string negativeCount = Encode(ShotEvent{});
    // Bytes 12 to 15 hold the count of forces, behind the cap and the direction; four FF bytes
    // make it -1.
    negativeCount[12] = '\xFF';
    negativeCount[13] = '\xFF';
    negativeCount[14] = '\xFF';
    negativeCount[15] = '\xFF';
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        const char* what;
        std::string payload;
    };
    // The whole shot has 48 bytes: 20 fixed, 16 for the force and 12 for the move. Its force lies
    // in bytes 16 to 31, so a cut at 30 falls inside it.
    const Case shots[] = {
        {"empty", ""},
        {"one byte short", shot.substr(0, shot.size() - 1)},
        {"cut inside the forces", shot.substr(0, 30)},
        {"a byte too many", shot + "x"},
        {"a second shot after it", shot + shot},
        {"negative count", negativeCount},
        {"too many forces", withCount(kMaxExtraForces + 1, 0)},
        {"too many moves", withCount(0, kMaxDefenseMoves + 1)},
        {"a vector that is not a number", Encode(ShotEvent{0, {nan, 0}, {}, {}})},
        {"an infinite force", Encode(ShotEvent{0, {0, 0}, {{1, 0, {inf, 0}}}, {}})},
        {"an infinite move", Encode(ShotEvent{0, {0, 0}, {}, {{0, {0, -inf}}}})},
    };
    for (const Case& c : shots) {
        // The 9s are in none of the payloads, so a cap of 9 afterwards shows that Decode had not
        // begun to fill the target.
        ShotEvent out{9, {9, 9}, {}, {}};
        EXPECT_FALSE(Decode(c.payload, out)) << c.what;
        EXPECT_EQ(out.cap, 9) << c.what;
    }
    ShotEvent full;
    // The limits are inclusive: both lists at their maximum still pass, and one entry more in
    // either was refused above.
    EXPECT_TRUE(Decode(withCount(kMaxExtraForces, kMaxDefenseMoves), full));

    const std::string summon = Encode(SummonEvent{2, 7, 3});
    std::string badBool = Encode(EndShotEvent{true, "x"});
    badBool[0] = '\x02';
    // These payloads belong to different event types, so they are decoded by index below rather
    // than in a loop. Adding or moving an entry means renumbering those calls. The text that runs
    // past the end is cut to 01 03 'a' 'b': it announces three bytes and holds two.
    const Case others[] = {
        {"summon short", summon.substr(0, 11)},
        {"summon long", summon + '\0'},
        {"end of shot with a bool of 2", badBool},
        {"end of shot whose text runs past the end", Encode(EndShotEvent{true, "abc"}).substr(0, 4)},
        {"goal without its snapshot", Encode(GoalEvent{}).substr(0, 6)},
        {"final score short", Encode(FinalScoreEvent{1, 2}).substr(0, 7)},
        {"clock of three bytes", Encode(ClockEvent{5}) + "\x01"},
        {"turn state with trailing bytes", Encode(TurnStateEvent{"{}"}) + std::string(1, '\0')},
        {"leave without its flag", ""},
    };
    SummonEvent s{5, 5, 5};
    EXPECT_FALSE(Decode(others[0].payload, s));
    EXPECT_FALSE(Decode(others[1].payload, s));
    EXPECT_EQ(s, (SummonEvent{5, 5, 5}));
    EndShotEvent e;
    EXPECT_FALSE(Decode(others[2].payload, e)) << others[2].what;
    EXPECT_FALSE(Decode(others[3].payload, e)) << others[3].what;
    GoalEvent g;
    EXPECT_FALSE(Decode(others[4].payload, g)) << others[4].what;
    FinalScoreEvent f;
    EXPECT_FALSE(Decode(others[5].payload, f)) << others[5].what;
    ClockEvent k;
    EXPECT_FALSE(Decode(others[6].payload, k)) << others[6].what;
    TurnStateEvent t;
    EXPECT_FALSE(Decode(others[7].payload, t)) << others[7].what;
    LeavePracticeEvent l;
    EXPECT_FALSE(Decode(others[8].payload, l)) << others[8].what;
}

TEST(MatchMessagesTest, RemoteCallArgumentsMustMatchTheirCallExactly) {
    UpdateAimCall aim{AimPhase::kMoved, 3, {1.0f, 2.0f}, {-3.0f, 4.5f}};
    UpdateAimCall aimBack;
    // An aim travels as four values in order: the phase as an integer, the cap, and two vectors.
    ASSERT_TRUE(Decode(Arguments(aim), aimBack));
    EXPECT_EQ(aimBack, aim);
    CastSpellCall spell{4, {0.5f, -1.0f}, "2#3$2#4", 2};
    CastSpellCall spellBack;
    ASSERT_TRUE(Decode(Arguments(spell), spellBack));
    EXPECT_EQ(spellBack, spell);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<RoomValue> args;
    };
    // Count and kinds must both fit, with no conversion: 0.0 is not taken for an integer, nor a
    // text for a vector. Each row strays in one respect from the accepted list of two integers and
    // two vectors.
    const Case aims[] = {
        {"no arguments", {}},
        {"one missing", {RoomValue(1), RoomValue(0), RoomValue(Vec2{})}},
        {"one too many", {RoomValue(1), RoomValue(0), RoomValue(Vec2{}), RoomValue(Vec2{}), RoomValue(0)}},
        {"a float for the cap", {RoomValue(1), RoomValue(0.0f), RoomValue(Vec2{}), RoomValue(Vec2{})}},
        {"a text for a vector", {RoomValue(1), RoomValue(0), RoomValue("(0, 0)"), RoomValue(Vec2{})}},
        {"a vector that is not a number",
         {RoomValue(1), RoomValue(0), RoomValue(Vec2{nan, 0}), RoomValue(Vec2{})}},
    };
    for (const Case& c : aims) {
        UpdateAimCall out{7, 7, {}, {}};
        EXPECT_FALSE(Decode(c.args, out)) << c.what;
        EXPECT_EQ(out.cap, 7) << c.what;
    }
    MoveDefenseCall move;
    EXPECT_FALSE(Decode({RoomValue(1)}, move));
    SendExpressionCall emote;
    // The text "3" is not read as the number 3.
    EXPECT_FALSE(Decode({RoomValue("3")}, emote));
    CancelDragDirectionCall cancel;
    EXPECT_TRUE(Decode({RoomValue(2)}, cancel));
    EXPECT_EQ(cancel.cap, 2);
}

}  // namespace
