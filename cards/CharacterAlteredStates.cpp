/*
 * Holds the states on one cap and counts them down from the global turn event. The turn and update
 * subscriptions follow the component being enabled, while those to the cap's death and the match
 * end are made by Setup and dropped by Unsubscribe. Setup comes before any state is added, because
 * a new entry is given the cap stored there. States that run out or are removed end through
 * FinishAt.
 */
#include "cards/CharacterAlteredStates.h"

#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapStamina.h"

void CharacterAlteredStates::OnEnable() {
    EventsManager::OnEndTurn.Add(this, &CharacterAlteredStates::EndTurn);
    EventsManager::OnUpdate.Add(this, &CharacterAlteredStates::DoUpdate);
}

void CharacterAlteredStates::OnDisable() {
    EventsManager::OnEndTurn.Remove(this, &CharacterAlteredStates::EndTurn);
    EventsManager::OnUpdate.Remove(this, &CharacterAlteredStates::DoUpdate);
}

void CharacterAlteredStates::OnDestroy() {
    Unsubscribe();
}

// Unsubscribe has to run while capController_ still points to the old cap, or that cap's OnDead
// would keep this listener. It also prevents a second OnEndMatch subscription when Setup is
// repeated. Entries still in the list are dropped without FinishState.
void CharacterAlteredStates::Setup(CapController* cap) {
    Unsubscribe();
    capController_ = cap;
    listAlteredStates.clear();
    if (capController_ && capController_->capEvents) {
        capController_->capEvents->OnDead.Add(this, &CharacterAlteredStates::RemoveAllAlteredStates);
    }
    EventsManager::OnEndMatch.Add(this, &CharacterAlteredStates::RemoveAllAlteredStates);
}

void CharacterAlteredStates::AddAlteredState(Structs::AlteredStates state, int32_t turns) {
    if (turns > 0) {
        if (AlteredState* held = Find(state)) {
            held->AddTurns(turns);
        } else {
            auto entry = std::make_unique<AlteredState>();
            AlteredState* raw = entry.get();
            // The entry is in the list before the event goes out, so a listener asking
            // HasAlteredState already finds it. raw is taken earlier because the move leaves entry
            // null.
            listAlteredStates.push_back(std::move(entry));
            raw->Setup(capController_.get(), state, turns);
            if (capController_ && capController_->capEvents) capController_->capEvents->CastAlteredState(raw);
        }
    }
    if (auto* character = GetComponent<CharacterBase>()) character->CheckStatesVFX();
}

void CharacterAlteredStates::AddTurns(Structs::AlteredStates state, int32_t turns) {
    if (AlteredState* held = Find(state)) held->AddTurns(turns);
}

// With 3 turns left, taking 2 leaves the state with 1, while taking 3 or more ends it.
void CharacterAlteredStates::RemoveAlteredSateTurns(Structs::AlteredStates state, int32_t turns) {
    for (size_t i = 0; i < listAlteredStates.size(); ++i) {
        if (listAlteredStates[i]->alteredState != state) continue;
        listAlteredStates[i]->turnsLeft -= turns;
        if (listAlteredStates[i]->turnsLeft <= 0) FinishAt(i);
        return;
    }
}

void CharacterAlteredStates::RemoveAlteredSate(Structs::AlteredStates state) {
    for (size_t i = 0; i < listAlteredStates.size(); ++i) {
        if (listAlteredStates[i]->alteredState != state) continue;
        FinishAt(i);
        return;
    }
}

void CharacterAlteredStates::RemoveAlteredStates(bool fullClear) {
    // Walking backwards means an erase shifts just the entries already visited; an empty list
    // skips the loop. The index is checked again in case finishing one state shortened the list
    // further.
    for (size_t i = listAlteredStates.size(); i-- > 0;) {
        if (i >= listAlteredStates.size()) continue;
        const Structs::AlteredStates kind = listAlteredStates[i]->alteredState;
        if (!fullClear &&
            (kind == Structs::AlteredStates::Exhausted || kind == Structs::AlteredStates::Sacred)) {
            continue;
        }
        FinishAt(i);
    }
}

// Afterwards neither a death nor the match end clears this list until Setup runs again.
void CharacterAlteredStates::RemoveAllAlteredStates() {
    RemoveAlteredStates(true);
    Unsubscribe();
}

bool CharacterAlteredStates::HasAlteredState(Structs::AlteredStates state) const {
    return Find(state) != nullptr;
}

AlteredState* CharacterAlteredStates::Find(Structs::AlteredStates state) const {
    for (const auto& held : listAlteredStates) {
        if (held->alteredState == state) return held.get();
    }
    return nullptr;
}

// A state with 2 turns left drops to 1 at this turn's end and ends at the next one.
void CharacterAlteredStates::EndTurn() {
    if (capController_ && HasAlteredState(Structs::AlteredStates::Poisoned)) {
        // The poison bites before the countdown, so a poison that ends now still bites once more.
        if (capController_->capStamina) {
            capController_->capStamina->UseStamina(poisonDamage, Structs::StaminaUseType::Hit);
        }
        capController_->CheckNoStamina();
    }
    // The out-of-stamina rule may have replaced the character, which empties this list.
    for (size_t i = listAlteredStates.size(); i-- > 0;) {
        if (i >= listAlteredStates.size()) continue;
        AlteredState* state = listAlteredStates[i].get();
        state->turnsLeft -= 1;
        if (state->turnsLeft <= 0) FinishAt(i);
    }
}

void CharacterAlteredStates::DoUpdate() {
    // UpdateFX must not add or remove states, since that would invalidate this loop's iterators.
    for (const auto& held : listAlteredStates) held->UpdateFX();
}

void CharacterAlteredStates::FinishAt(size_t index) {
    // The local pointer keeps the state alive through FinishState; it is destroyed on return, so
    // pointers obtained from Find are then invalid.
    std::unique_ptr<AlteredState> entry = std::move(listAlteredStates[index]);
    listAlteredStates.erase(listAlteredStates.begin() + static_cast<std::ptrdiff_t>(index));
    entry->FinishState();
}

// Also runs before any Setup, so a null cap is skipped here.
void CharacterAlteredStates::Unsubscribe() {
    if (capController_ && capController_->capEvents) {
        capController_->capEvents->OnDead.Remove(this, &CharacterAlteredStates::RemoveAllAlteredStates);
    }
    EventsManager::OnEndMatch.Remove(this, &CharacterAlteredStates::RemoveAllAlteredStates);
}
