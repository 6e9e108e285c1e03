/*
 * Tests the decoding, the rule parser and the lookups of the game data without any server or saved
 * state. Some tests read the shipped tables, while others fill a few rows by hand so that the
 * expected index or level can be worked out from the test alone. They fix the edge results that
 * callers depend on, such as what a lookup returns for an unknown id, an empty list or a level
 * beyond the last.
 */
#include "core/GameInfoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/ShippedData.h"

using Cards = GameInfoManager::Cards;
using Location = GameInfoManager::Location;
using Rarity = Structs::CardRarity;
using core_testing::ShippedDataTest;

TEST_F(ShippedDataTest, DecodesEveryTableOfTheShippedData) {
    ASSERT_EQ(data.listCards.size(), 41u);
    EXPECT_EQ(data.listCards[29].cardName, "Espejo");
    EXPECT_EQ(data.listCards[29].cardType, Structs::CardType::Spell);
    EXPECT_EQ(data.listCardCharacters.size(), 34u);
    EXPECT_EQ(data.listCardSpells.size(), 10u);
    EXPECT_GE(data.listStadiums.size(), 5u);
    EXPECT_GT(data.gameplayStat.maxRangeShoot, data.gameplayStat.minRangeShoot);
    EXPECT_EQ(data.economyStat.maxLevelCards, 13);
    EXPECT_FALSE(data.listCareer.empty());
    // The fixed draw rules are in force after the load.
    ASSERT_EQ(data.listCards[5].rules.size(), 10u);
    EXPECT_EQ(data.listCards[5].rules[0].card, Cards::Gordon);
    EXPECT_EQ(data.listCards[5].rules[0].location, Location::Hand);
    EXPECT_FLOAT_EQ(data.listCards[5].rules[0].percent, 0.85f);
}

TEST(GameInfoManagerDecode, AbsentKeysKeepTablesAndUnknownKeysAreIgnored) {
    GameInfoManager data;
    ASSERT_TRUE(data.DecodeTables(core_testing::ShippedInfoText()).Ok());
    const size_t cards = data.listCards.size();
    const int32_t goals = data.gameplayStat.goals;

    // Decodes over the tables already filled: maxCups changes, while goals in the same object and
    // the whole card list stay as they were.
    ASSERT_TRUE(
        data.DecodeTables(R"({"gameplayStat": {"maxCups": 77, "noSuchField": 1}, "noSuchTable": []})").Ok());
    EXPECT_EQ(data.gameplayStat.maxCups, 77);
    EXPECT_EQ(data.gameplayStat.goals, goals);
    EXPECT_EQ(data.listCards.size(), cards);

    EXPECT_FALSE(data.DecodeTables("not json").Ok());
    // Valid JSON, but an array at the top instead of an object with the tables as keys.
    EXPECT_FALSE(data.DecodeTables("[1, 2]").Ok());
}

TEST(GameInfoManagerDecode, SpeedNormalRunIsSquaredOncePerDecode) {
    GameInfoManager data;
    std::string json = core_testing::ShippedInfoText();
    ASSERT_TRUE(data.DecodeTables(json).Ok());
    // DecodeTables alone leaves the authored value, which makes it the reference for the squared
    // one. Each LoadCardStats decodes the text again before squaring, so the second load doesn't
    // reach the fourth power.
    const float authored = data.listCardCharacters[3].speedNormalRun;
    ASSERT_TRUE(data.LoadCardStats(json).Ok());
    EXPECT_FLOAT_EQ(data.listCardCharacters[3].speedNormalRun, authored * authored);
    ASSERT_TRUE(data.LoadCardStats(json).Ok());
    EXPECT_FLOAT_EQ(data.listCardCharacters[3].speedNormalRun, authored * authored);
}

TEST(GameInfoManagerDecode, LoadFailsWhenACardOfTheFixedRulesIsMissing) {
    GameInfoManager data;
    // Cards 0 and 5 are there, but others that the fixed rules need, such as 11 and 16, aren't.
    // The load has to report this as a failure.
    EXPECT_FALSE(data.LoadCardStats(R"({"listCards": [{"idCard": 0}, {"idCard": 5}]})").Ok());
}

