/*
 * Grants bonus elixir to the owner of the cap. For the local player the amount is sent as an event
 * partway through an animation, once the particles have had their flight time. For the other side
 * it is added directly, and only in a bot match. Both paths take the amount from Bonus.
 */
#include "cards/AbilityAddElixir.h"

#include <vector>

#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"
#include "ui/UISpriteMOD.h"

namespace {

// Null when there is no match panel or no card bar; both callers then leave out the parts that
// need the bar.
UICardGameManager* Hand() {
    PanelGame* panel = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
    return panel ? panel->uiCardGameManager.get() : nullptr;
}

}  // namespace

void AbilityAddElixir::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap || !cap->playerController) return;
    if (cap->playerController->ItsMine()) {
        ElixirShow();
        // Returning here keeps the local player from being credited twice, since ShowRoutine
        // grants the bonus itself.
        return;
    }
    const GameDirector* director = GameDirector::Current();
    if (director && director->vsIA) cap->playerController->ChangeElixir(Bonus());
}

void AbilityAddElixir::ElixirShow() {
    CapController* owner = capController.get();
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(owner));
    // Started before the checks below, so a missing bar or effects manager costs only the glow,
    // not the elixir.
    StartRoutine(ShowRoutine());
    // The bar's segments the bonus fills next glow for a moment.
    UICardGameManager* hand = Hand();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    PlayerController* me = scene ? scene->playerMe.get() : nullptr;
    FXManager* manager = FXManager::Instance();
    if (!hand || !me || !manager) return;
    // The fraction is dropped, so 3.9 counts as 3. At 10 or above no segment is chosen.
    const auto e = static_cast<int32_t>(me->currentElixir());
    std::vector<int32_t> segments;
    if (e == 0) {
        segments = {0, 1};
    } else if (e >= 1 && e <= 8) {
        segments = {e - 1, e};
    } else if (e == 9) {
        segments = {8};
    }
    for (int32_t s : segments) {
        const auto i = static_cast<size_t>(s);
        if (i < hand->listElixirPart.size() && hand->listElixirPart[i]) {
            manager->PlayDuringTime(FX_TYPE::FX_ABILITY_ADD_ELIXIR_GUI,
                                    hand->listElixirPart[i]->gameObject()->position(), kSegmentGlowTime);
        }
    }
}

// Runs over several frames, so anything held across a wait may have gone. The bonus object is
// therefore fetched from its reference again after each wait that precedes its use.
engine::Routine AbilityAddElixir::ShowRoutine() {
    engine::GameObject* bonus = elixirObject.get();
    const engine::Vector3 at = bonus ? bonus->position() : PositionOf(capController.get());
    if (bonus) {
        // Detached while keeping its world placement, so it no longer follows the ability's object
        // during the show.
        bonus->SetParent(nullptr, true);
        bonus->SetLocalScale(engine::Vector3());
        bonus->SetActive(true);
        engine::DOScale(bonus, 3.0f, kGrowTime).SetEase(engine::Ease::OutBack);
    }
    // Ends the effect of an earlier bonus that is still held, before the handle is overwritten.
    StopHeld(elixirParticles);
    FXSettings* fx = Play(FX_TYPE::FX_ABILITY_ADD_ELIXIR, at);
    elixirParticles = fx;
    UICardGameManager* hand = Hand();
    if (fx && hand && hand->iconElixir) {
        engine::DOMove(fx->gameObject(), hand->iconElixir->gameObject()->position(), kFlightTime)
            .SetEase(engine::Ease::InCirc);
    }
    co_await engine::WaitForSeconds(kFlightTime);
    // Waits for the flight time even when no effect could be played, so the elixir arrives at the
    // same moment either way.
    EventsManager::CastChangeElixir(Bonus());
    StopHeldAtEnd(elixirParticles);
    // The flight is part of the show time, so kShowTime must not be smaller than kFlightTime.
    co_await engine::WaitForSeconds(kShowTime - kFlightTime);
    if ((bonus = elixirObject.get())) engine::DOScale(bonus, 0.0f, kGrowTime).SetEase(engine::Ease::InBack);
    // Lets the shrink finish before the object is hidden.
    co_await engine::WaitForSeconds(kGrowTime);
    // Back under the ability, hidden, for the next bonus.
    if ((bonus = elixirObject.get())) {
        bonus->SetParent(gameObject(), false);
        bonus->SetActive(false);
    }
}
