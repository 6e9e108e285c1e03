/*
 * Reads the player's offers from JSON, selects those that apply at a given time and puts them in
 * the shop panel. FromJson builds a separate copy with parsed end times, which the selections use,
 * while RemoveOffer and PurchaseOffer edit the JSON itself. A copy made earlier does not see such
 * edits. The selections return positions in listOffers, not idOffer values.
 */
#include "shop/OffersManager.h"

#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "shop/PanelShop.h"

// A missing list, or one that is not an array, gives a manager without offers.
OffersManager OffersManager::FromJson(const platform::Json& offersManager) {
    OffersManager offers;
    const auto list = offersManager.find("listOffers");
    if (list == offersManager.end() || !list->is_array()) return offers;
    for (const platform::Json& entry : *list) {
        // An entry that cannot be read keeps its place (indexes name offers) but never runs.
        OfferPlayer offer;
        if (!entry.is_object() || !platform::ReadValue(entry, offer)) {
            engine::Log::Warning("OffersManager: an offer that cannot be read is left out of every rule");
            // A failed read may have filled some fields already, so the entry starts again from
            // the defaults.
            offer = OfferPlayer{};
            offer.dateFinish.clear();
        }
        offers.listOffers.push_back(std::move(offer));
    }
    // Needed before the offers are selected: the selections compare dateFinishDateTime, not the
    // text.
    offers.UpdateDateFinish();
    return offers;
}

void OffersManager::UpdateDateFinish() {
    for (OfferPlayer& offer : listOffers) {
        auto parsed = GameVersionManager::ParseTime(offer.dateFinish);
        // A date that cannot be parsed becomes the clock's epoch, which lies before any present
        // time, so the offer counts as over.
        offer.dateFinishDateTime = parsed ? *parsed : std::chrono::system_clock::time_point{};
    }
}

std::vector<int32_t> OffersManager::GetIDOfferType(Structs::OfferType type,
                                                   std::chrono::system_clock::time_point now) const {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < listOffers.size(); ++i) {
        const OfferPlayer& offer = listOffers[i];
        // The end time is exclusive: an offer that finishes exactly at now is no longer returned.
        if (offer.fixedDay == Structs::OfferFixedDay::AllDays && offer.type == type &&
            offer.dateFinishDateTime > now)
            ids.push_back(static_cast<int32_t>(i));
    }
    return ids;
}

std::vector<int32_t> OffersManager::GetIDOfferTypeAndToday(Structs::OfferType type,
                                                           std::chrono::system_clock::time_point now) const {
    using namespace std::chrono;
    // The day is counted in UTC, with Sunday as 0 and Saturday as 6. At 23:30 UTC on a Saturday
    // this is 6, whatever the player's local day.
    const int32_t today = static_cast<int32_t>(weekday(floor<days>(now)).c_encoding());
    std::vector<int32_t> ids;
    for (size_t i = 0; i < listOffers.size(); ++i) {
        const OfferPlayer& offer = listOffers[i];
        if (offer.type == type && static_cast<int32_t>(offer.fixedDay) == today &&
            offer.dateFinishDateTime > now)
            ids.push_back(static_cast<int32_t>(i));
    }
    return ids;
}

// Every position from 0 up, without looking at type, day or end time.
std::vector<int32_t> OffersManager::GetAllOffers() const {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < listOffers.size(); ++i) ids.push_back(static_cast<int32_t>(i));
    return ids;
}

bool OffersManager::ContainerOffer(int32_t idOffer) const {
    for (const OfferPlayer& offer : listOffers)
        if (offer.idOffer == idOffer) return true;
    return false;
}

namespace {

// Points into the given JSON, so it is valid only until the list changes. An entry without idOffer
// counts as -1.
platform::Json* FirstWithId(platform::Json& offersManager, int32_t idOffer) {
    if (!offersManager.is_object()) return nullptr;
    auto list = offersManager.find("listOffers");
    if (list == offersManager.end() || !list->is_array()) return nullptr;
    for (platform::Json& offer : *list)
        if (offer.is_object() && offer.value("idOffer", -1) == idOffer) return &offer;
    return nullptr;
}

}  // namespace

void OffersManager::RemoveOffer(platform::Json& offersManager, int32_t idOffer) {
    platform::Json* offer = FirstWithId(offersManager, idOffer);
    if (!offer) return;
    platform::Json& list = offersManager["listOffers"];
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Compares addresses to turn the pointer into the iterator that erase needs. Only the
        // first entry with that id goes, and the loop ends at once because the erase invalidates
        // the iterator.
        if (&*it == offer) {
            list.erase(it);
            return;
        }
    }
}

// The offer stays in the list and is only marked; an unknown id changes nothing.
void OffersManager::PurchaseOffer(platform::Json& offersManager, int32_t idOffer) {
    if (platform::Json* offer = FirstWithId(offersManager, idOffer)) (*offer)["purchased"] = true;
}

void OffersManager::AddOfferToShop(bool forceReposition) {
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    PanelShop* shop = PanelShop::Instance();
    if (!player || !shop) return;
    const OffersManager offers = FromJson(player->offersManager);
    bool unchanged = shop->RemoveAllOffers(offers);
    // When the player is offline the old offers have been removed and none are added.
    if (!offers.listOffers.empty() && player->IsOnline()) {
        for (int32_t index : offers.GetAllOffers())
            unchanged = shop->AddOffer(offers.listOffers[static_cast<size_t>(index)]) && unchanged;
    }
    // The panel is laid out again only if some step reported a change or the caller insists.
    if (!unchanged || forceReposition) shop->Repositions();
}
