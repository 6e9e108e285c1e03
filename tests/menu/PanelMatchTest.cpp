// The match tab's chain in a headless menu: the return from a match with a chest pending (the arrival and
// the credited coins and gems), the practice return, the offer rotation and its conditions, the end of a
// league's result, the Silver chest's upgrade offer, and the Play button under maintenance.
#include <gtest/gtest.h>

#include "core/EventsManager.h"
#include "engine/Log.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "leagues/PanelNewStadium.h"
#include "rewards/ChestSlot.h"
#include "shop/OffersManager.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "tests/support/MatchTabFixture.h"
#include "ui/UISpriteMOD.h"

namespace match_tab_test {
namespace {

using Kind = Structs::ResourcesAnimated;
using Opponent = Structs::MatchOpponentType;
using Finish = Structs::FinishLeague;

class PanelMatchTest : public MatchTabTest {
  protected:
    // The offer popups and the league-rise popup, present on the tab.
    void AddPopups() {
        engine::GameObject* popups = engine::GameObject::Create("Popups", tab->gameObject());
        tab->panelPopupOffer = popups->AddComponent<PanelPopupOffer>();
        tab->panelPopupOfferMultiple = popups->AddComponent<PanelPopupOfferMultiple>();
        tab->panelPopupDailyOffer = popups->AddComponent<PanelPopupDailyOffer>();
        tab->panelChangeLeaguePositions = popups->AddComponent<PanelChangeLeaguePositions>();
    }
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30.0) Frame();
    }
    void AddOffer(Structs::OfferType type, Structs::OfferFixedDay day, const std::string& finish) {
        OfferPlayer offer;
        offer.type = type;
        offer.fixedDay = day;
        offer.dateFinish = finish;
        platform::Json entry;
        WriteJson(entry, offer);
        player->offersManager["listOffers"].push_back(entry);
    }
};

TEST_F(PanelMatchTest, ABuiltMenuWithAChestPendingInSlotTwoPlaysItsArrivalAndPaysTheMatch) {
    player->stats_matchs_wins = 12;
    player->pStadium(1);
    player->pCups(150);
    player->pCoins(100);
    player->pGems(4);
    PutChest(0, State::Locked, Type::Silver);
    PutChest(2, State::Locked, Type::Gold, {}, 1, 1);
    player->show_chest_slot = 2;
    player->show_coins = 30;
    player->show_gems = 5;
    player->poolSaveData = PoolSaveData(0);

    tab->Setup();
    // Coins and gems are in the profile and saved at once; show_coins and show_gems are spent.
    EXPECT_EQ(player->pCoins(), 130);
    EXPECT_EQ(player->pGems(), 9);
    EXPECT_EQ(player->show_coins, 0);
    EXPECT_EQ(player->show_gems, 0);
    const platform::Json stored = StoredProfile();
    EXPECT_EQ(stored.value("coins", -1), 130);
    EXPECT_EQ(stored.value("gems", -1), 9);
    EXPECT_EQ(stored.value("show_coins", -1), 0);
    EXPECT_EQ(stored.value("show_gems", -1), 0);
    EXPECT_FALSE(Pooled("coins"));

    // Slot 2 shows Empty with its chest on the way; slot 0 keeps its chest.
    EXPECT_EQ(Slot(2).chestState, State::Empty);
    ASSERT_TRUE(Slot(2).chest);
    EXPECT_EQ(Slot(0).chestState, State::Locked);
    RunSeconds(0.2);
    EXPECT_GT(menu->panelShowResources->FlyingIcons(Kind::Coins), 0);
    EXPECT_GT(menu->panelShowResources->FlyingIcons(Kind::Gems), 0);
    const engine::Vector3 onTheWay = Slot(2).chest->localPosition();
    EXPECT_GT(onTheWay.y, 100.0f) << "the chest flies in from the stadium icon above";
    RunSeconds(1.2);
    EXPECT_EQ(Slot(2).chestState, State::Locked);
    EXPECT_EQ(Slot(2).background->spriteName(), "chestBase_blue");
    EXPECT_EQ(player->show_chest_slot, -1);
    EXPECT_EQ(PoolValue("show_chest_slot"), "-1");
}

