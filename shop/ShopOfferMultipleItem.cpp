/*
 * Builds a block of offer slots and fills it in order. Create makes the slots from the registered
 * slot template and lists them; each Setup call then hands one offer to the slot at the running
 * index and moves that index on.
 */
#include "shop/ShopOfferMultipleItem.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIResources.h"
#include "shop/ShopOfferItem.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

void ShopOfferMultipleItem::Setup(const OfferPlayer& offer) {
    // With three slots the index goes 0, 1, 2 and then equals the list's size, so a fourth offer
    // is dropped here instead of indexing past the end.
    if (fullSetted()) return;
    if (ShopOfferItem* slot = listShopOffers[static_cast<size_t>(idLastOfferSetup)].get())
        slot->SetupOffer(offer);
    isSetted = true;
    ++idLastOfferSetup;
    gameObject()->SetActive(true);
}

ShopOfferMultipleItem* ShopOfferMultipleItem::Create(engine::GameObject* parent, const std::string& name) {
    ShopOfferItem::RegisterTemplates();
    auto* go = engine::GameObject::Create(name, parent);
    auto* block = go->AddComponent<ShopOfferMultipleItem>();
    ui_build::Sprite(go, "Background", engine::UIResources::GetAtlas("Shop"), "SectionBack", 660, 420, 0);
    ui_build::Caption(go, "Title", "ShopFlashOffers", 600, 44, 32, 5, {0, 178, 0},
                      engine::Color::FromBytes(255, 214, 90));
    for (int i = 0; i < kSlots; ++i) {
        engine::GameObject* slotGo = engine::Resources::Instantiate(ShopOfferItem::kSlotTemplate, go);
        if (!slotGo) continue;
        slotGo->SetName("Slot" + std::to_string(i));
        // Slots 0, 1 and 2 stand at x -216, 0 and 216, which centres the middle one.
        slotGo->SetLocalPosition({static_cast<float>((i - 1) * 216), -20.0f, 0.0f});
        auto* item = slotGo->GetComponent<ShopOfferItem>();
        item->idFlashOffer = i + 1;
        block->listShopOffers.push_back(engine::Ref<ShopOfferItem>(item));
    }
    return block;
}
