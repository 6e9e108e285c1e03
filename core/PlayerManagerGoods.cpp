// The one door for the player's goods: a transaction is checked against the balances, written, queued for
// saving (kept on the device before Apply returns), staged for analytics and announced once.
#include <algorithm>
#include <vector>

#include "core/EventsManager.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"

GoodsResult PlayerManager::Apply(const GoodsTransaction& change, GoodsApplied* applied) {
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
    for (const CardGrant& grant : change.cards) {
        if (grant.counted) {
            AddCards(grant.idCard, grant.amount);
        } else {
            CardPlayer card = cardsManager.GetCardPlayer(grant.idCard);
            card.amountCards += grant.amount;
            UpdateCardAmount(card);
        }
    }
    auto save = [&fields](UserFields field) {
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
    };
    GoodsApplied outcome;
    if (change.chest) {
        outcome.chestSlot = PutChest(*change.chest);
        if (outcome.chestSlot >= 0)
            for (UserFields field : ChestFields(outcome.chestSlot)) save(field);
    }
    if (change.experience) {
        outcome.levelUp = GainExperience(change.experience->amount, change.experience->from);
        for (UserFields field : kExperienceFields) save(field);
    }
    for (const CosmeticGrant& item : change.cosmetics) {
        switch (item.kind) {
            case CosmeticKind::Alignment:
                BuyAlignment(item.id);
                break;
            case CosmeticKind::Kit:
                BuyKit(item.id);
                break;
            case CosmeticKind::Emoji:
                BuyEmoji(item.id);
                break;
        }
    }
    if (change.offer) BuyOffer(change.offer->idOffer, change.offer->dateEnd);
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
    if (change.raiseChange) EventsManager::CastChangePlayerStats();
    if (applied) *applied = outcome;
    return GoodsResult::Applied;
}
