/*
 * Checks which analytics events AnalyticsManager sends for matches, purchases, rewards and
 * tutorial steps, and with which parameters in which order. A test stages values in the shared
 * parameter store, calls the manager, then reads back what the local SDK recorded. Staging has to
 * come before the call, because the events are built from the store as it stands at that moment.
 * The fixture hides the events logged during start-up, so the indexes in the tests count from the
 * first event the test caused.
 */
#include "core/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MatchHooks.h"
#include "tests/core/AnalyticsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public AnalyticsTest {
  protected:
    // The order matters: the service must be ready before events can be checked, and the sample
    // values follow InitParameters so that nothing it writes can replace them. The event count is
    // taken last, which leaves everything logged by the set-up out of Sent().
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartService();
        store->InitParameters();
        // What the profile would have staged.
        store->SetInt(INT_PARAMS::balance_gold, 250);
        store->SetInt(INT_PARAMS::balance_gem, 12);
        store->SetInt(INT_PARAMS::balance_card, 8);
        store->SetInt(INT_PARAMS::balance_trophy, 130);
        store->SetInt(INT_PARAMS::progress_matches, 4);
        store->SetInt(INT_PARAMS::user_level, 3);
        store->SetString(STRING_PARAMS::kickvale_userID, "GUID12345678");
        sentBefore = sdk->Events().size();
    }

    // The events sent by the test itself.
    [[nodiscard]] std::vector<platform::LocalAnalyticsSdk::LoggedEvent> Sent() const {
        // Copies the tail of the SDK's log, so a result held by a test does not grow with later
        // calls. This relies on the log never becoming shorter than sentBefore; otherwise the
        // range would be invalid.
        return {sdk->Events().begin() + static_cast<long>(sentBefore), sdk->Events().end()};
    }
    [[nodiscard]] Strings SentNames() const {
        Strings names;
        for (const auto& e : Sent()) names.push_back(e.name);
        return names;
    }
    // Stages what the mission group reads. League, season and division are texts here, while the
    // end of a season reads an integer parameter also called division. Kit 2 and kitcolor 7 leave
    // as one parameter, "kit=2_7".
    void StageMatch() {
        store->SetString(STRING_PARAMS::missionSand, "Arena2");
        store->SetString(STRING_PARAMS::level_id, "bot");
        store->SetString(STRING_PARAMS::mission_deck, "Pyramid_Chip:1_Tamsin:2");
        store->SetString(STRING_PARAMS::card_goals, "0_1");
        store->SetString(STRING_PARAMS::cards_to_levelup, "2_0");
        store->SetString(STRING_PARAMS::cards_level, "1_1");
        store->SetString(STRING_PARAMS::league, "5");
        store->SetString(STRING_PARAMS::season, "1");
        store->SetString(STRING_PARAMS::division, "0");
        store->SetInt(INT_PARAMS::kit, 2);
        store->SetInt(INT_PARAMS::kitcolor, 7);
    }

    // These texts mirror the values staged in SetUp, so change both together. Order counts because
    // whole vectors are compared. With seven entries here, an event's own parameters start at
    // index 7, which is why tests below read [7] and [8].
    static inline const Strings kDefaultGroup = {"balance_gold=250",
                                                 "balance_gem=12",
                                                 "balance_card=8",
                                                 "balance_trophy=130",
                                                 "progress_matches=4",
                                                 "user_level=3",
                                                 "kickvale_userID=GUID12345678"};
    // Takes head by value, so appending the tail leaves the shared kDefaultGroup untouched.
    static Strings With(Strings head, const Strings& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }

    size_t sentBefore = 0;
};

TEST_F(AnalyticsManagerTest, MatchStartSendsTheDefaultAndMissionGroupsInTheirOrder) {
    StageMatch();
    analytics->MissionStarted();
    ASSERT_EQ(SentNames(), Strings{"level_start"});
    EXPECT_EQ(
        Params(Sent()[0]),
        With(kDefaultGroup,
             {"level_id=bot", "level_name=Arena2", "mission_deck=Pyramid_Chip:1_Tamsin:2", "card_goals=0_1",
              "cards_to_levelup=2_0", "cards_level=1_1", "league=5", "season=1", "division=0", "kit=2_7"}));
    // The mission group copies the stadium into level_name.
    EXPECT_EQ(store->GetString(STRING_PARAMS::level_name), "Arena2");
}

