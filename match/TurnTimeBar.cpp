/*
 * Runs the final countdown bar of a turn as a chain of routines. Begin hides the bar and starts
 * CountdownToStart, which waits out the early part of the turn and calls In; that starts
 * FillAndDrain and Spark side by side. The two share the bar's value, which one writes and the
 * other follows, and moving_, which StopSpark clears to end the spark. Out cuts the chain at any
 * point.
 */
#include "match/TurnTimeBar.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "match/GameDirector.h"

namespace {

// The countdown is kept for profiles with at least two wins.
bool PastFirstMatch() {
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    return profile && profile->pStats_matchs_wins() > 1;
}

// Rounds to the nearest whole number; under the default rounding mode halves go to the even one,
// so 2.5 gives "2" and 3.5 gives "4".
std::string Whole(float seconds) {
    return std::to_string(static_cast<int>(std::nearbyint(seconds)));
}

}  // namespace

float TurnTimeBar::EntryDelay(double turnTimeLeft, float countdown) {
    // With 30 seconds left and a countdown of 5, the wait is 30 - 1.15 - 5 = 23.85 seconds.
    // Filling and holding take 1 second, so the drain ends about 0.15 seconds before the turn
    // does.
    const double wait = turnTimeLeft - (waitFilledTime + fillTime + 0.15) - countdown;
    return wait > 0.0 ? static_cast<float>(wait) : 0.0f;
}

void TurnTimeBar::OnEnable() {
    Begin();
}

void TurnTimeBar::Begin() {
    StopAllRoutines();
    const bool counts = PastFirstMatch();
    if (counts) StartRoutine(CountdownToStart());
    // Scale zero hides the bar until In; when the countdown is not started, it stays hidden.
    gameObject()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (engine::UIWidget* fg = Foreground()) originalColor = fg->color();
}

void TurnTimeBar::OnDisable() {
    Out();
}

engine::UIWidget* TurnTimeBar::Foreground() const {
    return bar ? bar->foregroundWidget : nullptr;
}

engine::Routine TurnTimeBar::CountdownToStart() {
    if (initialized && turnLabel) turnLabel->text(originalLabelText);
    if (filledFX) filledFX->SetActive(false);
    GameDirector* director = GameDirector::Current();
    const float wait = EntryDelay(director ? director->currentTurnTime : 0.0, time);
    t = 0.0f;
    while (t < wait) {
        co_await engine::WaitForEndOfFrame();
        StopSpark();
        t += engine::Time::deltaTime();
    }
    In();
}

void TurnTimeBar::In() {
    if (bar) bar->value(0.0f);
    engine::GameObject* self = gameObject();
    // Full width but no height, so the bar opens vertically.
    self->SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    engine::DOScale(self, 1.0f, 0.7f).SetEase(engine::Ease::OutBack);
    StartRoutine(FillAndDrain());
    StartRoutine(Spark());
    engine::AudioSystem::Post("Game_TiempoFinal", self);
}

void TurnTimeBar::Tint(engine::Color from, engine::Color to, float share) {
    engine::UIWidget* fg = Foreground();
    if (!fg) return;
    share = std::clamp(share, 0.0f, 1.0f);
    fg->color(engine::Color(from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
                            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share));
}

engine::Routine TurnTimeBar::FillAndDrain() {
    if (filledFX) filledFX->SetActive(true);
    const engine::Color white = engine::Color::white();
    float elapsed = 0.0f;
    while (elapsed < fillTime) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        const float share = std::min(1.0f, elapsed / fillTime);
        if (bar) bar->value(share);
        Tint(originalColor, white, share);
    }
    if (turnLabel) {
        // The label's own text is saved once, before the first number replaces it. Saving again on
        // a later turn could store a number as the original.
        if (!initialized) {
            originalLabelText = turnLabel->text();
            initialized = true;
        }
        turnLabel->text(Whole(time));
    }
    elapsed = 0.0f;
    while (elapsed < waitFilledTime) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        Tint(white, originalColor, elapsed / waitFilledTime);
    }
    if (turnLabel) engine::DOScaleX(turnLabel->gameObject(), 1.0f, 0.3f);
    elapsed = 0.0f;
    while (elapsed < time) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        // Worked example with time 5: after 1.5 seconds 3.5 are left, so the bar stands at 0.7 and
        // the label reads "4".
        const float left = std::max(0.0f, time - elapsed);
        if (bar) bar->value(time > 0.0f ? left / time : 0.0f);
        if (turnLabel) turnLabel->text(Whole(left));
    }
    StopSpark();
}

engine::Routine TurnTimeBar::Spark() {
    if (FXParticles) FXParticles->Play();
    moving_ = true;
    while (moving_) {
        co_await engine::WaitForEndOfFrame();
        // StopSpark may have run during the wait, so the flag is tested again before the spark is
        // moved.
        if (!moving_) break;
        if (FXTransform && bar) {
            engine::Vector3 p = FXTransform->localPosition();
            // Maps the bar's value 0 to 1 onto x -500 to 500; 0.7 gives 200.
            p.x = bar->value() * 1000.0f - 500.0f;
            FXTransform->SetLocalPosition(p);
        }
    }
}

void TurnTimeBar::StopSpark() {
    moving_ = false;
    if (FXParticles) FXParticles->Stop();
}

void TurnTimeBar::Out() {
    StopAllRoutines();
    // Needed as well as stopping the routines: a stopped Spark does not clear moving_ itself, and
    // its particles would play on.
    StopSpark();
    if (filledFX) filledFX->SetActive(false);
    engine::DOScale(gameObject(), 0.0f, 0.5f).SetEase(engine::Ease::InOutQuad);
    if (initialized && turnLabel) turnLabel->text(originalLabelText);
    engine::AudioSystem::Post("Game_TiempoFinal_Stop", gameObject());
}
