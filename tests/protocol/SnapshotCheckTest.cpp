// What a snapshot may hold: the game data's lists bound the ids, and the largest state that passes
// stays far inside a frame.
#include "protocol/SnapshotCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/FrameAssembler.h"
#include "platform/Json.h"
#include "protocol/MatchMessages.h"
#include "services/realtime/GameControllerPlugin.h"

namespace {

using namespace protocol;

// Default-constructed rules are compared with the lengths of the lists in the shipped Info.json,
// so a list that grows or shrinks without its constant fails here.
TEST(SnapshotCheckTest, TheAuthoritysRulesAreTheShippedGameDatas) {
    std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
    std::stringstream text;
    text << in.rdbuf();
    auto data = platform::ParseJson(text.str());
    ASSERT_TRUE(data) << data.Error();
    const SnapshotRules rules;
    EXPECT_EQ(rules.characters, static_cast<int32_t>(data.Value()["listCardCharacters"].size()));
    EXPECT_EQ(rules.spells, static_cast<int32_t>(data.Value()["listCardSpells"].size()));
    EXPECT_EQ(realtime::GameControllerPlugin::kEmotes,
              static_cast<int32_t>(data.Value()["listEmojis"].size()));
}

TEST(SnapshotCheckTest, TheLargestStateThatCanBeFitsInAFrame) {
    DataGameFromNet s;
    // "-1." takes three characters and zeros fill the rest, so the text is exactly kMaxNumberText
    // long while its value stays a plain -1.
    const std::string number = "-1." + std::string(kMaxNumberText - 3, '0');
    s.bDt = {number, number};
    for (int32_t side = 1; side <= 2; ++side) {
        for (int32_t i = 0; i < kMaxCapsPerSide; ++i) {
            ElementData e;
            e.idP = side;
            e.idE = i;
            e.pX = e.pY = e.stmTrn = number;
            e.pHolX = e.pHolY = number;
            // Ids count from 0, so the highest character id is one below the number of characters.
            e.idCh = SnapshotRules{}.characters - 1;
            e.lvlCh = 13;
            e.force = -999.999f;
            e.cTrn = e.trnLft = kMaxTurns;
            e.amAct = SnapshotRules{}.maxActions;
            for (int32_t a = 1; a <= kMaxAlteredStates; ++a) e.lAlt.push_back({a, kMaxTurns});
            for (int32_t c = 0; c < kMaxCapsPerSide; ++c) e.lExSh.push_back(c);
            s.lElem.push_back(e);
        }
        for (int32_t k = 0; k < kMaxSpellsPerSide; ++k)
            s.lSp.push_back({9, side, kMaxTurns, number, number, 13});
    }
    // The checksum is taken after the lists are filled, because it has to match the state as it is
    // sent.
    s.chk = s.CalculateChecksum().value_or(0.0f);
    // This has to hold before the sizes below mean anything: a state that is refused would say
    // nothing about the largest one that passes.
    ASSERT_EQ(Implausible(s, SnapshotRules{}), std::nullopt);
    const std::string json = s.ToJson();
    EXPECT_LT(json.size(), kMaxSnapshotBytes);
    EXPECT_LT(Encode(TurnStateEvent{json}).size(), platform::FrameAssembler::kDefaultMaxFrameBytes / 8);
    // One more of anything is refused.
    DataGameFromNet more = s;
    // The copied spell is one of side 2, which already has kMaxSpellsPerSide of them. Each of the
    // three changes starts again from s, so they do not add up.
    more.lSp.push_back(more.lSp.back());
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
    more = s;
    more.lElem.back().lAlt.push_back({1, 1});
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
    more = s;
    // Another zero leaves the value at -1; what goes over the limit is the length of the text.
    more.lElem.back().pX = number + "0";
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
}

// Side 1 scores at positive y and side 2 at negative y, so (0, 19.5) is a goal for 1 and none for
// 2. At y 15 the ball is still short of the mouth, x 9 is beside it, and a text that is no number
// or a scorer other than 1 and 2 gives false.
TEST(SnapshotCheckTest, TheBallIsAtAGoalOnlyInOrAtTheMouthOfIt) {
    struct Case {
        const char* x;
        const char* y;
        int32_t scorer;
        bool atGoal;
    } cases[] = {
        {"0", "19.5", 1, true}, {"-3.9", "17.0", 1, true}, {"0", "19.5", 2, false},
        {"0", "-20", 2, true},  {"0", "0", 1, false},      {"0", "15", 1, false},
        {"9", "19", 1, false},  {"x", "19", 1, false},     {"0", "19", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        DataGameFromNet s;
        s.bDt = {c.x, c.y};
        EXPECT_EQ(BallAtGoalOf(s, c.scorer), c.atGoal);
    }
}

TEST(SnapshotCheckTest, TwoEndsOfAShotAgreeExceptOnACapTheOtherDeviceLeavesInAGoal) {
    // The shooter moved its opponent's keeper out of the goal it was pushed into; the other device
    // leaves the keeper there until the next turn state.
    auto state = [](const char* keeperX, const char* keeperY, const char* ballY) {
        DataGameFromNet s;
        s.bDt = {"0", ballY};
        for (int32_t side = 1; side <= 2; ++side) {
            for (int32_t i = 0; i < 2; ++i) {
                ElementData e;
                e.idP = side;
                e.idE = i;
                // Only cap 0 of side 2 takes the given place; the other three caps stand the same
                // in each state, so a difference comes from the keeper or the ball.
                e.pX = side == 2 && i == 0 ? keeperX : "6.4";
                e.pY = side == 2 && i == 0 ? keeperY : (side == 1 ? "-8.8" : "8.8");
                s.lElem.push_back(e);
            }
        }
        return s;
    };
    const DataGameFromNet shooter = state("-5.55104", "12.38549", "7.82242");
    // The exception covers both goals, at y 18.63521 and at y -17.5, but not y 10. The ball has no
    // such exception: 7.8 against 7.82242 is already another pitch.
    struct Case {
        const char* what;
        DataGameFromNet other;
        bool same;
    } cases[] = {
        {"the same pitch", shooter, true},
        {"the keeper behind the goal line", state("0", "18.63521", "7.82242"), true},
        {"the keeper in the mouth of the other goal", state("1", "-17.5", "7.82242"), true},
        {"the keeper elsewhere on the pitch", state("0", "10", "7.82242"), false},
        {"the ball elsewhere", state("-5.55104", "12.38549", "7.8"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SamePitchAfterShot(shooter, c.other), c.same);
    }
    DataGameFromNet fewer = shooter;
    // A cap that is missing from one list is a difference too, even with the remaining caps in the
    // same places.
    fewer.lElem.pop_back();
    EXPECT_FALSE(SamePitchAfterShot(shooter, fewer));
    // The shooter's own caps in a goal count: its device has moved them out already.
    EXPECT_FALSE(SamePitchAfterShot(state("0", "18.63521", "7.82242"), shooter));
}

}  // namespace
