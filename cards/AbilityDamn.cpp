/*
 * Raises the costs of the local hand for a number of turn ends and shows it with effects. DoAction
 * sets the counter and the character's effect, then starts CurseRoutine if the local player is not
 * on turn; the routine flies effects to the cards, adds the glows and raises the costs. EndTurn
 * counts down to RestablishCost, which FinishAbility also uses. costRaised tells whether there is
 * anything to undo.
 */
#include "cards/AbilityDamn.h"

#include <optional>

#include "core/CorvathUtils.h"
#include "engine/input/Camera.h"
#include "engine/ui/UIRoot.h"

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "match/PanelGame.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"

namespace {

// Where a point of the pitch, as the main camera sees it, lies within the card bar's container (the
// menu's screen space, lowered by the container's own height); none without a camera or a menu root.
std::optional<engine::Vector3> OnTheMenu(engine::Vector3 world, engine::GameObject* container) {
    engine::Camera* camera = engine::Camera::main();
    auto* root = container ? container->GetComponentInParent<engine::UIRoot>() : nullptr;
    if (!camera || !root) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Vector3 ui = CorvathUtils::GetScreenPosition(screen, root->pixelSizeAdjustment());
    // With the point at y = 300 in menu space and the container at y = 100, the result is y = 200;
    // depth is flattened to 0.
    return engine::Vector3(ui.x, ui.y - container->localPosition().y, 0.0f);
}

}  // namespace

namespace {

// Null while no match panel exists. The routine calls this again after each wait instead of
// keeping the pointer.
UICardGameManager* Hand() {
    PanelGame* panel = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
    return panel ? panel->uiCardGameManager.get() : nullptr;
}

}  // namespace

void AbilityDamn::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    EventsManager::OnEndTurn.Add(this, &AbilityDamn::EndTurn);
}

void AbilityDamn::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    EventsManager::OnEndTurn.Remove(this, &AbilityDamn::EndTurn);
}

void AbilityDamn::DoAction(CapController* /*cap*/) {
    ++amountActions;
    // With an amount of 2 the counter goes 2, 1, 0, and the second end of turn lifts the curse.
    turnsRemain = RoundedAmount();
    const engine::Vector3 at = gameObject()->position();
    PlayOneShot(FX_TYPE::FX_ABILITY_MUMMY_IN, at);
    StopHeld(fxCharacter);
    FXSettings* fx = Play(FX_TYPE::FX_ABILITY_MUMMY, at);
    Attach(fx, gameObject()->parent());
    fxCharacter = fx;
    if (!LocalHasTurn()) StartRoutine(CurseRoutine());
}

engine::Routine AbilityDamn::CurseRoutine() {
    fxGUI.clear();
    co_await engine::WaitForSeconds(kCurseDelay);
    UICardGameManager* hand = Hand();
    engine::GameObject* container = hand ? hand->containerCards.get() : nullptr;
    if (!hand || !container) co_return;
    // The curse flies from the character to each hand card, growing on its way.
    const engine::Vector3 from = gameObject()->position();
    const std::optional<engine::Vector3> start = OnTheMenu(from, container);
    for (const engine::Ref<CardGame>& card : hand->listCards) {
        if (!card) continue;
        FXSettings* fx = PlayOneShot(FX_TYPE::FX_ABILITY_MUMMY_CURSE, from);
        if (!fx) continue;
        fx->gameObject()->SetParent(container, !start);
        // Without a camera or menu root there is no start point, and the effect is left where its
        // parenting puts it.
        if (start) fx->gameObject()->SetLocalPosition(*start);
        fx->gameObject()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
        engine::DOMove(fx->gameObject(), card->gameObject()->position(), kFlightTime);
        // The scale grows from 0.3 to 5 in the same 1.5 seconds as the move, so growth and flight
        // end together.
        engine::DOScale(fx->gameObject(), 5.0f, kFlightTime);
    }
    co_await engine::WaitForSeconds(kFlightTime);
    // The panel may have closed during the flight, so hand and container are fetched and checked
    // again before use.
    hand = Hand();
    container = hand ? hand->containerCards.get() : nullptr;
    if (!hand || !container) co_return;
    // Walks the hand as it is now, so the glows go to the cards held after the flight, even if the
    // hand changed on the way.
    for (const engine::Ref<CardGame>& card : hand->listCards) {
        if (!card) continue;
        FXSettings* fx = Play(FX_TYPE::FX_ABILITY_MUMMY_CARDS, card->gameObject()->position());
        if (!fx) continue;
        fx->gameObject()->SetParent(container, true);
        fx->gameObject()->SetLocalScale(engine::Vector3::one());
        fx->StartEmission();
        fxGUI.emplace_back(fx);
    }
    hand->RaiseCosts(1);
    // Set only once the costs are really raised, so that RestablishCost does not restore costs
    // this ability never touched.
    costRaised = true;
}

void AbilityDamn::EndTurn() {
    if (IsFinished()) return;
    --turnsRemain;
    // Testing for exactly 0 lifts the curse once; later turn ends take the counter below 0 and do
    // nothing more.
    if (turnsRemain == 0) RestablishCost();
}

void AbilityDamn::RestablishCost() {
    // Comes before the costRaised test because the character's effect also runs on the device
    // where no costs were raised.
    StopHeld(fxCharacter);
    if (!costRaised) return;
    if (UICardGameManager* hand = Hand()) hand->RestablishCosts();
    for (engine::Ref<FXSettings>& fx : fxGUI) {
        if (FXSettings* glow = fx.get()) glow->StopEmission();
        // The glow stops emitting at once but is let go only after kGlowStopTime, which leaves its
        // last particles time to fade.
        StopHeldDelayed(fx, kGlowStopTime);
    }
    fxGUI.clear();
    costRaised = false;
}
