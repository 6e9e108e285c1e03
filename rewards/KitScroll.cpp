/*
 * Fills the carousel pages of the kit editor from an id. Both classes store the id and set their
 * sprites; ColorKitItem::Tint is static, so KitItem can colour its own swatches with it.
 */
#include "rewards/KitScroll.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "rewards/KitItem.h"
#include "ui/UISpriteMOD.h"

void KitScroll::Setup(int32_t id) {
    idKit = id;
    if (UISpriteMOD* sprite = kitSprite.get()) sprite->spriteName(KitItem::SpriteName(id));
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    // Without a player the page is hidden as well.
    gameObject()->SetActive(player && player->HasKit(id));
}

void ColorKitItem::Setup(int32_t id) {
    idColor = id;
    Tint(color1.get(), color2.get(), color3.get(), id);
}

void ColorKitItem::Tint(UISpriteMOD* first, UISpriteMOD* second, UISpriteMOD* third, int32_t id) {
    // The colour table is built on first use, so callers need no set-up. With 12 sets, ids 0 to 11
    // are known, and -1 or 12 gives white.
    if (Structs::listKitColors.empty()) Structs::CreateKitColors();
    const bool known = id >= 0 && static_cast<size_t>(id) < Structs::listKitColors.size();
    const Structs::KitColor kit =
        known ? Structs::listKitColors[static_cast<size_t>(id)]
              : Structs::KitColor{engine::Color::white(), engine::Color::white(), engine::Color::white()};
    if (first) first->color(kit.color1);
    if (second) second->color(kit.color2);
    if (third) third->color(kit.color3);
}
