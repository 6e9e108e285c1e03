/*
 * Shows the profile's coins and gems on two labels, refreshed by the currency event while the
 * component is enabled. The labels can also be given passing values that leave the profile alone.
 */
#include "match/TopInfo.h"

#include <string>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UILabel.h"

namespace {
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}
}  // namespace

void TopInfo::OnEnable() {
    EventsManager::OnChangePlayerCurrencies.Add(this, &TopInfo::UpdateCurrencies);
}

void TopInfo::OnDisable() {
    // Pairs with OnEnable; without it, enabling again would subscribe twice.
    EventsManager::OnChangePlayerCurrencies.Remove(this, &TopInfo::UpdateCurrencies);
}

void TopInfo::UpdateCurrencies() {
    if (!Player()) return;
    UpdateCoins();
    UpdateGems();
}

void TopInfo::UpdateCoins() {
    if (PlayerManager* player = Player(); player && labCoins)
        labCoins->text(std::to_string(player->pCoins()));
}

void TopInfo::UpdateGems() {
    if (PlayerManager* player = Player(); player && labGems) labGems->text(std::to_string(player->pGems()));
}

// The amount stays on the label until the next real update overwrites it.
void TopInfo::FakeUpdateCoins(int32_t amount) {
    if (labCoins) labCoins->text(std::to_string(amount));
}

void TopInfo::FakeUpdateGems(int32_t amount) {
    if (labGems) labGems->text(std::to_string(amount));
}
