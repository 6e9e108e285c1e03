/*
 * Keeps one deck button chosen at a time through the panel's buttonDeckSelected, which the buttons
 * share. A tap stores and saves the choice, announces the crest change and then calls Select,
 * which animates this button, sends the former one back to its idle look and has the panel show
 * the deck. Select itself saves nothing, so it can also restore a choice already in the profile.
 */
#include "rewards/ButtonDeck.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "rewards/PanelDeck.h"
#include "ui/AnalyticsScreens.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

void ButtonDeck::Setup(int32_t id) {
    idDeck = id;
    if (UILabelMOD* label = labNum.get()) label->text(std::to_string(id + 1));
}

void ButtonDeck::OnClick() {
    PanelDeck* deck = panelDeck.get();
    if (deck && deck->buttonDeckSelected.get() == this) return;
    // The profile takes the new deck before the event is cast, so a listener that reads
    // deckselected finds the new number.
    if (PlayerManager* player = Player()) {
        player->deckselected = idDeck;
        player->SaveUser(true, {PlayerManager::UserFields::deckselected});
    }
    EventsManager::CastChangeCrest();
    Select();
}

void ButtonDeck::Select(bool nameScreen) {
    engine::GameObject* go = gameObject();
    // Running tweens are stopped first, or a quick change of choice would leave the old and new
    // moves pulling at the same button.
    engine::DOKill(go);
    engine::DOLocalMoveY(go, enablePositionY, 0.2f);
    engine::DOScale(go, enableScaleCrest, 0.3f);
    if (UILabelMOD* label = labNum.get()) {
        engine::DOKill(label->gameObject());
        engine::DOLocalMove(label->gameObject(), enablePositionLabel, 0.5f).SetEase(engine::Ease::OutBack);
        label->fontSize(enableSizeLabel);
    }
    if (UISpriteMOD* a = arrow.get()) {
        engine::DOKill(a->gameObject());
        engine::DOLocalMoveY(a->gameObject(), enablePositionArrow, 0.3f);
        engine::DOScale(a->gameObject(), enableScaleArrow, 0.2f);
        engine::DOColor(a, colorEnable, 0.2f);
    }
    if (UISpriteMOD* b = back.get()) engine::DOFade(b, 1.0f, 0.2f);

    PanelDeck* deck = panelDeck.get();
    // Without a panel the button still takes its chosen look, but no deck is shown and no screen
    // is reported.
    if (!deck) return;
    ButtonDeck* previous = deck->buttonDeckSelected.get();
    // The former button has to be read and released before the next line overwrites the reference.
    // Selecting the same button again skips this, or Deselect would undo the look just started.
    if (previous && previous != this) previous->Deselect();
    deck->buttonDeckSelected = this;
    deck->SelectDeck(idDeck);
    if (nameScreen) AnalyticsScreens::SetScreen("cartas_equipo_" + std::to_string(idDeck + 1));
}

void ButtonDeck::Deselect() {
    engine::GameObject* go = gameObject();
    engine::DOKill(go);
    engine::DOLocalMoveY(go, disablePositionY, 0.2f);
    engine::DOScale(go, disableScaleCrest, 0.3f);
    if (UILabelMOD* label = labNum.get()) {
        engine::DOKill(label->gameObject());
        engine::DOLocalMove(label->gameObject(), disablePositionLabel, 0.5f);
        label->fontSize(disableSizeLabel);
    }
    if (UISpriteMOD* a = arrow.get()) {
        engine::DOKill(a->gameObject());
        engine::DOLocalMoveY(a->gameObject(), disablePositionArrow, 0.3f);
        engine::DOScale(a->gameObject(), disableScaleArrow, 0.2f);
        engine::DOColor(a, colorDisable, 0.2f);
    }
    if (UISpriteMOD* b = back.get()) engine::DOFade(b, 0.0f, 0.2f);
}