TEST(CardStatsRules, ParsesRuleTextsAndSkipsMalformedRules) {
    struct Case {
        const char* text;
        std::vector<GameInfoManager::CardStats::Rule> expected;
    };
    // A rule is three parts split by colons, and rules are split by commas, with blanks around
    // each part ignored. A bad rule is dropped alone: after "Nobody:Hand:0.5" the Chip rule still
    // counts. The number must use up its whole part, so "1.5x" is refused while "1e-1" and "+.5"
    // are read as 0.1 and 0.5. Empty pieces between commas give no rule.
    const std::vector<Case> cases = {
        {"Gordon:Hand:0.85, Gordon:Field:0.75",
         {{Cards::Gordon, Location::Hand, 0.85f}, {Cards::Gordon, Location::Field, 0.75f}}},
        {"  Nancy : Any : 0.6 ", {{Cards::Nancy, Location::Any, 0.6f}}},
        {"Gordon:Hand", {}},                                                        // two parts
        {"Gordon:Hand:0.5:1", {}},                                                  // four parts
        {"Nobody:Hand:0.5, Chip:Field:1", {{Cards::Chip, Location::Field, 1.0f}}},  // unknown card
        {"Chip:Pocket:0.5", {}},                                                    // unknown location
        {"Chip:Hand:abc, Chip:Hand:1.5x, Chip:Hand:", {}},                          // not numbers
        {"Chip:Hand:1e-1, Chip:Hand:+.5",
         {{Cards::Chip, Location::Hand, 0.1f}, {Cards::Chip, Location::Hand, 0.5f}}},
        {",,Vitki:Hand:0.7,", {{Cards::Vitki, Location::Hand, 0.7f}}},
    };
    for (const Case& c : cases) {
        GameInfoManager::CardStats card;
        card.stringProbabilities = c.text;
        card.ParseProbabilities();
        // Stops on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(card.rules.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(card.rules[i].card, c.expected[i].card) << c.text;
            EXPECT_EQ(card.rules[i].location, c.expected[i].location) << c.text;
            EXPECT_FLOAT_EQ(card.rules[i].percent, c.expected[i].percent) << c.text;
        }
    }
}

TEST(CardStatsRules, EmptyTextKeepsTheRulesAndCloneDropsThem) {
    GameInfoManager::CardStats card;
    card.idCard = 9;
    card.cardName = "Nancy";
    card.stringProbabilities = "Nancy:Any:0.6";
    card.ParseProbabilities();
    card.stringProbabilities.clear();
    // Parsing an empty text returns without clearing, so the rule from the first parse remains.
    // This is why rules set by other means survive a card with no text of its own.
    card.ParseProbabilities();
    EXPECT_EQ(card.rules.size(), 1u);
    // A clone carries the plain fields but starts without rules; whoever needs them on the copy
    // has to fill them again.
    GameInfoManager::CardStats copy = card.Clone();
    EXPECT_EQ(copy.idCard, 9);
    EXPECT_EQ(copy.cardName, "Nancy");
    EXPECT_TRUE(copy.rules.empty());
}

class LevelScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each rarity has a first level on the common scale of 13, and its own level 1 stands
        // there. These numbers are the fixture's own and needn't match the shipped ones.
        data.economyStat.maxLevelCards = 13;
        data.economyStat.levelRare = 3;
        data.economyStat.levelEpic = 6;
        data.economyStat.levelLegendary = 9;
    }
    GameInfoManager data;
};