TEST_F(PanelMatchTest, AClubAcceptanceComesFirstAndANewStadiumIsKeptBeforeTheChests) {
    // The offer step passes over: this run has no offer popups.
    tab->panelPopupOffer = nullptr;
    tab->panelPopupOfferMultiple = nullptr;
    tab->panelPopupDailyOffer = nullptr;
    player->stats_matchs_wins = 12;
    PutChest(1, State::Locked, Type::Gold);
    player->show_chest_slot = 1;
    director->needToReconnect = true;
    tab->CheckSetup(true, true, false);
    EXPECT_FALSE(director->needToReconnect);
    EXPECT_EQ(player->show_chest_slot, 1) << "the club's message stops the chain";

    // 350 cups at stadium 1: the stadium moves up to 2, never reached before. Its popup raises the
    // stadium change at its scripted step, and its close goes on to the chests.
    player->pStadium(1);
    player->max_stadium = 1;
    player->pCups(350);
    std::vector<std::pair<int32_t, int32_t>> changes;
    EventsManager::OnChangeStadium.Add(this, "stadium",
                                       [&](int32_t s, int32_t d) { changes.emplace_back(s, d); });
    player->poolSaveData = PoolSaveData(0);
    tab->CheckSetup(true, true, false);
    EXPECT_EQ(player->pStadium(), 2);
    EXPECT_EQ(player->max_stadium, 2);
    EXPECT_EQ(PoolValue("max_stadium"), "2");
    EXPECT_TRUE(director->scheduledPopUp);
    ASSERT_TRUE(PanelNewStadium::isValid());
    PanelNewStadium* popup = PanelNewStadium::Instance();
    EXPECT_TRUE(popup->isShowing);
    EXPECT_TRUE(changes.empty());
    RunSeconds(5.0);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{2, -1}}));
    EXPECT_EQ(player->show_chest_slot, 1) << "the chests wait for the popup";
    popup->Close();
    RunSeconds(1.1);
    EXPECT_EQ(player->show_chest_slot, -1) << "the chest flew in";
}

TEST_F(PanelMatchTest, AReturnFromPracticeEndsTheChainAfterTheSeasonAndLeagueChecks) {
    AddPopups();
    player->stats_matchs_wins = 20;
    player->pStadium(2);
    player->pCups(350);  // the stadium's own cups: no stadium change is due
    player->leaguePositions.currentPositionID = 2;
    player->leaguePositions.lastPositionID = 6;
    PutChest(1, State::Locked, Type::Gold);
    player->show_chest_slot = 1;
    player->show_coins = 20;
    director->matchOpponentType = Opponent::Practice;
    tab->CheckSetup(true, true, false);
    EXPECT_FALSE(director->scheduledPopUp) << "no league-rise or offer popup";
    EXPECT_EQ(player->amountOfferRounds, 0) << "the offer rotation did not move";
    EXPECT_EQ(player->show_chest_slot, 1) << "no slot sequence";
    EXPECT_EQ(player->show_coins, 20);

    // The same return from a normal match shows the rise and stops there.
    director->matchOpponentType = Opponent::Normal;
    tab->CheckSetup(true, true, false);
    EXPECT_TRUE(director->scheduledPopUp);
    EXPECT_EQ(player->amountOfferRounds, 0);
    EXPECT_EQ(player->show_chest_slot, 1);
}

