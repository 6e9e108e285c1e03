#include "pitch/CapUI.h"

#include "pitch/CapController.h"
#include "pitch/CapStamina.h"

void CapUI::Setup(CapController* cap, bool /*mine*/, int32_t lvl, Structs::CapSize /*capSize*/) {
    capController_ = cap;
    level = lvl;
    ResetActions();
}

void CapUI::UpdateUsingStamina(int32_t /*currentTurns*/, bool active) { usingStamina = active; }

void CapUI::ResetActions() {
    bars.clear();
    if (!capController_ || !capController_->capStamina) return;
    const CapStamina* stamina = capController_->capStamina;
    for (int32_t bar = 1; bar <= stamina->maxTurns; ++bar) bars[bar] = stamina->maxStaminaTurn;
}