TEST_F(AnalyticsManagerTest, AnEventNeedingAnUnstagedKeyIsDroppedSilently) {
    // Right after start-up nothing has staged league, season or the text division.
    analytics->MissionStarted();
    EXPECT_TRUE(Sent().empty());
    store->SetString(STRING_PARAMS::league, "1");
    store->SetString(STRING_PARAMS::season, "1");
    store->SetString(STRING_PARAMS::division, "0");
    // An empty text counts as staged: the event goes out although these three have no content.
    // What blocks an event is a missing key, not an empty value.
    store->SetString(STRING_PARAMS::card_goals, "");
    store->SetString(STRING_PARAMS::cards_to_levelup, "");
    store->SetString(STRING_PARAMS::cards_level, "");
    analytics->MissionStarted();
    EXPECT_EQ(SentNames(), Strings{"level_start"});
}

TEST_F(AnalyticsManagerTest, MatchEventsOnlyForGameMatches) {
    StageMatch();
    using T = Structs::MatchOpponentType;
    for (T type : {T::Practice, T::ForceFriend, T::Normal, T::ForceIA}) {
        // Replaces the match hook on each round, with the type captured by value, so
        // MissionStarted sees a finished match of that type. Two of the four types must send,
        // giving two level_start events in total.
        core::Match().currentMatch = [type] {
            return std::optional<core::MatchStatus>(
                core::MatchStatus{Structs::GameState::FinishGame, false, type});
        };
        analytics->MissionStarted();
    }
    EXPECT_EQ(SentNames(), (Strings{"level_start", "level_start"}));
}

TEST_F(AnalyticsManagerTest, AWonMatchEndsWithAnEarnEventEvenForNoCoins) {
    StageMatch();
    store->SetInt(INT_PARAMS::productAmount, 0);
    // The first four arguments become success, AttackTurns, DefendTurns and Goals; the fifth
    // appears in neither event. The coins come from productAmount in the store, so the earn event
    // carries value=0.
    analytics->MissionCompleted("1", 5, 4, 2, 1);
    ASSERT_EQ(SentNames(), (Strings{"level_end", "earn_virtual_currency"}));
    EXPECT_EQ(Params(Sent()[0]), With(kDefaultGroup, {"level_id=bot", "level_name=Arena2",
                                                      "mission_deck=Pyramid_Chip:1_Tamsin:2", "success=1",
                                                      "AttackTurns=5", "DefendTurns=4", "Goals=2"}));
    EXPECT_EQ(Params(Sent()[1]),
              With(kDefaultGroup, {"virtual_currency_name=SoftCurrency", "value=0", "source_id=ENDMATCH"}));

    // A lost match adds its level_end and no earn event, so the total goes from two to three.
    analytics->MissionCompleted("0", 3, 3, 0, 2);
    EXPECT_EQ(SentNames(), (Strings{"level_end", "earn_virtual_currency", "level_end"}));
}

TEST_F(AnalyticsManagerTest, PurchasesSpendAndEarnByCostType) {
    store->SetString(STRING_PARAMS::productName, "Chip_Common");
    store->SetInt(INT_PARAMS::productAmount, 3);
    store->SetInt(INT_PARAMS::productCost, 40);
    // Money and Video purchases spend no game currency and so send nothing. Coins are reported as
    // SoftCurrency and Gems as HardCurrency.
    analytics->BuyCard(Structs::ShopCostType::Money);
    analytics->BuyCard(Structs::ShopCostType::Video);
    EXPECT_TRUE(Sent().empty());
    analytics->BuyCard(Structs::ShopCostType::Coins);
    analytics->BuyCard(Structs::ShopCostType::Gems);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Params(Sent()[0]), With(kDefaultGroup, {"virtual_currency_name=SoftCurrency", "value=40",
                                                      "item_name=BUYCARD_Chip_Common_3"}));
    EXPECT_EQ(Params(Sent()[1])[7], "virtual_currency_name=HardCurrency");

    // Buying gold sends two events, first the spend and then the earn. The earned value is
    // productAmount (3), not productCost (40).
    analytics->BuyGold();
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Params(Sent()[2]).back(), "item_name=BUYSOFTCOIN_Chip_Common");
    EXPECT_EQ(Params(Sent()[3]).back(), "source_id=BUYSOFTCOIN_Chip_Common");
    EXPECT_EQ(Params(Sent()[3])[8], "value=3");

    // The kit's name is read from itemName rather than productName, and it shares the BUYCARD_
    // prefix with cards but has no amount at the end.
    store->SetString(STRING_PARAMS::itemName, "kit_4");
    analytics->BuyKit();
    EXPECT_EQ(Params(Sent()[4]).back(), "item_name=BUYCARD_kit_4");
}

