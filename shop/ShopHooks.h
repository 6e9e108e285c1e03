// What the shop's buy flow needs of the menu above it: the floating notice, the top bar's counters, the
// switch to the shop's gem section, the resource fly-in, the chest information panel and the menu panel
// the shop's popups are made under. The menu fills
// these when it wakes and empties them when it goes; an empty hook is logged and skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Structs.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

struct ShopHooks {
    // The notice of a localisation key.
    std::function<void(const std::string& key)> showNotice;
    std::function<void()> updateCoins;
    std::function<void()> updateGems;
    // Selects the shop tab and centres its gem section.
    std::function<void()> onClickGems;
    std::function<void(int32_t idType, Structs::ResourcesAnimated kind, int32_t amount, engine::Vector3 from)>
        showResources;
    // The chest information panel in its buy state, for a chest type and a gem price.
    std::function<void(Structs::ChestType type, int32_t gemsCost)> setupChestFromShop;
    // The shop's daily section reads its slots again.
    std::function<void()> refreshDaily;
    // The object the menu's popups are made under (null without a menu).
    std::function<engine::GameObject*()> popupParent;
    // The match tab goes on with its chest slots after an offer popup closes.
    std::function<void()> continueChestSlots;

    static ShopHooks& Get();
    // popupParent's answer; null when the hook is empty.
    static engine::GameObject* PopupParent();
    // A test run may name a step of a purchase's grant (the setting "test.killAtGrantStep": "payment",
    // "rescue", "buyOffer", "content0", "content1", ..., "save", "confirm") at which the game stops dead, as
    // a killed app would.
    static void KillPoint(const std::string& step);
};