// The league-rise popup lives in another folder; its closing goes on with the chain's steps after the
// rise: the offer, else the chest slots.
TEST_F(PanelMatchTest, ClosingTheLeagueRiseGoesOnWithTheOfferElseTheChests) {
    AddPopups();
    player->stats_matchs_wins = 20;
    player->pStadium(2);
    player->pCups(350);
    PutChest(1, State::Locked, Type::Gold);
    player->show_chest_slot = 1;
    player->show_coins = 20;
    player->streak_offer = 3;
    tab->panelChangeLeaguePositions->Close();
    EXPECT_TRUE(director->scheduledPopUp) << "no offer runs: the daily offers show";
    EXPECT_EQ(player->streak_offer, 0);
    EXPECT_EQ(player->show_coins, 20) << "the offer stops the chain before the chests";

    // Without the daily offers' popup the chest slots end the chain.
    tab->panelPopupDailyOffer = nullptr;
    const int32_t coins = player->pCoins();
    tab->panelChangeLeaguePositions->Close();
    EXPECT_FALSE(director->scheduledPopUp);
    EXPECT_EQ(player->show_coins, 0);
    EXPECT_EQ(player->pCoins(), coins + 20);
}

TEST_F(PanelMatchTest, TheLeagueArrowShowsARiseOrAFallButNothingBeforeAFirstPlace) {
    struct Case {
        int32_t current;
        int32_t last;
        bool rose;
        bool up;
        bool down;
    };
    const Case cases[] = {{0, -1, false, false, false},
                          {4, 4, false, false, false},
                          {6, 2, false, false, true},
                          {2, 6, true, true, false}};
    for (const Case& c : cases) {
        tab->SetChangePositionIcon(PanelMatch::Directions::none);
        player->leaguePositions.currentPositionID = c.current;
        player->leaguePositions.lastPositionID = c.last;
        EXPECT_EQ(tab->CheckChangePositionLeague(false), c.rose) << c.current << " after " << c.last;
        EXPECT_EQ(tab->iconChangePositionLeagueUp->activeSelf(), c.up) << c.current << " after " << c.last;
        EXPECT_EQ(tab->iconChangePositionLeagueDown->activeSelf(), c.down)
            << c.current << " after " << c.last;
    }
}

TEST_F(PanelMatchTest, TheOfferRotationSkipsOneReturnInThreeAndNeedsEightThenSixteenWins) {
    AddPopups();
    player->pStadium(1);
    struct Case {
        int32_t roundsBefore;
        int32_t wins;
        int32_t roundsAfter;
        bool offered;
    };
    const Case cases[] = {{2, 30, 0, false}, {0, 7, 1, false},  {0, 8, 1, false},
                          {0, 10, 1, true},  {1, 15, 2, false}, {1, 16, 2, true}};
    for (const Case& c : cases) {
        player->amountOfferRounds = c.roundsBefore;
        player->stats_matchs_wins = c.wins;
        player->streak_offer = 3;
        director->scheduledPopUp = false;
        EXPECT_EQ(tab->CheckPopupOffer(true, true, false), c.offered)
            << c.roundsBefore << ", " << c.wins << " wins";
        EXPECT_EQ(player->amountOfferRounds, c.roundsAfter);
        EXPECT_EQ(director->scheduledPopUp, c.offered);
        // With no offer running the daily offers show and the priority starts again.
        EXPECT_EQ(player->streak_offer, c.offered ? 0 : 3);
    }
}

TEST_F(PanelMatchTest, NoOfferUnderTenWinsOrAtTheFirstStadium) {
    AddPopups();
    struct Case {
        int32_t wins;
        int32_t stadium;
        bool offered;
    };
    const Case cases[] = {{9, 3, false}, {10, 0, false}, {10, 1, true}};
    for (const Case& c : cases) {
        player->stats_matchs_wins = c.wins;
        player->pStadium(c.stadium);
        EXPECT_EQ(tab->CheckPopupOffer(true, false, false), c.offered)
            << c.wins << " wins, stadium " << c.stadium;
    }
    EXPECT_FALSE(tab->CheckPopupOffer(true, false, true)) << "never at the menu's first set-up";
}

