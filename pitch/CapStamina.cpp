/*
 * Keeps a cap's stamina as two numbers: currentTurns is the bar in use, counted from 1, and
 * staminaTurn is what is left in it, with the bars below taken as full. Spending borrows from the
 * next bar down and healing carries into the next bar up. Changes are drawn through CapUI, and
 * altered states on the character can cancel a cost or be ended by healing. Setup must run first,
 * since it sets the bar size that the other methods calculate with.
 */
#include "pitch/CapStamina.h"

#include <cmath>
#include <string>

#include "core/CorvathUtils.h"
#include "engine/Math.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapUI.h"
#include "pitch/ElementsCap.h"

namespace {

CapCharacter* CharacterOf(CapController* cap) {
    return cap && cap->elements ? cap->elements->capCharacter.get() : nullptr;
}

bool HasState(CapController* cap, Structs::AlteredStates state) {
    CapCharacter* character = CharacterOf(cap);
    return character && character->HasAlteredState(state);
}

}  // namespace

void CapStamina::Setup(CapController* cap) {
    capController_ = cap;
    const auto& stats = cap->characterStats;
    // Stamina 90 over 3 turns gives three bars of 30, starting full. The cap must not be null
    // here.
    maxTurns = currentTurns = stats.turns;
    // The game data gives every character at least one bar; a row without bars leaves the cap empty.
    maxStaminaTurn = staminaTurn = stats.turns > 0 ? stats.stamina / static_cast<float>(stats.turns) : 0.0f;
}

void CapStamina::DrawBar(int32_t bar, float value) {
    if (capController_ && capController_->capUI) capController_->capUI->UpdateStamina(bar, value);
}

// A true result also proves that the character exists, which is why callers use CharacterOf
// without a null test after it.
bool CapStamina::IsExhaustedGeneric() const {
    return capController_ && capController_->cardPlayer.idCard == 0 &&
           HasState(capController_, Structs::AlteredStates::Exhausted);
}

void CapStamina::UseStamina(float amount, Structs::StaminaUseType useType) {
    // An empty cap stops here, before the extra shot is looked at.
    if (currentTurns <= 0) return;
    // The sign is dropped: -10 and 10 cost the same.
    const float a = std::fabs(amount);
    if (useType == Structs::StaminaUseType::Shoot && hasExtraShot) {
        UseExtraShot();
        return;
    }
    // In the Sacred state a hit costs nothing and shows neither flash nor message.
    if (useType == Structs::StaminaUseType::Hit && HasState(capController_, Structs::AlteredStates::Sacred)) {
        staminaTurn = CorvathUtils::RoundFloatDecimals(staminaTurn);
        return;
    }
    staminaTurn -= a;
    // With bars of 30, currentTurns 3 and 10 left, a cost of 50 gives -40, then -10 in bar 2, then
    // 20 in bar 1. A bar emptied exactly also passes on, to a full bar below.
    while (staminaTurn <= 0 && currentTurns > 0) {
        if (currentTurns == 1) {
            // There is no bar left to borrow from, so the rest of the cost is dropped.
            staminaTurn = 0;
            DrawBar(1, 0);
            currentTurns = 0;
        } else {
            staminaTurn += maxStaminaTurn;
            DrawBar(currentTurns, 0);
            currentTurns -= 1;
        }
    }
    if (staminaTurn < 0.001f) {
        staminaTurn = 0;
    } else if (currentTurns >= 1) {
        DrawBar(currentTurns, staminaTurn);
    }
    // Rounded up, so a cost of 0.2 shows as 1. The number is the cost asked for, even when the cap
    // had less left.
    const int shown = engine::Mathf::CeilToInt(a);
    if (shown != 0) {
        if (CapCharacter* character = CharacterOf(capController_)) character->DoFlash(useType, 0.15f);
        if (capController_ && capController_->capUI) {
            capController_->capUI->AddStaminaMessage(std::to_string(std::abs(shown)), useType);
        }
    }
    staminaTurn = CorvathUtils::RoundFloatDecimals(staminaTurn);
}

