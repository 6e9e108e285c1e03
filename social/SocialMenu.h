// What the inbox, the news, the community rewards and the friends need of the menu and of the shop's rescue
// list, as hooks: the menu director fills the menu's when it wakes, the shop fills the rescue list's at
// start-up. An empty hook does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Structs.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

struct SocialMenuHooks {
    // The menu's resource fly-in of an amount already granted, from a world position, with its text.
    std::function<void(int32_t idType, Structs::ResourcesAnimated kind, int32_t amount, engine::Vector3 from)>
        showResources;
    // The menu's floating notice with a localised text.
    std::function<void(const std::string& text)> showNotice;
    // The match tab's badge of unread news comes down.
    std::function<void()> hideNewsBadge;
    // The bottom bar's match button: the match tab comes to the centre.
    std::function<void()> openMatchTab;
    // The rescue list: chests of a type written to it before any is opened, and one of them taken off once
    // its show has started, so a stop of the game in between loses none and opens none twice.
    std::function<void(int32_t idChest, int32_t amount)> rescueAddChests;
    std::function<void(int32_t idChest)> rescueTakeChest;
};

SocialMenuHooks& SocialMenu();
// The menu's floating notice with the text of that key in the current language; the log without a menu.
void SocialNotice(const std::string& key);
