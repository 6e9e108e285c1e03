// The match director's return to the menu asks the rate-us prompt to show after enough won matches, and
// not when a popup of the post-match chain (an offer) was scheduled.
#include <gtest/gtest.h>

#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "platform/Preferences.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/PanelRateUs.h"
#include "tests/support/MatchTabFixture.h"

namespace match_tab_test {
namespace {

class ReturnToMenuRateUsTest : public MatchTabTest {};

TEST_F(ReturnToMenuRateUsTest, TheReturnAfterAWonMatchAsksThePromptUnlessAnOfferIsScheduled) {
    engine::GameObject* popups = engine::GameObject::Create("Popups", tab->gameObject());
    tab->panelPopupOffer = popups->AddComponent<PanelPopupOffer>();
    tab->panelPopupOfferMultiple = popups->AddComponent<PanelPopupOfferMultiple>();
    tab->panelPopupDailyOffer = popups->AddComponent<PanelPopupDailyOffer>();
    tab->panelChangeLeaguePositions = popups->AddComponent<PanelChangeLeaguePositions>();
    GameInfoManager* data = GameInfoManager::Instance();
    ASSERT_NE(data, nullptr);
    data->gameplayStat.winsRateUs = 2;
    player->pStadium(1);

    struct Case {
        const char* name;
        int32_t wins;
        bool offerScheduled;
        bool prompted;
    };
    // Under ten wins no offer is due; at ten the chain schedules one.
    const Case cases[] = {
        {"4 wins", 4, false, true}, {"3 wins", 3, false, false}, {"10 wins and an offer", 10, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Preferences::Current().DeleteKey(PanelRateUs::kKeyCount);
        platform::Preferences::Current().DeleteKey(PanelRateUs::kKeyVersion);
        if (PanelRateUs::isValid()) PanelRateUs::Instance()->Hide(true, 0.0f);
        for (int i = 0; i < 15; ++i) Frame();
        director->scheduledPopUp = false;
        player->amountOfferRounds = 0;
        player->stats_matchs_wins = c.wins;

        director->ExitGame();
        for (int i = 0; i < 30; ++i) Frame();

        EXPECT_EQ(director->scheduledPopUp, c.offerScheduled);
        EXPECT_EQ(PanelRateUs::isValid() && PanelRateUs::Instance()->isShowing, c.prompted);
    }
}

}  // namespace
}  // namespace match_tab_test
