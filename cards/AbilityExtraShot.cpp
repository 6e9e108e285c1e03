/*
 * Hands out free shots and keeps, for each cap that got one, its bar effects, cap effect and shine
 * particles in parallel lists. DoAction appends one entry to every list and subscribes to that
 * cap's events; RemoveExtraShot finds the entry through IndexOf, stops its effects and erases the
 * same index from all the lists. Between the two, ActivateShine toggles the shines. The owner's
 * glow, ownFX, starts in Setup and stops when the last entry goes or the ability finishes.
 */
#include "cards/AbilityExtraShot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "match/NetworkDirector.h"
#include "pitch/ActionStamina.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/FXSettings.h"

namespace {

// A null shield, or a child not found by that name, gives an empty ref, which is stored as it is
// and skipped when used.
engine::Ref<engine::ParticleSystem> ShineOf(FXSettings* shield, const char* name) {
    engine::GameObject* child = shield ? shield->gameObject()->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void AbilityExtraShot::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    listCapsAffected.clear();
    listGUIFxs.clear();
    listCharFxs.clear();
    shieldLShines.clear();
    shieldRShines.clear();
    if (!cap) return;
    if (cap->capEvents) cap->capEvents->OnDead.Add(this, &AbilityExtraShot::RemoveExtraShots);
    // Stops the glow of an earlier Setup before ownFX is overwritten, after which it could no
    // longer be reached.
    StopHeld(ownFX);
    FXSettings* glow = Play(FX_TYPE::FX_ABILITY_CLEO, PositionOf(cap));
    Attach(glow, cap->gameObject());
    ownFX = glow;
    if (target == Structs::AbilityTarget::Area && !IsSyncing()) {
        // The owner is read when the delay ends, not now, so the area appears where the owner is
        // by then.
        After(kAreaDisplayDelay, [this] {
            Scale(PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(capController.get())), radius);
        });
    }
}

// Gives -1 for a cap without an entry; callers must test for it before using the result as an
// index.
int AbilityExtraShot::IndexOf(const CapController* cap) const {
    for (size_t i = 0; i < listCapsAffected.size(); ++i) {
        if (listCapsAffected[i].get() == cap) return static_cast<int>(i);
    }
    return -1;
}

void AbilityExtraShot::DoAction(CapController* cap) {
    ++amountActions;
    // A cap that already has an extra shot is left alone, so it does not get a second entry in the
    // lists. The action has been counted by then.
    if (!cap || !cap->capStamina || cap->capStamina->hasExtraShot ||
        cap->HasAlteredState(Structs::AlteredStates::Exhausted)) {
        return;
    }
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(capController.get()));
    cap->capStamina->AddExtraShot();
    if (cap->capEvents) {
        cap->capEvents->OnPrepareExtraShot.Add(this, &AbilityExtraShot::ActivateShine);
        cap->capEvents->OnUseExtraShot.Add(this, &AbilityExtraShot::RemoveExtraShot);
    }
    listCapsAffected.emplace_back(cap);

    // The shield on the stamina bars, to their right as the local player sees them.
    NetworkDirector* network = NetworkDirector::Current();
    // Player 2's device mirrors the offsets: 0.41 becomes -0.41. Without a network director the
    // right side is used.
    const float side = network && network->myPlayerID == 2 ? -1.0f : 1.0f;
    std::vector<engine::Ref<FXSettings>> barFxs;
    engine::Ref<engine::ParticleSystem> leftShine;
    engine::Ref<engine::ParticleSystem> rightShine;
    const int32_t bars = cap->capStamina->maxTurns;
    // The bars are indexed up to maxTurns - 1, so listActions must hold at least that many. With
    // maxTurns 3, bars 0 to 2 each get an effect and the shield goes on bar 2.
    if (cap->capUI && bars > 0 && static_cast<size_t>(bars) <= cap->capUI->listActions.size()) {
        for (int32_t b = 0; b < bars; ++b) {
            engine::GameObject* bar = cap->capUI->listActions[static_cast<size_t>(b)]->gameObject();
            FXSettings* fx = Play(FX_TYPE::FX_ABILITY_CLEO_BAR,
                                  bar->position() + engine::Vector3(side * kBarOffset, 0.0f, 0.0f));
            Attach(fx, bar);
            if (fx) barFxs.emplace_back(fx);
        }
        engine::GameObject* last = cap->capUI->listActions[static_cast<size_t>(bars - 1)]->gameObject();
        FXSettings* shield = Play(FX_TYPE::FX_ABILITY_CLEO_BAR_SHIELD,
                                  last->position() + engine::Vector3(side * kShieldOffset, 0.0f, 0.0f));
        Attach(shield, last);
        if (shield) barFxs.emplace_back(shield);
        leftShine = ShineOf(shield, kLeftShine);
        rightShine = ShineOf(shield, kRightShine);
        // The shines show only while an aimed shot would spend the free shot.
        for (const auto& shine : {leftShine, rightShine}) {
            if (shine) shine->gameObject()->SetActive(false);
        }
    }
    // Pushed even when empty: all five lists must grow by one per cap, because RemoveExtraShot
    // erases the same index from each.
    listGUIFxs.push_back(std::move(barFxs));
    shieldLShines.push_back(leftShine);
    shieldRShines.push_back(rightShine);

    FXSettings* onCap = Play(FX_TYPE::FX_ABILITY_CLEO_PLAYER, PositionOf(cap));
    Attach(onCap, cap->gameObject());
    listCharFxs.emplace_back(onCap);
}

