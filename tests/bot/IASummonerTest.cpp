// The bot's card play in a bot match: which hand cards it may play, what a failed or unaffordable attempt
// leaves, the deck's rotation, the cap a character goes onto and the spells it casts through the drop zone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bot/IASummoner.h"
#include "cards/SpellBase.h"
#include "match/GameDirector.h"
#include "pitch/CapStamina.h"
#include "tests/bot/BotMatch.h"

namespace bot_test {
namespace {

class IASummonerTest : public BotMatch {
  protected:
    // A bot match against a human of 800 cups, so the bot never declines an attempt.
    void Start(const std::vector<int32_t>& cards) {
        StartBotMatch(800);
        bot->listDeck.clear();
        for (int32_t id : cards) bot->listDeck.emplace_back(id, 1);
        Side(2)->currentElixir(10.0f);
    }
    IASummoner& summoner() { return bot->iaSummoner; }
    std::vector<int32_t> Deck() const {
        std::vector<int32_t> ids;
        for (const CardDeck& c : bot->listDeck) ids.push_back(c.ID);
        return ids;
    }
    std::vector<SpellBase*> BotSpells() const {
        return Side(2)->gameObject()->GetComponentsInChildren<SpellBase>();
    }
    static void Tire(CapController* cap) {
        cap->capStamina->UseStamina(10.0f, Structs::StaminaUseType::Shoot);
    }
};

TEST_F(IASummonerTest, EachHandCardHasItsConditions) {
    struct Case {
        const char* name;
        int32_t card;
        std::function<void()> before;
        bool playable;
    };
    auto forceIA = [this](float goalProb) {
        return [this, goalProb] {
            GameDirector::Current()->matchOpponentType = Structs::MatchOpponentType::ForceIA;
            bot->goalProb = goalProb;
        };
    };
    // Cards: 1 character 1, 2 character 2, 6 energy drink (spell 0), 7 yellow card (spell 1), 8 ovation
    // (spell 2), 12 mud (spell 3), 24 vuvuzelas (spell 8).
    const Case cases[] = {
        {"the ovation", 8, nullptr, true},
        {"the ovation, ForceIA with goal chance 0", 8, forceIA(0.0f), false},
        {"the vuvuzelas, ForceIA with goal chance 0", 24, forceIA(0.0f), false},
        {"the vuvuzelas, ForceIA with goal chance 0.5", 24, forceIA(0.5f), true},
        {"mud", 12, nullptr, false},
        {"the energy drink with no bot character", 6, nullptr, false},
        {"the energy drink with a rested bot character", 6, [this] { Cap(2, 1)->SummonCharacter(2, 1); },
         false},
        {"the energy drink with a tired bot character", 6,
         [this] {
             Cap(2, 1)->SummonCharacter(2, 1);
             Tire(Cap(2, 1));
         },
         true},
        {"the energy drink with a tired chicken", 6,
         [this] {
             Cap(2, 1)->SummonCharacter(21, 1);
             Tire(Cap(2, 1));
         },
         false},
        {"the yellow card with no human character", 7, nullptr, false},
        {"the yellow card with a human character", 7, [this] { Cap(1, 4)->SummonCharacter(2, 1); }, true},
        {"the yellow card with a human chicken", 7, [this] { Cap(1, 4)->SummonCharacter(26, 1); }, false},
        {"character 1", 1, nullptr, true},
        {"character 1 on the first turn after a goal", 1,
         [] { GameDirector::Current()->nextFirstTurnAfterGoal = true; }, false},
        {"character 2 on the first turn after a goal", 2,
         [] { GameDirector::Current()->nextFirstTurnAfterGoal = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Start({c.card, c.card, c.card, c.card, 2, 2, 2, 2});
        if (c.before) c.before();
        EXPECT_EQ(summoner().CheckCardConditions(0), c.playable);
        EXPECT_EQ(summoner().SelectCard() >= 0, c.playable);
    }
}

TEST_F(IASummonerTest, AnAttemptWithNothingPlayableLeavesDeckElixirAndPitchAsTheyWere) {
    Start({6, 6, 6, 6, 2, 3, 4, 5});
    Cap(2, 0)->SummonCharacter(2, 1);
    EXPECT_FALSE(summoner().SummonCard());
    EXPECT_EQ(Deck(), (std::vector<int32_t>{6, 6, 6, 6, 2, 3, 4, 5}));
    EXPECT_EQ(Side(2)->currentElixir(), 10.0f);
    EXPECT_TRUE(BotSpells().empty());
    EXPECT_EQ(summoner().cardIndex, -1);
}

TEST_F(IASummonerTest, AnUnaffordableChoiceStaysChosenAndIsPlayedFirstOnceAffordable) {
    // Card 16 is a Big character (12) costing 6; card 22 costs 2.
    Start({16, 22, 22, 22, 2, 3, 4, 5});
    Layout({{0, 12}, {0, 14}, {0, -1}, {2, 0}, {0, 2.5f}}, {}, {0, 0});
    summoner().cardIndex = 0;
    Side(2)->currentElixir(5.0f);
    EXPECT_FALSE(summoner().SummonCard());
    EXPECT_EQ(summoner().cardIndex, 0);
    EXPECT_EQ(Side(2)->currentElixir(), 5.0f);
    EXPECT_EQ(Deck(), (std::vector<int32_t>{16, 22, 22, 22, 2, 3, 4, 5}));
    // The next turn brings exactly the cost: the same card is played, onto the cap nearest the bot's goal
    // point, and the elixir is spent to the last drop.
    Side(2)->currentElixir(6.0f);
    EXPECT_TRUE(summoner().SummonCard());
    EXPECT_EQ(Cap(2, 1)->characterStats.idCard, 16);
    EXPECT_EQ(Side(2)->currentElixir(), 0.0f);
    EXPECT_EQ(Deck(), (std::vector<int32_t>{2, 22, 22, 22, 3, 4, 5, 16}));
    EXPECT_EQ(summoner().cardIndex, -1);
}

TEST_F(IASummonerTest, TheBotPaysTheCostChangedForTheMatch) {
    Start({16, 22, 22, 22, 2, 3, 4, 5});
    GameDirector::Current()->cardCostOverrides[16] = 3;
    summoner().cardIndex = 0;
    Side(2)->currentElixir(5.0f);
    EXPECT_TRUE(summoner().SummonCard());
    EXPECT_EQ(Side(2)->currentElixir(), 2.0f);
}

TEST_F(IASummonerTest, PlayingAPositionBringsTheNextCardInAndPutsThePlayedCardLast) {
    Start({10, 11, 12, 13, 14, 15, 16, 17});
    bot->listDeck[2].level = 4;
    summoner().UpdateDeck(2);
    EXPECT_EQ(Deck(), (std::vector<int32_t>{10, 11, 14, 13, 15, 16, 17, 12}));
    EXPECT_EQ(bot->listDeck[7].level, 4);
    EXPECT_EQ(summoner().GetCard(8).ID, 2);
    EXPECT_EQ(summoner().GetCard(8).level, 1);
}

TEST_F(IASummonerTest, ACharacterGoesToTheNearestFreeCap) {
    Start({2, 2, 2, 2, 2, 2, 2, 2});
    // From the goal point (0, 13.5): cap 1 at 0.5, cap 0 at 1.5. From the ball at (0, 0): cap 4 behind it
    // at 2.5, cap 2 in front at 1 (counted 3), cap 3 level with it at 2 (counted 6).
    Layout({{0, 12}, {0, 14}, {0, -1}, {2, 0}, {0, 2.5f}}, {}, {0, 0});
    using T = IASummoner::CapType;
    EXPECT_EQ(summoner().SelectIACap(T::NearToGoal), Cap(2, 1));
    EXPECT_EQ(summoner().SelectIACap(T::NearToBall), Cap(2, 4));
    Cap(2, 1)->SummonCharacter(2, 1);
    Cap(2, 4)->SummonCharacter(2, 1);
    EXPECT_EQ(summoner().SelectIACap(T::NearToGoal), Cap(2, 0));
    EXPECT_EQ(summoner().SelectIACap(T::NearToBall), Cap(2, 2));
    for (int32_t i = 0; i < 5; ++i) Cap(2, i)->SummonCharacter(2, 1);
    EXPECT_EQ(summoner().SelectIACap(T::NearToBall), nullptr);
    // With every cap taken the character card is not played and stays chosen.
    summoner().cardIndex = 0;
    EXPECT_FALSE(summoner().SummonCard());
    EXPECT_EQ(summoner().cardIndex, 0);
    EXPECT_EQ(Side(2)->currentElixir(), 10.0f);
}

TEST_F(IASummonerTest, TheEnergyDrinkGoesToTheMostTiredBotCharacterThroughTheDropZone) {
    Start({6, 6, 6, 6, 2, 3, 4, 5});
    Cap(2, 1)->SummonCharacter(2, 1);
    Cap(2, 3)->SummonCharacter(2, 1);
    Tire(Cap(2, 1));
    Tire(Cap(2, 3));
    Tire(Cap(2, 3));
    EXPECT_TRUE(summoner().SummonCard());
    const std::vector<SpellBase*> spells = BotSpells();
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_FALSE(spells[0]->itsMine);
    ASSERT_EQ(spells[0]->listCapsAffected.size(), 1u);
    EXPECT_EQ(spells[0]->listCapsAffected[0].get(), Cap(2, 3));
    EXPECT_EQ(Side(2)->currentElixir(), 8.0f);
    EXPECT_EQ(bot->listDeck[7].ID, 6);
    // No spell list and no message for the bot's cast.
    EXPECT_TRUE(Side(2)->listSpells.empty());
    EXPECT_TRUE(authority.Sent().Spells().empty());
}

}  // namespace
}  // namespace bot_test
