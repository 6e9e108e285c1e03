/*
 * Draws and builds a pack of coins or gems. Create fills in the offer's data first, then adds the
 * tappable background, picture, amount label and price button; SetDesign later writes the amount
 * and price from that data.
 */
#include "shop/ShopResourceItem.h"

#include "engine/GameObject.h"
#include "engine/ui/UIResources.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

void ShopResourceItem::SetDesign() {
    ShopBaseContent::SetDesign();
    UpdatePriceText();
    // The amount shown is that of the first content entry; Create stores exactly one.
    if (labAmount && !listContent.empty()) labAmount->text(std::to_string(listContent.front().amount));
    if (costType == Structs::ShopCostType::Money) {
        // The price label keeps the store's price text.
        if (costIcon) costIcon->gameObject()->SetActive(false);
        return;
    }
    if (labCost) labCost->text(std::to_string(costAmount));
    if (costIcon) {
        // Switched on again because an earlier pass with a money cost may have hidden it.
        costIcon->gameObject()->SetActive(true);
        costIcon->spriteName(costType == Structs::ShopCostType::Gems ? "Spr_Gem" : "Spr_Coin");
    }
}

ShopResourceItem* ShopResourceItem::Create(engine::GameObject* parent, const std::string& name,
                                           Structs::ShopContentType contentType, int32_t amount,
                                           Structs::ShopCostType cost, int32_t costAmount,
                                           const std::string& productId, const std::string& picture,
                                           int32_t burst) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    auto* go = engine::GameObject::Create(name, parent);
    auto* item = go->AddComponent<ShopResourceItem>();
    // A content type other than Coins is filed under the Gems offers.
    item->offerType = contentType == Structs::ShopContentType::Coins ? Structs::ShopOffers::Coins
                                                                     : Structs::ShopOffers::Gems;
    item->costType = cost;
    item->costAmount = costAmount;
    item->purchaseItemID = productId;
    item->idShowResourceAmount = burst;
    item->listContent = {ShopContent(contentType, 0, amount)};
    UISpriteMOD* back = ui_build::Sprite(go, "Background", atlas, "BuyItem", 206, 250, 1);
    // The handler keeps a reference and tests it, so a tap with an empty reference does nothing.
    ui_build::Tap(back->gameObject(), [self = engine::Ref<ShopResourceItem>(item)] {
        if (self) self->OnClick();
    });
    item->iconCard = ui_build::Sprite(go, "IconCard", atlas, picture, 130, 110, 3, {0, 28, 0},
                                      UIBasicSpriteMOD::Type::Simple);
    // The sprite was created on the Shop atlas; this call moves it to another atlas when the
    // picture is found only there.
    shop_art::Set(item->iconCard.get(), picture);
    item->labAmount = ui_build::Label(go, "LabAmount", 196, 34, 30, 5, {0, -40, 0});
    item->BuildPriceButton(go, {0, -92, 0}, 170);
    return item;
}
