// The one door for the player's goods: a transaction is checked against the balances, written, queued for
// saving (kept on the device before Apply returns), staged for analytics and announced once.
#include <vector>

#include "core/EventsManager.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"

GoodsResult PlayerManager::Apply(const GoodsTransaction& change) {
    // Every caller checks the price first; a payment past the balance is a faulty path, and it would grant
    // the goods for less than their price if it were clamped at 0.
    const int32_t coinsNow = pCoins();
    const int32_t gemsNow = pGems();
    const int32_t cupsNow = pCups();
    if (coinsNow + change.coins < 0 || gemsNow + change.gems < 0) {
        engine::Log::Error("PlayerManager: " + change.reason + " refused, it pays more than the balance");
        return GoodsResult::Refused;
    }

    std::vector<UserFields> fields;
    if (change.coins != 0) {
        pCoins(coinsNow + change.coins);
        fields.push_back(UserFields::coins);
    }
    if (change.gems != 0) {
        pGems(gemsNow + change.gems);
        fields.push_back(UserFields::gems);
    }
    if (change.cups != 0) {
        // Cups are no payment and are written as they come, like the property does.
        pCups(cupsNow + change.cups);
        fields.push_back(UserFields::cups);
    }
    for (const CardGrant& grant : change.cards) AddCards(grant.idCard, grant.amount);
    if (change.alsoWrite) change.alsoWrite(*this);
    fields.insert(fields.end(), change.alsoSave.begin(), change.alsoSave.end());

    if (!fields.empty()) {
        if (change.saveNow) {
            SaveUserForce(fields);
        } else {
            SaveUser(true, fields);
        }
    }
    if (change.analytics) change.analytics();
    EventsManager::CastChangePlayerStats();
    return GoodsResult::Applied;
}
