/*
 * Sets up the deck tab and switches it between decks. Setup prepares the cards, emoji and
 * formation containers first, then the section tabs, and numbers the deck buttons before it picks
 * the chosen one. SelectDeck passes a deck to the same containers, then has the player's team
 * dressed again. The containers, tabs and buttons are Refs that may be empty, and the code skips
 * those that are.
 */
#include "rewards/PanelDeck.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "rewards/ButtonDeck.h"
#include "rewards/ContainerAlignment.h"
#include "rewards/ContainerDeck.h"
#include "rewards/ContainerEmoji.h"
#include "ui/ButtonSelectOptionTeam.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

void PanelDeck::Setup() {
    if (ContainerDeck* cards = containerDeck.get()) cards->Setup();
    if (ContainerEmoji* emoji = containerEmoji.get()) emoji->Setup();
    if (ContainerAlignment* alignment = containerAlingment.get()) alignment->Setup();
    if (buttonSelectDeck) buttonSelectDeck->Select(false);
    if (buttonSelectCrest) buttonSelectCrest->Deselect();
    if (buttonSelectKit) buttonSelectKit->Deselect();
    for (size_t i = 0; i < listButtonsDeck.size(); ++i) {
        if (ButtonDeck* button = listButtonsDeck[i].get()) button->Setup(static_cast<int32_t>(i));
    }
    const PlayerManager* player = Player();
    // Without a player, deck 0 counts as the chosen one.
    const int32_t chosen = player ? player->deckselected : 0;
    // This loop needs the numbering above: it compares idDeck, so a button not yet set up could
    // match the wrong deck.
    for (auto& ref : listButtonsDeck) {
        ButtonDeck* button = ref.get();
        // The menu's set-up shows the chosen deck without naming the analytics screen after it.
        if (button && button->idDeck == chosen) button->Select(false);
    }
    StartRoutine(ResetScrollLater());
}

engine::Routine PanelDeck::ResetScrollLater() {
    co_await engine::WaitForSeconds(0.2f);
    // The scroll is looked up after the wait, since it may have gone in the meantime.
    if (engine::UIScrollView* scroll = scrollDeck.get()) scroll->ResetPosition();
}

void PanelDeck::SelectDeck(int32_t id) {
    if (ContainerDeck* cards = containerDeck.get()) cards->ChangeDeck(id);
    if (ContainerEmoji* emoji = containerEmoji.get()) emoji->ChangeDeck(id);
    if (ContainerAlignment* alignment = containerAlingment.get()) alignment->ChangeDeck(id);
    if (PlayerManager* player = Player()) player->SetTeamPlayer();
}

void PanelDeck::ShowDeckButtons(bool show) {
    for (auto& ref : listButtonsDeck) {
        if (ButtonDeck* button = ref.get()) button->gameObject()->SetActive(show);
    }
}

void PanelDeck::ShowOptions(bool show) {
    for (ButtonSelectOptionTeam* tab :
         {buttonSelectDeck.get(), buttonSelectCrest.get(), buttonSelectKit.get()}) {
        if (tab) tab->gameObject()->SetActive(show);
    }
    ShowDeckButtons(show);
}