void CapStamina::UseFullStamina(Structs::StaminaUseType useType) {
    // The bar in use plus the full ones below it: 20 left in bar 3 of 30 gives 20 + 60 = 80. On an
    // empty cap the sum is meaningless, but UseStamina returns at once.
    UseStamina(staminaTurn + maxStaminaTurn * static_cast<float>(currentTurns - 1), useType);
}

void CapStamina::AddStamina(float amount, Structs::StaminaUseType useType) {
    staminaTurn += amount;
    if (staminaTurn > maxStaminaTurn) {
        // Already in the top bar, so the excess is lost.
        if (currentTurns == maxTurns) {
            staminaTurn = maxStaminaTurn;
        } else {
            // Lifts an empty cap from 0 to 1, so that filling begins at the first bar.
            currentTurns = engine::Mathf::Clamp(currentTurns, 1, maxTurns);
            // With bars of 30, 10 left in bar 1 of 3 and 45 added, the sum is 55: n is 1 and r is
            // 25. Bar 1 is filled and bar 2 becomes the bar in use with 25.
            const int n = engine::Mathf::FloorToInt(staminaTurn / maxStaminaTurn);
            const float r = std::fmod(staminaTurn, maxStaminaTurn);
            staminaTurn = maxStaminaTurn;
            for (int i = 0; i < n; ++i) {
                // The first pass fills the bar in use; later passes each move up one.
                if (i > 0 && currentTurns < maxTurns) currentTurns += 1;
                DrawBar(currentTurns, maxStaminaTurn);
            }
            if (r > 0 && currentTurns < maxTurns) {
                currentTurns += 1;
                DrawBar(currentTurns, maxStaminaTurn);
                staminaTurn = r;
            }
        }
    } else if (currentTurns == 0) {
        currentTurns = 1;
    }
    // An exhausted generic cap gets its whole stamina back when the state ends.
    if (IsExhaustedGeneric()) {
        CharacterOf(capController_)->RemoveAlteredState(Structs::AlteredStates::Exhausted);
    }
    // Drawn after the state is removed, since that can change both values.
    DrawBar(currentTurns, staminaTurn);
    if (capController_ && capController_->capUI) {
        capController_->capUI->AddStaminaMessage(std::to_string(std::abs(engine::Mathf::CeilToInt(amount))),
                                                 useType);
    }
}

void CapStamina::FillStamina() {
    currentTurns = maxTurns;
    staminaTurn = maxStaminaTurn;
    if (capController_ && capController_->capUI) capController_->capUI->ResetActions();
    DrawBar(currentTurns, staminaTurn);
}

void CapStamina::ForceUpdateStamina(int32_t turns, float stamina) {
    currentTurns = turns;
    staminaTurn = stamina;
    if (IsExhaustedGeneric() && (turns > 0 || stamina > 0)) {
        CharacterOf(capController_)->RemoveAlteredState(Structs::AlteredStates::Exhausted);
        // Ending the state refilled the bars; the match state's values stand.
        currentTurns = turns;
        staminaTurn = stamina;
    }
    // With 4 bars, turns 2 and stamina 15, bars 4 and 3 are drawn empty, bar 2 at 15 and bar 1
    // full.
    for (int32_t bar = maxTurns; bar > turns; --bar) DrawBar(bar, 0);
    if (turns >= 1) DrawBar(turns, stamina);
    for (int32_t bar = turns - 1; bar >= 1; --bar) DrawBar(bar, maxStaminaTurn);
    if (capController_) capController_->CheckNoStamina();
}

void CapStamina::UseExtraShot() {
    if (capController_ && capController_->capEvents)
        capController_->capEvents->CastOnUseExtraShot(capController_);
}

float CapStamina::CalculatePercentStamina() const {
    const float full = maxStaminaTurn * static_cast<float>(maxTurns);
    // With 3 bars of 30, bar 2 in use and 15 left, this gives 15 * 2 / 90, about 0.33, though 45
    // of 90 remain. A cap without bars gives 0 instead of a division by zero.
    return full > 0 ? (staminaTurn * static_cast<float>(currentTurns)) / full : 0.0f;
}