TEST_F(LevelScaleTest, ConvertsBetweenOwnAndCommonScales) {
    struct Case {
        Rarity rarity;
        int32_t maxOwn, own, common;
    };
    // The own maximum is 13 - first + 1, so Epic with first level 6 has 8 levels. An own level
    // maps to own + first - 1: Epic 2 becomes 2 + 6 - 1 = 7, and the way back gives 2 again.
    for (const Case& c : std::vector<Case>{{Rarity::Common, 13, 7, 7},
                                           {Rarity::Rare, 11, 1, 3},
                                           {Rarity::Epic, 8, 2, 7},
                                           {Rarity::Legendary, 5, 5, 13}}) {
        EXPECT_EQ(data.GetMaxLevelByRarity(c.rarity), c.maxOwn);
        EXPECT_EQ(data.GetLevelByRarity(c.rarity, c.own), c.common);
        EXPECT_EQ(data.GetLevelFromCommonByRarity(c.rarity, c.common), c.own);
    }
    // Clamped to 1..13 whatever the data says.
    EXPECT_EQ(data.GetLevelFromCommonByRarity(Rarity::Legendary, 7), 1);
    EXPECT_EQ(data.GetLevelFromCommonByRarity(Rarity::Common, 20), 13);
    EXPECT_EQ(data.GetLevelFromCommonByRarity(Rarity::Common, -3), 1);
}

TEST_F(ShippedDataTest, SkillLevelsComeFromTheAbilityAndUpgradeSteps) {
    // Chip (Common): ability at levels 1, 5 and 9.
    EXPECT_EQ(data.GetLevelForCharacterSkill(1, 1), 1);
    EXPECT_EQ(data.GetLevelForCharacterSkill(1, 2), 5);
    EXPECT_EQ(data.GetLevelForCharacterSkill(1, 3), 9);
    // There is no fourth ability level; a level that isn't found gives 1, the same answer as for
    // an unknown character. The result alone can't tell "from the start" from "not found".
    EXPECT_EQ(data.GetLevelForCharacterSkill(1, 4), 1);
    EXPECT_EQ(data.GetLevelForCharacterSkill(0, 1), 1);   // the generic cap has no ability
    EXPECT_EQ(data.GetLevelForCharacterSkill(99, 1), 1);  // unknown character
    for (size_t spell = 0; spell < data.listCardSpells.size(); ++spell) {
        EXPECT_EQ(data.GetLevelForSpellSkill(static_cast<int32_t>(spell), 1), 1);
    }
    EXPECT_EQ(data.GetLevelForSpellSkill(0, 2), 5);  // BebidaEnergetica (Common) upgrades at 5
    // No step for level 3 is found on this spell, so the fallback of 1 comes back.
    EXPECT_EQ(data.GetLevelForSpellSkill(0, 3), 1);

    // Level 6 falls between the steps at 5 and 9, so the step reached last, ability level 2, is in
    // force.
    auto step = data.GetCharacterProgression(1, 6);
    EXPECT_EQ(step.type, Structs::ProgressCharType::Ability);
    EXPECT_EQ(step.abilityLevel, 2);
    EXPECT_EQ(data.GetCharacterProgression(0, 13).type, Structs::ProgressCharType::None);
}

