/*
 * Builds a chest item and keeps its price and texts in step with the player's stadium. Create
 * fills in the content, the payment kind and the widgets, but the price stays 0 and the texts
 * blank until SetDesign runs. SetDesign works out costAmount from the chest table and then draws
 * it. A stadium event runs the whole design again, while a language event rewrites just the
 * stadium line.
 */
#include "shop/ShopChestItem.h"

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIResources.h"
#include "match/GameDirector.h"
#include "rewards/ChestsManager.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// Gives 0 both for the first stadium and while there is no player, so callers need no null check.
int32_t Stadium() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->playerManager ? gm->playerManager->pStadium() : 0;
}

}  // namespace

// With five entries in a row, stadium 7 reads entry 4 and stadium -1 reads entry 0.
int32_t ShopChestItem::ShopPrice(Structs::ChestType type, int32_t stadium) {
    const ChestsManager* chests = ChestsManager::Instance();
    if (!chests) return 0;
    for (const ChestsManager::Chest& chest : chests->chests) {
        // Skipping a row without arenas also keeps size() - 1 below from wrapping round on an
        // empty list.
        if (chest.idChest != static_cast<int32_t>(type) || chest.arenas.empty()) continue;
        // A stadium beyond the row's entries uses its last entry, as the chest's rewards do.
        const size_t at = std::min(static_cast<size_t>(std::max(0, stadium)), chest.arenas.size() - 1);
        return chest.arenas[at].price_shop;
    }
    return 0;
}

void ShopChestItem::Start() {
    EventsManager::OnChangeStadium.Add(this, &ShopChestItem::ChangeStadium);
    EventsManager::OnChangeLanguage.Add(this, &ShopChestItem::ChangeLanguage);
}

void ShopChestItem::OnDestroy() {
    EventsManager::OnChangeStadium.Remove(this, &ShopChestItem::ChangeStadium);
    EventsManager::OnChangeLanguage.Remove(this, &ShopChestItem::ChangeLanguage);
}

void ShopChestItem::SetDesign() {
    ShopBaseContent::SetDesign();
    // An item without content is drawn as chest type 0.
    const int32_t type = listContent.empty() ? 0 : listContent.front().idType;
    costAmount = ShopPrice(static_cast<Structs::ChestType>(type), Stadium());
    if (labCost) labCost->text(std::to_string(costAmount));
    if (labTitle) labTitle->text(CorvathUtils::GetTextFromSmartLoc("TiendaCaja" + shop_art::Digits(type, 2)));
    ChangeLanguage();
    shop_art::Set(iconCard.get(), "ChestTexture_" + shop_art::Digits(type, 2));
    if (costIcon) {
        costIcon->gameObject()->SetActive(costType != Structs::ShopCostType::Money && !used);
        costIcon->spriteName(costType == Structs::ShopCostType::Gems ? "Spr_Gem" : "Spr_Coin");
    }
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = false;
}

// The arguments are ignored: SetDesign reads the stadium from the profile, which must hold the new
// value before the event is raised.
void ShopChestItem::ChangeStadium(int32_t /*idStadium*/, int32_t /*idDivision*/) {
    SetDesign();
}

// Stadium 0 shows the tutorial text; stadium 3 shows the localised word, a space and 3.
void ShopChestItem::ChangeLanguage() {
    if (!labArena) return;
    const int32_t stadium = Stadium();
    labArena->text(stadium == 0
                       ? CorvathUtils::GetTextFromSmartLoc("Tutorial")
                       : CorvathUtils::GetTextFromSmartLoc("EstadioNumber") + " " + std::to_string(stadium));
}

ShopChestItem* ShopChestItem::Create(engine::GameObject* parent, Structs::ChestType type) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    const int32_t id = static_cast<int32_t>(type);
    auto* go = engine::GameObject::Create("ShopChest" + shop_art::Digits(id, 2), parent);
    auto* item = go->AddComponent<ShopChestItem>();
    item->offerType = Structs::ShopOffers::Chests;
    item->costType = Structs::ShopCostType::Gems;
    item->listContent = {ShopContent(Structs::ShopContentType::Chest, id, 1)};
    UISpriteMOD* back = ui_build::Sprite(go, "Background", atlas, "BuyItem", 206, 290, 1);
    // The tap holds a Ref and tests it, so a tap that outlives the item does nothing.
    ui_build::Tap(back->gameObject(), [self = engine::Ref<ShopChestItem>(item)] {
        if (self) self->OnClick();
    });
    item->labTitle = ui_build::Label(go, "LabTitle", 196, 30, 24, 5, {0, 122, 0});
    item->labArena =
        ui_build::Label(go, "LabArena", 196, 24, 18, 5, {0, 94, 0}, engine::Color::FromBytes(190, 205, 230));
    item->iconCard = ui_build::Sprite(go, "IconCard", atlas, "ChestTexture_01", 140, 120, 3, {0, 14, 0},
                                      UIBasicSpriteMOD::Type::Simple);
    item->BuildPriceButton(go, {0, -110, 0}, 170);
    return item;
}
