/*
 * Locks one slot of the local hand for a number of turn ends. If the local player has the turn,
 * DoAction only plays an effect on the character; otherwise it picks the slot and LockRoutine
 * animates and blocks it. EndTurn or FinishAbility undoes the block through ReleaseCard. orderCard
 * carries the slot between these steps, and cardLocked tells whether a block is in place.
 */
#include "cards/AbilityDiscardCard.h"

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "match/PanelGame.h"
#include "pitch/FXSettings.h"

namespace {

UICardGameManager* Hand() {
    PanelGame* panel = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
    return panel ? panel->uiCardGameManager.get() : nullptr;
}

constexpr float kFlightTime = 0.5f;

}  // namespace

void AbilityDiscardCard::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    EventsManager::OnEndTurn.Add(this, &AbilityDiscardCard::EndTurn);
}

void AbilityDiscardCard::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    EventsManager::OnEndTurn.Remove(this, &AbilityDiscardCard::EndTurn);
}

void AbilityDiscardCard::PlayOnCharacter() {
    engine::Vector3 at = gameObject()->position();
    at.z = -10.0f;
    PlayOneShot(particlesCharacter, at);
}

void AbilityDiscardCard::DoAction(CapController* /*cap*/) {
    ++amountActions;
    if (LocalHasTurn()) {
        materialCard = "CardNone";
        PlayOnCharacter();
        return;
    }
    UICardGameManager* hand = Hand();
    if (!hand) return;
    orderCard = hand->GetLastDeckFree();
    // A negative orderCard turns into a huge size_t, fails the bounds test below and gives idCard
    // 0.
    const auto slot = static_cast<size_t>(orderCard);
    idCard =
        slot < hand->listCards.size() && hand->listCards[slot] ? hand->listCards[slot]->cardStat.idCard : 0;
    materialCard = "Card" + std::to_string(idCard);
    StartRoutine(LockRoutine());
}

engine::Routine AbilityDiscardCard::LockRoutine() {
    // Set before the first wait, so a turn that ends during the animation already counts.
    turnsRemain = RoundedAmount();
    co_await engine::WaitForSeconds(0.1f);
    UICardGameManager* hand = Hand();
    StopHeld(fxGUI);
    FXSettings* fx = Play(particlesGUI, gameObject()->position());
    if (fx && hand) {
        fx->gameObject()->SetParent(hand->gameObject(), true);
        fx->gameObject()->SetLocalScale(engine::Vector3::one());
        const auto slot = static_cast<size_t>(orderCard);
        if (slot < hand->listCards.size() && hand->listCards[slot]) {
            engine::DOMove(fx->gameObject(), hand->listCards[slot]->gameObject()->position(), kFlightTime);
        }
    }
    fxGUI = fx;
    co_await engine::WaitForSeconds(0.5f);
    PlayOnCharacter();
    co_await engine::WaitForSeconds(0.2f);
    // The block falls about 0.8 seconds in (0.1 + 0.5 + 0.2), after the effect's half-second
    // flight to the card.
    if ((hand = Hand())) hand->BlockDeck(orderCard);
    cardLocked = true;
}

void AbilityDiscardCard::EndTurn() {
    if (IsFinished()) return;
    // `before` holds the value ahead of the decrement: with an amount of 1, the first end of turn
    // reads 1 and releases the card.
    const int32_t before = turnsRemain--;
    if (before == 1 && cardLocked) ReleaseCard();
}

void AbilityDiscardCard::ReleaseCard() {
    if (FXSettings* fx = fxGUI.get()) fx->Play();
    if (UICardGameManager* hand = Hand()) hand->ReleaseDeck(orderCard);
    cardLocked = false;
}

void AbilityDiscardCard::FinishAbility() {
    // LockRoutine has to stop first, or it could still block the slot after the ability has ended.
    StopAllRoutines();
    if (cardLocked) ReleaseCard();
    StopHeld(fxGUI);
}
