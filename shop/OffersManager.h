// The player's special offers as the profile carries them (the key "offersManager" of the profile JSON),
// and the questions the shop and the match tab's offer rule ask of them: which offers of a type run every
// day, and which run today, on the server clock. The profile keeps the JSON; removal and bought marks
// write it, and AddOfferToShop hands every offer to the shop screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "platform/Json.h"

struct OfferPlayer {
    int32_t id = 0;
    int32_t idOffer = 0;
    std::string keyOffer;
    Structs::OfferType type = Structs::OfferType::Weekly;
    Structs::OfferFixedDay fixedDay = Structs::OfferFixedDay::AllDays;
    Structs::OfferVisualGroup visualGroup = Structs::OfferVisualGroup::Single;
    Structs::ShopCostType costType = Structs::ShopCostType::Coins;
    int32_t idStadiums = 0;
    int32_t cost = 0;
    std::string bundleCost;
    std::string value;
    int32_t coinsPack = 0;
    int32_t coinsAmount = 0;
    int32_t gemsPack = 0;
    int32_t gemsAmount = 0;
    int32_t idChests1 = 0;
    int32_t amountChests1 = 0;
    int32_t idChests2 = 0;
    int32_t amountChests2 = 0;
    int32_t idChests3 = 0;
    int32_t amountChests3 = 0;
    int32_t idCards = 0;
    int32_t amountCards = 0;
    std::string dateFinish;
    bool purchased = false;
    // dateFinish parsed; a text that does not parse reads as already ended.
    std::chrono::system_clock::time_point dateFinishDateTime{};
};
KV_JSON_FIELDS(OfferPlayer, id, idOffer, keyOffer, type, fixedDay, visualGroup, costType, idStadiums, cost,
               bundleCost, value, coinsPack, coinsAmount, gemsPack, gemsAmount, idChests1, amountChests1,
               idChests2, amountChests2, idChests3, amountChests3, idCards, amountCards, dateFinish,
               purchased)

class OffersManager {
  public:
    std::vector<OfferPlayer> listOffers;

    // The offers of the profile's JSON object {"listOffers": [...]}, their end dates parsed; entries that
    // cannot be read keep their place and never run (logged).
    [[nodiscard]] static OffersManager FromJson(const platform::Json& offersManager);

    void UpdateDateFinish();
    // Indexes, in list order, of the offers of that type that run every day and have not ended by now.
    [[nodiscard]] std::vector<int32_t> GetIDOfferType(Structs::OfferType type,
                                                      std::chrono::system_clock::time_point now) const;
    // The same for the offers fixed to the weekday of now (Sunday 0 .. Saturday 6).
    [[nodiscard]] std::vector<int32_t> GetIDOfferTypeAndToday(
        Structs::OfferType type, std::chrono::system_clock::time_point now) const;
    // Every index, 0 to count - 1.
    [[nodiscard]] std::vector<int32_t> GetAllOffers() const;
    [[nodiscard]] bool ContainerOffer(int32_t idOffer) const;

    // The profile's offers object: drops the first offer with that idOffer (none: nothing).
    static void RemoveOffer(platform::Json& offersManager, int32_t idOffer);
    // The profile's offers object: marks the first offer with that idOffer bought (none: nothing).
    static void PurchaseOffer(platform::Json& offersManager, int32_t idOffer);
    // The shop screen drops the rows of offers no longer in the profile and, for a profile with a player
    // id, is handed every offer; the table is laid out again when something changed or when forced.
    static void AddOfferToShop(bool forceReposition);
};