void AbilityExtraShot::ActivateShine(CapController* cap, bool condition) {
    const int i = IndexOf(cap);
    if (i < 0) return;
    for (auto* shines : {&shieldLShines, &shieldRShines}) {
        engine::ParticleSystem* shine = (*shines)[static_cast<size_t>(i)].get();
        if (!shine) continue;
        // The object is activated before Play, since a particle system on an inactive object does
        // not run.
        shine->gameObject()->SetActive(condition);
        if (condition) shine->Play();
    }
}

void AbilityExtraShot::RemoveExtraShot(CapController* cap) {
    const int found = IndexOf(cap);
    if (found >= 0) {
        const auto i = static_cast<size_t>(found);
        if (cap->capStamina) cap->capStamina->RemoveExtraShot();
        auto& guiFxs = listGUIFxs[i];
        // Stops the shield first and the bars after it, the reverse of the order in which they
        // were added.
        for (auto it = guiFxs.rbegin(); it != guiFxs.rend(); ++it) StopHeld(*it);
        StopHeld(listCharFxs[i]);
        listCapsAffected.erase(listCapsAffected.begin() + found);
        listGUIFxs.erase(listGUIFxs.begin() + found);
        listCharFxs.erase(listCharFxs.begin() + found);
        shieldLShines.erase(shieldLShines.begin() + found);
        shieldRShines.erase(shieldRShines.begin() + found);
        // The owner glows only while some cap still has an entry, so the last removal ends it.
        if (listCapsAffected.empty()) StopHeld(ownFX);
    }
    // Reached for a cap without an entry too, so its handlers are dropped in either case.
    if (cap && cap->capEvents) {
        cap->capEvents->OnPrepareExtraShot.Remove(this, &AbilityExtraShot::ActivateShine);
        cap->capEvents->OnUseExtraShot.Remove(this, &AbilityExtraShot::RemoveExtraShot);
    }
}

void AbilityExtraShot::RemoveExtraShots() {
    // Loops over a copy, because RemoveExtraShot erases from listCapsAffected while the loop runs.
    // Refs whose cap is gone are skipped.
    const auto caps = listCapsAffected;
    for (auto it = caps.rbegin(); it != caps.rend(); ++it) {
        if (CapController* cap = it->get()) RemoveExtraShot(cap);
    }
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityExtraShot::RemoveExtraShots);
    }
}

void AbilityExtraShot::FinishAbility() {
    StopHeld(ownFX);
}
