/*
 * Keeps the upgrade badge of the tab bar in step with the player's cards. Setup counts once, and
 * while the component is enabled a card change event triggers a new count over the whole
 * collection. The count reads the shared managers and not the bar, so it can be asked for without
 * one.
 */
#include "menu/BottomButtons.h"

#include <ctime>
#include <string>

#include "core/CardsManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UILabel.h"
#include "menu/ButtonMainBottom.h"

void BottomButtons::OnEnable() {
    EventsManager::OnChangeCardPlayer.Add(this, &BottomButtons::ChangeCardPlayer);
    EventsManager::OnEndInitialize.Add(this, &BottomButtons::ShowShopBubble);
}

void BottomButtons::OnDisable() {
    EventsManager::OnChangeCardPlayer.Remove(this, &BottomButtons::ChangeCardPlayer);
    EventsManager::OnEndInitialize.Remove(this, &BottomButtons::ShowShopBubble);
}

void BottomButtons::Setup() {
    UpdateUpgradeCards();
    for (ButtonMainBottom* tab :
         {buttonShop.get(), buttonDeck.get(), buttonMatch.get(), buttonSocial.get(), buttonEvents.get()}) {
        if (tab) tab->Setup();
    }
}

// The changed card is not used, because the badge needs the total and that is counted anew.
void BottomButtons::ChangeCardPlayer(CardPlayer* /*card*/) {
    UpdateUpgradeCards();
}

int32_t BottomButtons::CountUpgradableCards() {
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    const GameInfoManager* data = GameInfoManager::Instance();
    // Without a player or game data the count is 0, which also hides the badge.
    if (!player || !data) return 0;
    int32_t count = 0;
    for (const CardPlayer& card : player->cardsManager.listCards) {
        const GameInfoManager::CardStats* stats = data->GetCardByID(card.idCard);
        if (!stats) continue;
        // A card at its top level has no next one, so its copies do not count, however many there
        // are.
        if (card.level >= data->GetMaxLevelByRarity(stats->cardRarity)) continue;
        if (card.amountCards >= player->cardsManager.GetCardsNeedToUpdate(card.level, stats->cardRarity))
            ++count;
    }
    return count;
}

void BottomButtons::UpdateUpgradeCards() {
    const int32_t count = CountUpgradableCards();
    if (labUpgradeCards) labUpgradeCards->text(std::to_string(count));
    if (panelUpgradeCards) panelUpgradeCards->SetActive(count > 0);
}

int32_t BottomButtons::DateToNum(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    gmtime_r(&t, &parts);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; the weights keep the digits
    // apart, so a later day gives a larger number.
    return (parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday;
}