TEST_F(PanelMatchTest, OffersComeInTheirPriorityOrderAndTheDailyOffersWhenNoneRuns) {
    AddPopups();
    player->stats_matchs_wins = 30;
    player->pStadium(1);
    using T = Structs::OfferType;
    using D = Structs::OfferFixedDay;
    AddOffer(T::Weekly, D::AllDays, "2026-03-09 00:00:00");    // 0
    AddOffer(T::Mega, D::AllDays, "2026-03-01 00:00:00");      // 1, ended
    AddOffer(T::Flash, D::Monday, "2026-03-03 00:00:00");      // 2, today is a Monday
    AddOffer(T::Stadiums, D::Tuesday, "2026-03-09 00:00:00");  // 3, not every day
    player->streak_offer = 0;
    const std::pair<int32_t, int32_t> steps[] = {{0, 4}, {4, 7}, {7, 0}};
    for (const auto& [from, to] : steps) {
        EXPECT_EQ(player->streak_offer, from);
        EXPECT_TRUE(tab->CheckPopupOffer(true, false, false));
        EXPECT_EQ(player->streak_offer, to) << "from " << from;
    }
}

TEST_F(PanelMatchTest, AFinishedLeagueEndsByThePlayersFinalPlace) {
    struct Case {
        int32_t place;
        int32_t up;
        int32_t down;
        int32_t rewards;
        Finish kind;
    };
    const Case cases[] = {
        {48, 3, 5, 10, Finish::Descent}, {1, 3, 5, 10, Finish::Ascent},   {3, 3, 5, 10, Finish::Ascent},
        {46, 3, 5, 10, Finish::Descent}, {45, 3, 5, 10, Finish::Nothing}, {10, 3, 5, 10, Finish::OnlyReward},
        {11, 3, 5, 10, Finish::Nothing}, {50, 3, 0, 10, Finish::Nothing}, {40, 0, 0, 40, Finish::OnlyReward}};
    for (const Case& c : cases)
        EXPECT_EQ(PanelMatch::FinishKind(c.place, c.up, c.down, c.rewards), c.kind)
            << "place " << c.place << " of up " << c.up << ", down " << c.down;
}

TEST_F(PanelMatchTest, ASilverChestGetsTheUpgradeOfferByTheGameDatasChance) {
    for (int32_t chance : {0, 100}) {
        data.gameplayStat.popupChest = chance;
        PutChest(0, State::Locked, Type::Silver);
        player->show_chest_slot = 0;
        director->scheduledPopUp = false;
        tab->CheckSlotToShowChest(false);
        RunSeconds(1.1);
        EXPECT_EQ(player->show_chest_slot, -1) << chance;
        // The offer marks the popup chain whether or not the player is shown the popup.
        EXPECT_EQ(director->scheduledPopUp, chance == 100) << chance;
        EXPECT_EQ(player->chest_slot0_type, static_cast<int32_t>(Type::Silver));
    }
}

TEST_F(PanelMatchTest, PlayInMaintenanceTriesNoConnection) {
    gameManager->isInMaintenance = true;
    director->matchOpponentType = Opponent::Practice;
    {
        engine::LogCapture log;
        tab->OnButtonPlay();
        EXPECT_FALSE(log.Contains("NetworkDirector.Connect")) << "no connection is attempted";
    }
    EXPECT_EQ(director->gameState, Structs::GameState::NoGame);
    EXPECT_EQ(director->matchOpponentType, Opponent::Practice) << "no search is set up";
    EXPECT_EQ(NoticeText(), "AdviseGameOff");

    // Out of maintenance Play searches a normal match; with no room-service address here the connection
    // fails at once and the search is called off.
    gameManager->isInMaintenance = false;
    director->matchOpponentType = Opponent::Practice;
    engine::LogCapture log;
    tab->OnButtonPlay();
    EXPECT_TRUE(log.Contains("NetworkDirector.Connect: no room-service address"));
    EXPECT_EQ(director->matchOpponentType, Opponent::Normal);
    EXPECT_EQ(director->gameState, Structs::GameState::NoGame);
}

}  // namespace
}  // namespace match_tab_test
