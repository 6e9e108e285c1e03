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
    const std::string number = "-1." + std::string(kMaxNumberText - 3, '0');
    s.bDt = {number, number};
    for (int32_t side = 1; side <= 2; ++side) {
        for (int32_t i = 0; i < kMaxCapsPerSide; ++i) {
            ElementData e;
            e.idP = side;
            e.idE = i;
            e.pX = e.pY = e.stmTrn = number;
            e.pHolX = e.pHolY = number;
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
    s.chk = s.CalculateChecksum().value_or(0.0f);
    ASSERT_EQ(Implausible(s, SnapshotRules{}), std::nullopt);
    const std::string json = s.ToJson();
    EXPECT_LT(json.size(), kMaxSnapshotBytes);
    EXPECT_LT(Encode(TurnStateEvent{json}).size(), platform::FrameAssembler::kDefaultMaxFrameBytes / 8);
    // One more of anything is refused.
    DataGameFromNet more = s;
    more.lSp.push_back(more.lSp.back());
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
    more = s;
    more.lElem.back().lAlt.push_back({1, 1});
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
    more = s;
    more.lElem.back().pX = number + "0";
    EXPECT_NE(Implausible(more, SnapshotRules{}), std::nullopt);
}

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

}  // namespace
