// What the menu walkthrough needs of the menu shell, which sits above the tutorial: the parent of its
// overlay, the objects its hotspots lie over, the presses it makes for the player and the match tab's own
// hint hand. The menu fills these when its scene is registered; an empty link does nothing.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}
class HandTutorial;

struct MenuTutorialLinks {
    // The parent of the menu panel, under which the overlay is made.
    std::function<engine::GameObject*()> overlayParent;
    // The object hotspot n lies over (null: the hotspot keeps its place).
    std::function<engine::GameObject*(int hotspot)> hotspotTarget;
    // A tap on chest slot n of the home match tab.
    std::function<void(int slot)> tapChestSlot;
    // Unlock on the menu's chest information panel.
    std::function<void()> unlockChest;
    // The bottom bar's deck and match buttons.
    std::function<void()> pressDeckButton;
    std::function<void()> pressMatchButton;
    // The deck screen's card n of the deck: a tap, and its information.
    std::function<void(int card)> tapDeckCard;
    std::function<void(int card)> openDeckCardInfo;
    // Play on the home match tab.
    std::function<void()> pressPlay;
    // The home match tab's own hint hand.
    std::function<HandTutorial*()> matchTabHand;
};

MenuTutorialLinks& MenuTutorial();