TEST_F(AnalyticsManagerTest, CardUpgradeSendsTheLevelUpAndOnlyTheCostsPaid) {
    store->SetInt(INT_PARAMS::nivelCarta, 1);
    store->SetString(STRING_PARAMS::itemName, "Gordon");
    store->SetInt(INT_PARAMS::itemCost, 0);
    store->SetInt(INT_PARAMS::productCost, 0);
    analytics->UpgradeCard();
    ASSERT_EQ(SentNames(), Strings{"level_up"});
    EXPECT_EQ(Params(Sent()[0]), With(kDefaultGroup, {"level=1", "character=Gordon"}));

    // With itemCost at 100 and productCost still 0, one spend event follows the level_up. Both
    // costs at zero, as above, send the level_up alone.
    store->SetInt(INT_PARAMS::itemCost, 100);
    analytics->UpgradeCard();
    EXPECT_EQ(SentNames(), (Strings{"level_up", "level_up", "spend_virtual_currency"}));
    EXPECT_EQ(Params(Sent()[2]).back(), "item_name=UPGRADECARD_Gordon");
}

TEST_F(AnalyticsManagerTest, EndOfLeagueSendsItsRewardsButNotTheCards) {
    store->SetString(STRING_PARAMS::leagueName, "League3");
    store->SetInt(INT_PARAMS::leagueGoals, 14);
    store->SetInt(INT_PARAMS::leagueRank, 2);
    // The 0 produces no earn event, unlike the coins of a won match, and the 5 is sent as
    // HardCurrency. The third argument gets no earn event either. The result "14_2" joins the
    // staged goals and rank.
    analytics->EndLeague(0, 5, 2);
    ASSERT_EQ(SentNames(), (Strings{"end_league", "earn_virtual_currency"}));
    EXPECT_EQ(Params(Sent()[0]), With(kDefaultGroup, {"league_name=League3", "league_result=14_2"}));
    EXPECT_EQ(Params(Sent()[1]),
              With(kDefaultGroup, {"virtual_currency_name=HardCurrency", "value=5", "source_id=ENDLEAGUE"}));
}

TEST_F(AnalyticsManagerTest, ChestOpeningSendsTheSpendAndTheCurrenciesFoundBeforeItsOwnEvent) {
    store->SetString(STRING_PARAMS::tipoCofre, "Gold");
    store->SetInt(INT_PARAMS::productCost, 30);
    // Stands in for the opened chest's contents. The four cards produce no event, while the 120
    // coins and 2 gems each give an earn event in list order.
    AnalyticsManager::hooks().currentChestRewards = [] {
        using R = Structs::RewardType;
        return std::vector<AnalyticsManager::ChestReward>{{R::Card, 4}, {R::Coins, 120}, {R::Gems, 2}};
    };
    analytics->OpenChest(true);
    ASSERT_EQ(SentNames(), (Strings{"spend_virtual_currency", "earn_virtual_currency",
                                    "earn_virtual_currency", "open_chest"}));
    EXPECT_EQ(Params(Sent()[0]).back(), "item_name=OPENCHEST_Gold");
    EXPECT_EQ(Params(Sent()[1])[8], "value=120");
    EXPECT_EQ(Params(Sent()[1]).back(), "source_id=CHEST_Gold");
    EXPECT_EQ(Params(Sent()[2])[7], "virtual_currency_name=HardCurrency");
    EXPECT_EQ(Params(Sent()[3]), With(kDefaultGroup, {"chest_name=Gold"}));
}

