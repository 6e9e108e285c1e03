// A match on one device (the shared match fixture) with the card tray dealt from a deck of the profile,
// and a finger on the match screen: presses, moves and releases at positions of the portrait virtual
// screen (UI units, origin at the centre).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardGame.h"
#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/DeckSlots.h"
#include "engine/input/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "tests/support/MatchFixture.h"

namespace cards_test {

class CardBarTest : public testing_support::MatchTest {
  protected:
    // Side 1 gets these cards; the deck is the profile's selected one. Fewer than 2 wins keep the deck's
    // order.
    void GiveDeck(const std::vector<int32_t>& cards, int32_t wins = 1) {
        DeckSlots deck;
        deck.listCards = cards;
        profile->listCardsSlots = {deck};
        profile->deckselected = 0;
        profile->stats_matchs_wins = wins;
    }
    // A match prepared on this device (side 1, connected), the tray dealt and slid in, the cards resting.
    void Deal(const std::vector<int32_t>& cards, int32_t wins = 1, bool vsIA = false) {
        GiveDeck(cards, wins);
        authority.Connect();
        PrepareMatch(1, vsIA);
        cardBar->Setup();
        cardBar->ShowContainerCards();
        Frames(60);
        cardBar->SetPosInitCard();
    }
    // The local side's turn in the strategy phase with this much elixir.
    void LocalTurn(float elixir) {
        authority.SendTurnState(authority.FirstTurn(1));
        Frame();
        Side(1)->currentElixir(elixir);
    }
    CardGame* Hand(int slot) const { return cardBar->listCards.at(static_cast<size_t>(slot)).get(); }
    std::vector<int32_t> HandIds() const {
        std::vector<int32_t> ids;
        for (const auto& c : cardBar->listCards) ids.push_back(c->idCard);
        return ids;
    }
    std::vector<int32_t> PileIds() const {
        std::vector<int32_t> ids;
        for (const CardDeck& d : cardBar->listDeck) ids.push_back(d.ID);
        return ids;
    }

    // ---- the finger, in UI units ----
    engine::Vector2 Screen(engine::Vector3 ui) const { return uiRoot->UIToScreen(ui); }
    // The resting centre of a hand card in UI units.
    engine::Vector3 CardCentre(int slot) const { return Hand(slot)->gameObject()->position(); }
    void Press(engine::Vector3 at) {
        ui->PointerDown(Screen(at));
        Frame();
    }
    void Move(engine::Vector3 to) {
        ui->PointerMove(Screen(to));
        Frame();
    }
    void Release(engine::Vector3 at) {
        ui->PointerUp(Screen(at));
        Frame();
    }
    // A press on the card, a small move that starts the drag, then moves in steps up to `to`.
    void DragCard(int slot, engine::Vector3 to, int steps = 6) {
        const engine::Vector3 from = CardCentre(slot);
        Press(from);
        Move(from + engine::Vector3(0.0f, 20.0f, 0.0f));
        for (int i = 1; i <= steps; ++i) Move(engine::Vector3::Lerp(from, to, static_cast<float>(i) / steps));
    }
    // A cap's position on the match screen (UI units).
    engine::Vector3 OnScreen(CapController* cap) const {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 screen = camera->WorldToScreenPoint(cap->gameObject()->position());
        const engine::Vector2 local = uiRoot->ScreenToUI(engine::Vector2(screen.x, screen.y));
        return engine::Vector3(local.x, local.y, 0.0f);
    }
};

}  // namespace cards_test