TEST(GameInfoManagerLookups, CareerLevelCupsAndCardIdLookups) {
    GameInfoManager data;
    using Career = GameInfoManager::Career;
    // The fields are id, level and exp. Two steps share level 2, so the lookups have to compare
    // exp within a level.
    data.listCareer = {Career{1, 1, 10}, Career{2, 2, 0}, Career{3, 2, 50}};
    EXPECT_EQ(data.GetRewardCareerNext(1, 0), 0);
    // The step at exactly this level and exp counts as reached, so the answer is the one after it,
    // index 1.
    EXPECT_EQ(data.GetRewardCareerNext(1, 10), 1);
    EXPECT_EQ(data.GetRewardCareerNext(2, 20), 2);
    EXPECT_EQ(data.GetRewardCareerNext(9, 999), 2);  // beyond the last step: the last index
    // This variant doesn't stop at the last index: past the end it returns the list's size, 3,
    // which must not be used as an index unchecked.
    EXPECT_EQ(data.GetRewardCareerNextIncludeLevel(9, 999), 3);
    ASSERT_NE(data.GetCareerByLevelExp(2, 50), nullptr);
    EXPECT_EQ(data.GetCareerByLevelExp(2, 50)->idCareer, 3);
    // Level and exp have to match exactly; one exp less finds nothing.
    EXPECT_EQ(data.GetCareerByLevelExp(2, 49), nullptr);
    data.listCareer = {Career{1, 5, 0}};
    EXPECT_EQ(data.GetRewardCareerNext(1, 0), 0);
    data.listCareer.clear();
    // An empty career has no index to give, so callers must handle -1.
    EXPECT_EQ(data.GetRewardCareerNext(1, 0), -1);

    data.economyStat.levelCups = {{3, 0, 100, 10, 20, 30}};
    EXPECT_EQ(data.GetLevelCups(3, 100).harder_cups, 20);
    auto none = data.GetLevelCups(4, 0);
    // An unknown level gives a record of zeros instead of an error.
    EXPECT_EQ(none.min_cups + none.harder_cups + none.max_cups, 0);

    auto card = [](int32_t id, const char* name, Structs::CardType type, int32_t idType) {
        GameInfoManager::CardStats c;
        c.idCard = id;
        c.cardName = name;
        c.cardType = type;
        c.idType = idType;
        return c;
    };
    // Type id 7 is shared by two characters and a spell, so each lookup has to filter by card type
    // as well. The character lookup returns 3, the later of its two matches, and the spell lookup
    // passes over both and returns 2.
    data.listCards = {
        card(0, "Basic", Structs::CardType::Character, 0), card(1, "A", Structs::CardType::Character, 7),
        card(2, "B", Structs::CardType::Spell, 7), card(3, "C", Structs::CardType::Character, 7)};
    EXPECT_EQ(data.GetIdCardFromIdCharacter(7), 3);  // the last one
    EXPECT_EQ(data.GetIdCardFromIdSpell(7), 2);
    // For a spell without a card the answer is 0, which is also the id of a real card, so callers
    // have to treat 0 as not found.
    EXPECT_EQ(data.GetIdCardFromIdSpell(8), 0);
    EXPECT_EQ(data.GetCardByID(Cards::Tamsin)->cardName, "B");
    // The list holds only ids 0 to 3, so the result is null and has to be tested before use.
    EXPECT_EQ(data.GetCardByID(40), nullptr);
}

TEST_F(ShippedDataTest, CardsByRarityLeaveOutCardZeroAndLockedStadiums) {
    for (int32_t id : data.GetCardsIdsByRarity(Rarity::Common, 0)) {
        EXPECT_GT(id, 0);
        EXPECT_EQ(data.listCards[static_cast<size_t>(id)].idStadiums, 0);
    }
    // Stadium 1 has no Legendary card yet, which fits the data check demanding every rarity only
    // from stadium 2 on.
    EXPECT_TRUE(data.GetCardsIdsByRarity(Rarity::Legendary, 1).empty());
    EXPECT_FALSE(data.GetCardsIdsByRarity(Rarity::Legendary, 5).empty());
}

TEST(GameInfoManagerRecords, ClonesAreLevelledWithoutTouchingTheRow) {
    GameInfoManager::CardCharacterStats row;
    row.force = 100;
    row.progression.push_back({2, Structs::ProgressCharType::Stat});
    auto a = row.Clone();
    auto b = row.Clone();
    a.force = 150;
    // Subtracts the stats of b from a in place: 150 - 100 = 50. Neither b nor the row changes, and
    // the progression keeps its length.
    a.SetDiferenceStats(b);
    EXPECT_FLOAT_EQ(a.force, 50);
    EXPECT_FLOAT_EQ(row.force, 100);
    EXPECT_FLOAT_EQ(b.force, 100);
    EXPECT_EQ(a.progression.size(), row.progression.size());

    GameInfoManager::CardSpellStats spell;
    spell.amountUpgrades = 2;
    spell.turns = 4;
    // The count of upgrades belongs to one copy, so a clone starts at 0 even when its source has
    // 2, while turns is carried over.
    EXPECT_EQ(spell.Clone().amountUpgrades, 0);
    EXPECT_EQ(spell.Clone().turns, 4);
}
