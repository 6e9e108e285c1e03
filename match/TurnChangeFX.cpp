/*
 * Switches the turn captions and particles on and off and animates the captions' colours. TurnOn
 * first clears whatever is showing through TurnOff, then starts the pulse and, on a first turn, a
 * fade followed by a delayed second one.
 */
#include "match/TurnChangeFX.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"

namespace {

const engine::Color kYellow(1.0f, 0.92f, 0.016f, 1.0f);

void Enable(engine::UILabel* label, bool on) {
    if (label) label->SetEnabled(on);
}

}  // namespace

void TurnChangeFX::Start() {
    if (bigLabGoal) {
        Enable(bigLabGoal.get(), false);
        Enable(smallLab.get(), false);
    }
}

void TurnChangeFX::TurnOff() {
    if (firstTurnParticles) firstTurnParticles->SetActive(false);
    if (eachTurnParticles) eachTurnParticles->SetActive(false);
    Enable(bigLabGoal.get(), false);
    Enable(smallLab.get(), false);
    if (smallLab) smallLab->color(staticColor);
    if (pulse_.IsRunning()) StopRoutine(pulse_);
    pulse_ = engine::RoutineHandle();
    StopAllRoutines();
}

void TurnChangeFX::TurnOn(bool firstTurn) {
    TurnOff();
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    // Profiles with fewer than two wins see no banner; the old one has already been cleared.
    if (!profile || profile->pStats_matchs_wins() < 2) return;
    if (firstTurn) {
        if (firstTurnParticles) firstTurnParticles->SetActive(true);
        if (bigLabGoal) {
            Enable(bigLabGoal.get(), true);
            // The fade can finish after this component is gone or disabled, so the callback holds
            // a checked reference. With the default wait, yellowing begins 0.8 + 1.0 = 1.8 seconds
            // after the start.
            engine::Ref<TurnChangeFX> self(this);
            engine::DOColor(bigLabGoal.get(), engine::Color::white(), 0.8f).OnComplete([self] {
                if (self && self->isActiveAndEnabled()) self->StartRoutine(self->YellowAfterWait());
            });
        }
    }
    if (eachTurnParticles) eachTurnParticles->SetActive(true);
    Enable(smallLab.get(), true);
    pulse_ = StartRoutine(Pulse());
}

engine::Routine TurnChangeFX::YellowAfterWait() {
    co_await engine::WaitForSeconds(waitTime);
    if (bigLabGoal) engine::DOColor(bigLabGoal.get(), kYellow, 0.6f);
}

engine::Routine TurnChangeFX::Pulse() {
    Enable(smallLab.get(), true);
    co_await engine::WaitForSeconds(5.0f);
    // Each round lasts 5 seconds: 2 towards flowyColor, 2 back and 1 at rest. TurnOff ends the
    // loop.
    while (true) {
        if (smallLab) engine::DOColor(smallLab.get(), flowyColor, 2.0f);
        co_await engine::WaitForSeconds(2.0f);
        if (smallLab) engine::DOColor(smallLab.get(), staticColor, 2.0f);
        co_await engine::WaitForSeconds(3.0f);
    }
}
