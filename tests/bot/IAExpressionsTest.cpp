// The bot's emotes: the personality by the bot's name and level, the picks within the level's emotes,
// the human's own emotes making bots chattier, and the goal reaction, on a match on one device.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bot/IAExpressions.h"
#include "core/EventsManager.h"
#include "match/ExpressionPlayer.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "tests/support/MatchFixture.h"

namespace bot_test {
namespace {

// Checks how a bot's emote personality is drawn and how it reacts during a match. The first tests
// work on bare IAExpressions objects, because SetIAExpressionsType needs no match; Of copies the
// traits into this plain struct and ExpectSame compares two of them. The match tests call Setup
// with the bot's side, may force the traits with Eager, then cast events and run frames, since
// reactions can appear later than their cause. The static player-emote hook reaches the bot
// through Instance, which Setup fills and OnEndMatch clears.
struct Personality {
    bool flags[10];
    float chances[10];
    int32_t maxIdEmote;
    float baseReactionTime;
};

// The initialisers are positional: flags and chances must list the traits in the same order, so
// that one index means one trait in both. Index 0 is the reaction to a player's emote.
Personality Of(const IAExpressions& e) {
    return {{e.emotesOnPlayerEmote, e.emotesMoreThanOnce, e.emotesRandomized, e.emotesOnStartMatch,
             e.emotesOnBeginAttack, e.emotesOnBeginDefense, e.emotesOnEndMatch, e.emotesOnGoal,
             e.emotesOnOponentGoal, e.emotesOnStickHitted},
            {e.chanceOnPlayerEmote, e.chanceMoreThanOnce, e.chanceRandomized, e.chanceOnStartMatch,
             e.chanceOnBeginAttack, e.chanceOnBeginDefense, e.chanceOnEndMatch, e.chanceOnGoal,
             e.chanceOnOponentGoal, e.chanceOnStickHitted},
            e.maxIdEmote,
            e.baseReactionTime};
}

void ExpectSame(const Personality& a, const Personality& b) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.flags[i], b.flags[i]) << i;
        // Exact float comparison on purpose: the same name and level must repeat the very same
        // draws.
        EXPECT_EQ(a.chances[i], b.chances[i]) << i;
    }
    EXPECT_EQ(a.maxIdEmote, b.maxIdEmote);
    EXPECT_EQ(a.baseReactionTime, b.baseReactionTime);
}

TEST(IAExpressionsTest, TheSameNameGivesTheSamePersonalityAndTheLevelSetsTheHighestEmote) {
    IAExpressions a;
    IAExpressions b;
    a.SetIAExpressionsType(4, "Rocco");
    b.SetIAExpressionsType(4, "Rocco");
    ExpectSame(Of(a), Of(b));
    EXPECT_EQ(a.maxIdEmote, 10);

    // Other names differ somewhere among many.
    int differing = 0;
    for (int i = 0; i < 20; ++i) {
        IAExpressions c;
        c.SetIAExpressionsType(4, "Bot" + std::to_string(i));
        const Personality p = Of(c);
        const Personality q = Of(a);
        differing += p.chances[0] != q.chances[0] ? 1 : 0;
    }
    // Leaves room for one name in twenty to land on the same chance by coincidence.
    EXPECT_GE(differing, 19);

    // Pairs of level and highest emote, chosen around the steps: level 3 still has 8 and level 4
    // has 10, level 12 has 14 and level 13 has 16.
    const std::pair<int32_t, int32_t> levels[] = {{1, 8},   {3, 8},   {4, 10}, {7, 12},
                                                  {12, 14}, {13, 16}, {20, 16}};
    for (const auto& [level, max] : levels) {
        IAExpressions e;
        e.SetIAExpressionsType(level, "Rocco");
        EXPECT_EQ(e.maxIdEmote, max) << level;
    }
}

TEST(IAExpressionsTest, ALevelOneBotNeverPicksAnEmoteAboveEight) {
    IAExpressions e;
    e.SetIAExpressionsType(1, "Rocco");
    std::set<int32_t> random;
    for (int i = 0; i < 2000; ++i) {
        random.insert(e.RandomEmote());
        EXPECT_LE(e.GoodEmote(), 8);
        EXPECT_LE(e.BadEmote(), 8);
        // The modulo walks through the emote ids from 0 to TotalNumEmotes - 1.
        EXPECT_LE(e.ReplyTo(i % IAExpressions::TotalNumEmotes), 8);
    }
    EXPECT_EQ(*random.begin(), 0);
    EXPECT_EQ(*random.rbegin(), 7) << "random emotes run from 0 to the highest id less one";

    IAExpressions top;
    top.SetIAExpressionsType(13, "Rocco");
    std::set<int32_t> good;
    for (int i = 0; i < 2000; ++i) good.insert(top.GoodEmote());
    // Level 13 has a highest id of 16, yet the largest good emote drawn is 15.
    EXPECT_EQ(*good.rbegin(), 15);
}

