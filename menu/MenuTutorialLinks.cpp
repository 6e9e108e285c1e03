/*
 * Connects the menu walkthrough to the live menu by filling the function table that MenuTutorial()
 * returns. Small helpers walk from the menu singletons down to a chest slot, a deck card or a tab
 * button and give null when a link on the way is missing. The installed functions call these
 * helpers at the moment of use, so installing keeps no pointer to a panel and can happen before
 * the menu exists. A press whose target is missing does nothing.
 */
#include "menu/MenuTutorialLinks.h"

#include <vector>

#include "cards/CardItem.h"
#include "engine/GameObject.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "rewards/ChestSlot.h"
#include "rewards/ContainerDeck.h"
#include "rewards/PanelCardStats.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelInfoChest.h"
#include "tutorial/MenuTutorialLinks.h"
#include "ui/UISpriteMOD.h"

namespace {

PanelMenu* Menu() {
    MenuDirector* director = MenuDirector::Instance();
    return director ? director->panelMenu.get() : nullptr;
}

BottomButtons* Bar() {
    PanelMenu* menu = Menu();
    return menu ? menu->bottomButtons.get() : nullptr;
}

// The range is tested before the index is used, so a negative slot, a slot past the end or an
// empty entry gives null. With four entries, 0 to 3 are looked up and 4 gives null.
ChestSlot* Slot(int slot) {
    PanelMatch* tab = PanelMatch::Instance();
    if (!tab || slot < 0 || static_cast<size_t>(slot) >= tab->listChestSlots.size()) return nullptr;
    return tab->listChestSlots[static_cast<size_t>(slot)].get();
}

CardItem* DeckCard(int card) {
    PanelMenu* menu = Menu();
    PanelDeck* deck = menu && menu->panelScreens ? menu->panelScreens->panelDeck.get() : nullptr;
    ContainerDeck* cards = deck ? deck->containerDeck.get() : nullptr;
    if (!cards || card < 0 || static_cast<size_t>(card) >= cards->listCardsDeck.size()) return nullptr;
    return cards->listCardsDeck[static_cast<size_t>(card)].get();
}

PanelCardStats* CardStats() {
    return PanelCardStats::isValid() ? PanelCardStats::Instance() : nullptr;
}

template <class T>
engine::GameObject* ObjectOf(T* component) {
    return component ? component->gameObject() : nullptr;
}

// The object each hotspot of the walkthrough lies over.
engine::GameObject* HotspotTarget(int hotspot) {
    switch (hotspot) {
        // Hotspots 0 and 2 share the first chest slot; hotspot 1, between them, lies over the
        // unlock button of the chest info panel.
        case 0:
        case 2:
            return ObjectOf(Slot(0));
        case 1: {
            PanelMenu* menu = Menu();
            PanelInfoChest* info = menu ? menu->panelInfoChest.get() : nullptr;
            return info ? info->buttonUnlock.get() : nullptr;
        }
        case 3:
            return Bar() ? ObjectOf(Bar()->buttonDeck.get()) : nullptr;
        case 8:
            return ObjectOf(DeckCard(0));
        case 9: {
            CardItem* card = DeckCard(0);
            return card && card->buttonInfo ? card->buttonInfo->gameObject() : nullptr;
        }
        case 10: {
            PanelCardStats* stats = CardStats();
            return stats && stats->buttonUpgrade ? stats->buttonUpgrade->gameObject() : nullptr;
        }
        case 11: {
            PanelCardStats* stats = CardStats();
            // The button is found by its object name, so renaming the "Close" child in the panel
            // leaves this hotspot without a target.
            return stats ? stats->gameObject()->FindChild("Close") : nullptr;
        }
        case 12:
            return Bar() ? ObjectOf(Bar()->buttonMatch.get()) : nullptr;
        // Numbers without a case of their own, such as 4 to 7, land here. This buttonMatch belongs
        // to the match tab itself and is not the bottom bar's button of the same name used by case
        // 12.
        default: {
            PanelMatch* tab = PanelMatch::Instance();
            return tab ? tab->buttonMatch.get() : nullptr;
        }
    }
}

}  // namespace

void InstallMenuTutorialLinks() {
    MenuTutorialLinks& links = MenuTutorial();
    links.overlayParent = []() -> engine::GameObject* {
        PanelMenu* menu = Menu();
        return menu ? menu->gameObject()->parent() : nullptr;
    };
    links.hotspotTarget = &HotspotTarget;
    links.tapChestSlot = [](int slot) {
        if (ChestSlot* chest = Slot(slot)) chest->OnClick();
    };
    links.unlockChest = [] {
        PanelMenu* menu = Menu();
        if (PanelInfoChest* info = menu ? menu->panelInfoChest.get() : nullptr) info->OnButtonUnlock();
    };
    links.pressDeckButton = [] {
        if (ButtonMainBottom* button = Bar() ? Bar()->buttonDeck.get() : nullptr) button->OnClick();
    };
    links.pressMatchButton = [] {
        if (ButtonMainBottom* button = Bar() ? Bar()->buttonMatch.get() : nullptr) button->OnClick();
    };
    links.tapDeckCard = [](int card) {
        if (CardItem* item = DeckCard(card)) item->OnClick();
    };
    links.openDeckCardInfo = [](int card) {
        if (CardItem* item = DeckCard(card)) item->OnButtonInfo();
    };
    links.pressPlay = [] {
        if (PanelMatch* tab = PanelMatch::Instance()) tab->OnButtonPlay();
    };
    links.matchTabHand = []() -> HandTutorial* {
        PanelMatch* tab = PanelMatch::Instance();
        return tab ? tab->handPanel.get() : nullptr;
    };
}