TEST_F(AnalyticsManagerTest, SmallEventsCarryTheirOwnParameters) {
    store->SetString(STRING_PARAMS::offers_ids, "7,9,");
    store->SetString(STRING_PARAMS::stadium_id, "Stadium_2");
    store->SetString(STRING_PARAMS::id_club, "31");
    store->SetString(STRING_PARAMS::customADName, "cardShop");
    // This is the integer division, which EndSeason sends as season_name=2.
    store->SetInt(INT_PARAMS::division, 2);
    analytics->OffersShown();
    analytics->StadiumChanged();
    analytics->JoinClub();
    analytics->AdView(-1);
    analytics->EndSeason();
    analytics->SocialAction("login");
    ASSERT_EQ(SentNames(), (Strings{"offers_shown", "stadium_changed", "join_group", "ad_view", "end_season",
                                    "social_action"}));
    // The whole list is compared here because offers_shown goes out without the default group.
    EXPECT_EQ(Params(Sent()[0]), Strings{"offers_ids=7,9,"});
    EXPECT_EQ(Params(Sent()[1]).back(), "stadium_id=Stadium_2");
    EXPECT_EQ(Params(Sent()[2]).back(), "group_id=31");
    EXPECT_EQ(Params(Sent()[3]),
              With(kDefaultGroup, {"ad_type=REWARDED", "ad_name=cardShop", "ad_state=-1"}));
    EXPECT_EQ(Params(Sent()[4]).back(), "season_name=2");
    EXPECT_EQ(Params(Sent()[5]).back(), "social_action_id=login");
}

// Moving from step 10 to 12 sends 11 and 12, both with the try count 3 as result. The count then
// returns to 1, and the new step is kept in the game manager and the preferences. A second call
// finds no step left to send.
TEST_F(AnalyticsManagerTest, LandmarksSendEachMissingStepOnceWithOneResult) {
    gm->ftueStep = 10;
    store->SetFtueStep(Step::AbrirConversacion_3);  // 12
    store->SetInt(INT_PARAMS::playTrys, 3);
    analytics->FtueLandmark();
    ASSERT_EQ(SentNames(), (Strings{"ftue_landmark", "ftue_landmark"}));
    EXPECT_EQ(Params(Sent()[0]), (Strings{"step_number=11", "ftue_result=3"}));
    EXPECT_EQ(Params(Sent()[1]), (Strings{"step_number=12", "ftue_result=3"}));
    EXPECT_EQ(gm->ftueStep, 12);
    EXPECT_EQ(prefs->GetInt("FTUE_STEP"), 12);
    EXPECT_EQ(store->GetInt(INT_PARAMS::playTrys), 1);

    analytics->FtueLandmark();
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(AnalyticsManagerTest, TheLastLandmarkAddsTheTutorialCompleteEvent) {
    gm->ftueStep = 47;
    store->SetFtueStep(Step::TocaDailyReward);
    // A staged result text is sent in place of the try count, and is emptied afterwards so that it
    // cannot reach a later landmark.
    store->SetString(STRING_PARAMS::ftue_result, "gana");
    analytics->FtueLandmark();
    ASSERT_EQ(SentNames(), (Strings{"ftue_landmark", "tutorial_complete"}));
    EXPECT_EQ(Params(Sent()[0]), (Strings{"step_number=48", "ftue_result=gana"}));
    EXPECT_TRUE(Sent()[1].parameters.empty());
    EXPECT_EQ(store->GetString(STRING_PARAMS::ftue_result), "");
}

// Starting at 40, steps 41 to 48 make eight events: seven with result 1 and the last with "gana".
// No tutorial_complete is added, unlike when FtueLandmark reaches step 48. Repeating the call at
// step 48 sends nothing.
TEST_F(AnalyticsManagerTest, ForcedFinishSendsTheRemainingStepsAndStoresOnlyTheLast) {
    gm->ftueStep = 40;
    analytics->ForceFinishFtue();
    ASSERT_EQ(Sent().size(), 8u);
    EXPECT_EQ(Params(Sent()[0]), (Strings{"step_number=41", "ftue_result=1"}));
    EXPECT_EQ(Params(Sent()[6]), (Strings{"step_number=47", "ftue_result=1"}));
    EXPECT_EQ(Params(Sent()[7]), (Strings{"step_number=48", "ftue_result=gana"}));
    EXPECT_EQ(gm->ftueStep, 48);
    EXPECT_EQ(prefs->GetInt("FTUE_STEP"), 48);

    analytics->ForceFinishFtue();
    EXPECT_EQ(Sent().size(), 8u);
}

}  // namespace