TEST(IAExpressionsTest, AHumanWhoEmotesMoreLowersTheBoundOfTheDraws) {
    // The values fit three points off per emote per match, with a floor of 85. 10 emotes in 2
    // matches give 100 - 15 = 85, while 40 in 1 match stop at 85. Zero matches must give 100, not
    // a division by zero.
    EXPECT_EQ(IAExpressions::DrawBound(0, 0), 100);
    EXPECT_EQ(IAExpressions::DrawBound(10, 2), 85);
    EXPECT_EQ(IAExpressions::DrawBound(3, 2), 96);
    EXPECT_EQ(IAExpressions::DrawBound(40, 1), 85);

    // With the bound at 85 the player-emote trait (a draw below 85) is certain for every name.
    int certain = 0;
    int plain = 0;
    for (int i = 0; i < 40; ++i) {
        IAExpressions e;
        // The counts must be set before SetIAExpressionsType, which makes the draws. 10 and 2 give
        // the bound of 85; f keeps its default counts for comparison.
        e.playerEmoteCount = 10;
        e.playerMatchCount = 2;
        e.SetIAExpressionsType(5, "Bot" + std::to_string(i));
        certain += e.emotesOnPlayerEmote ? 1 : 0;
        IAExpressions f;
        f.SetIAExpressionsType(5, "Bot" + std::to_string(i));
        plain += f.emotesOnPlayerEmote ? 1 : 0;
    }
    EXPECT_EQ(certain, 40);
    EXPECT_LT(plain, 40);
}

class IAExpressionsMatchTest : public testing_support::MatchTest {
  protected:
    // A bot whose every reaction is certain.
    static void Eager(IAExpressions& e) {
        // Call this after Setup, which draws the traits anew and would overwrite these values.
        e.emotesOnGoal = e.emotesOnOponentGoal = e.emotesOnPlayerEmote = true;
        e.chanceOnGoal = e.chanceOnOponentGoal = e.chanceOnPlayerEmote = 1.0f;
        e.emotesOnEndMatch = true;
        e.chanceOnEndMatch = 1.0f;
        // Repeats and random emotes are switched off so that they cannot add to the number of
        // emotes shown.
        e.emotesMoreThanOnce = e.emotesRandomized = false;
    }
};

TEST_F(IAExpressionsMatchTest, TheSecondBotMatchCountsTheHumansEmotesOfTheFirst) {
    PrepareMatch(1, true);
    IAExpressions e;
    e.Setup(Side(2));
    EXPECT_EQ(IAExpressions::Instance(), &e);
    for (int i = 0; i < 10; ++i) IAExpressions::OnPlayerExpression(i % 8);
    e.OnEndMatch(true);
    EXPECT_EQ(IAExpressions::Instance(), nullptr);
    // The count below stays at 10 because no instance is registered now.
    IAExpressions::OnPlayerExpression(3);
    EXPECT_EQ(e.playerEmoteCount, 10) << "outside a bot match the hooks do nothing";
    // The emote count survives the second Setup while the match count rises to 2, so the bound is
    // DrawBound(10, 2) = 85 and the trait is certain.
    e.Setup(Side(2));
    EXPECT_EQ(e.playerMatchCount, 2);
    EXPECT_TRUE(e.emotesOnPlayerEmote);
}

TEST_F(IAExpressionsMatchTest, GoalsInTheFirstTurnGetNoReactionAndLaterOnesDo) {
    PrepareMatch(1, true);
    director->vsIA = true;
    IAExpressions e;
    e.Setup(Side(2));
    Eager(e);
    // Lets any emote from the start of the match pass before the baseline is taken.
    Frames(10 * 30);
    const size_t before = e.shown().size();
    director->numberCurrentTurn = 1;
    EventsManager::CastDoGoal(true);
    EventsManager::CastDoGoal(false);
    // Waits as long as for the later goal, so a delayed reaction would show up here too.
    Frames(6 * 30);
    EXPECT_EQ(e.shown().size(), before);
    director->numberCurrentTurn = 2;
    EventsManager::CastDoGoal(true);
    Frames(6 * 30);
    ASSERT_EQ(e.shown().size(), before + 1);
    // The human scored: a bad emote.
    const std::set<int32_t> bad(IAExpressions::BadEmotes.begin(), IAExpressions::BadEmotes.end());
    EXPECT_TRUE(bad.count(e.shown().back()));
}

TEST_F(IAExpressionsMatchTest, TheEndOfMatchReactionStillShowsAfterThePartIsGone) {
    auto* bubble =
        engine::GameObject::Create("ExpressionPlayer2", hud->gameObject())->AddComponent<ExpressionPlayer>();
    // The HUD's bubble outlives the bot part, so the emote can still be read after e is destroyed.
    hud->expressionPlayer2 = bubble;
    PrepareMatch(1, true);
    auto e = std::make_unique<IAExpressions>();
    e->Setup(Side(2));
    Eager(*e);
    e->emotesOnStartMatch = false;
    Frames(10 * 30);
    // Wipes an earlier emote, so that it cannot pass for the end-of-match reaction.
    bubble->idShown = -1;
    e->OnEndMatch(true);
    // Destroyed before any frame runs: the pending reaction must not depend on the object that
    // started it.
    e.reset();
    Frames(6 * 30);
    const std::set<int32_t> bad(IAExpressions::BadEmotes.begin(), IAExpressions::BadEmotes.end());
    EXPECT_TRUE(bad.count(bubble->idShown)) << bubble->idShown;
}

}  // namespace
}  // namespace bot_test
