#include "cards/CharacterAlteredStates.h"

#include "core/EventsManager.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"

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
    if (turns <= 0) return;
    for (auto& held : listAlteredStates) {
        if (held->alteredState == state) {
            held->AddTurns(turns);
            return;
        }
    }
    auto entry = std::make_unique<AlteredState>();
    AlteredState* raw = entry.get();
    listAlteredStates.push_back(std::move(entry));
    raw->Setup(capController_.get(), state, turns);
    if (capController_ && capController_->capEvents) capController_->capEvents->CastAlteredState(raw);
}

void CharacterAlteredStates::RemoveAlteredSate(Structs::AlteredStates state) {
    for (size_t i = 0; i < listAlteredStates.size();) {
        if (listAlteredStates[i]->alteredState != state) {
            ++i;
            continue;
        }
        // Take it out first: finishing looks at the states still held.
        std::unique_ptr<AlteredState> entry = std::move(listAlteredStates[i]);
        listAlteredStates.erase(listAlteredStates.begin() + static_cast<std::ptrdiff_t>(i));
        entry->FinishState();
    }
}

void CharacterAlteredStates::RemoveAllAlteredStates() {
    while (!listAlteredStates.empty()) {
        std::unique_ptr<AlteredState> entry = std::move(listAlteredStates.back());
        listAlteredStates.pop_back();
        entry->FinishState();
    }
    Unsubscribe();
}

bool CharacterAlteredStates::HasAlteredState(Structs::AlteredStates state) const {
    for (const auto& held : listAlteredStates) {
        if (held->alteredState == state) return true;
    }
    return false;
}

void CharacterAlteredStates::OnDestroy() { Unsubscribe(); }

void CharacterAlteredStates::Unsubscribe() {
    if (capController_ && capController_->capEvents) {
        capController_->capEvents->OnDead.Remove(this, &CharacterAlteredStates::RemoveAllAlteredStates);
    }
    EventsManager::OnEndMatch.Remove(this, &CharacterAlteredStates::RemoveAllAlteredStates);
}
