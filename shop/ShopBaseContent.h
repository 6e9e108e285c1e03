// One item of the shop: what it grants (listContent, in grant order), its section, how it is paid and
// whether it was bought; the grantable content a purchase, or the rescue list, is made of. A tap opens
// the confirmation popup or buys at once; the payment is taken in coins, gems, a watched video or real
// money through the store, and the grant routine writes each content to the profile with its fly-in or
// chest show. Contents bought with money are kept in the rescue list until each one is granted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Json.h"

class UILabelMOD;
class UISpriteMOD;
struct OfferPlayer;

class ShopBaseContent : public engine::Component {
  public:
    // One grantable content: what (card, formation, chest, coins, gems, emoji, kit), which one and how many;
    // for a chest, `idType` is its chest type and `amount` how many.
    struct ShopContent {
        Structs::ShopContentType contentType = Structs::ShopContentType::Card;
        int32_t idType = 0;
        int32_t amount = 0;

        ShopContent() = default;
        ShopContent(Structs::ShopContentType type, int32_t id, int32_t count)
            : contentType(type), idType(id), amount(count) {}
        bool operator==(const ShopContent&) const = default;
    };

    // Seconds between the end of one chest show and the next chest of the same grant.
    static constexpr float kChestPause = 1.0f;

    // Slot number of a daily item (0 to 8).
    int32_t idOrder = 0;
    bool used = false;
    Structs::ShopOffers offerType = Structs::ShopOffers::None;
    Structs::ShopCostType costType = Structs::ShopCostType::Coins;
    int32_t costAmount = 0;
    // The game's product id of a real-money item (a key of GameManager::productsBuy).
    std::string purchaseItemID;
    // The fly-in's burst row for coins and gems.
    int32_t idShowResourceAmount = 0;
    std::vector<ShopContent> listContent;
    engine::Ref<UILabelMOD> labCost;
    engine::Ref<UISpriteMOD> costIcon;

    // Redraws the item.
    void Setup() { SetDesign(); }
    // The base part hands over a store purchase of this product that found no item waiting, and starts
    // the check for a purchase still pending in the store; the kinds of item draw their own look.
    virtual void SetDesign();
    void UpdatePriceText();

    // The buy button: the confirmation popup (daily slots, coin packs) or a direct buy.
    void OnClick();
    // Pays and grants, then saves.
    void ClickBuy();
    // Takes the payment and starts the grant (for money: the store purchase).
    virtual void OnBuyItem();
    // The grant after the gem conversion paid the coins.
    void GetProduct();
    // The store reported the payment: the sale is counted and the grant starts.
    void CompleteBuyShop();
    // The restore message's button: the shop's gem section, then this item's tap.
    void GetProductPending();
    void CancelPurchase();

    // Stages a granted card's analytics values: its name, its rarity's name, both as the product, the amount.
    static void StageCard(const ShopContent& content);

    // The item's price button under parent: a green button `width` wide at `at`, with costIcon and labCost.
    UISpriteMOD* BuildPriceButton(engine::GameObject* parent, engine::Vector3 at, int width);

    // The special offer this item sells; none for the other kinds of item.
    [[nodiscard]] virtual OfferPlayer* offerPlayer() { return nullptr; }
    // The grant routine has run to its end.
    [[nodiscard]] bool BuyWasCompleted() const { return buyCompleted; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Saves the fields the purchase changed.
    virtual void BuyCompleted();

    std::vector<PlayerManager::UserFields> fields;
    bool buyCompleted = false;

  private:
    void StartGrant();
    engine::Routine ProcedToBuy();
    engine::Routine CheckProductPending();
    engine::Routine GrantParked(std::string productId);
    // Grants one content that is no chest; true when it was granted.
    void GrantContent(const ShopContent& content, bool single, bool offer, size_t rescueAt, bool rescued);
};

KV_JSON_FIELDS(ShopBaseContent::ShopContent, contentType, idType, amount)
