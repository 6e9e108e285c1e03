/*
 * Drives the in-match screen: it resets the widgets for a match and redraws them as turns begin
 * and end. OnEnable and OnDisable attach and detach BeginTurn and EndTurn at the EventsManager
 * events, and BeginTurn takes the side in turn, the turns left and the stage from GameDirector.
 * Setup has to run before ShowInfoUIPlayer, since it works out where the badges rest, and before
 * the first BeginTurn, since it arms firstTurn_ and resets the shown stage. A widget the template
 * lacks is skipped.
 */
#include "match/PanelGame.h"

#include <string>

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/SerializationManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "match/ButtonExpression.h"
#include "match/ExpressionPlayer.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PanelGameTemplate.h"
#include "match/PlayerController.h"
#include "match/PracticeMode.h"
#include "match/TurnChangeFX.h"
#include "match/TurnTimeBar.h"
#include "match/TurnsBar.h"
#include "match/UIPlayer.h"
#include "pitch/GoalParticles.h"
#include "tutorial/HandTutorial.h"
#include "ui/UISpriteMOD.h"

namespace {

const engine::Color kSyncOk(0.2f, 0.85f, 0.3f, 1.0f);
const engine::Color kSyncWrong(0.9f, 0.2f, 0.2f, 1.0f);
const engine::Color kTrayWaiting(0.5f, 0.5f, 0.5f, 1.0f);

// Null while there is no GameManager, so callers test the result.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// A missing profile counts as no wins, which keeps the emote button hidden in Setup.
int32_t Wins() {
    PlayerManager* p = Profile();
    return p ? p->pStats_matchs_wins() : 0;
}

void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the whole object that carries the widget, and with it the object's children.
template <class T>
void ActivateOwner(const engine::Ref<T>& widget, bool on) {
    if (widget) widget->gameObject()->SetActive(on);
}

// Virtual units across the screen under the root the screen lives in.
float ScreenWidthInUnits(engine::GameObject* object) {
    engine::Engine* e = engine::Engine::Current();
    const float pixels = e ? static_cast<float>(e->screenWidth()) : 0.0f;
    // The walk starts at the object itself and stops at the nearest UIRoot. With 2000 pixels and
    // an adjustment of 0.5 the result is 1000 units; with no root above, the raw pixel count is
    // returned, and with no engine 0.
    for (engine::GameObject* o = object; o; o = o->parent()) {
        if (auto* root = o->GetComponent<engine::UIRoot>()) return pixels * root->pixelSizeAdjustment();
    }
    return pixels;
}

}  // namespace

// The new panel is not stored here: its own Awake fills instance_, and later calls then return
// that one. The result is null when the template is absent or carries no PanelGame, so callers
// must test it.
PanelGame* PanelGame::Instance() {
    if (instance_) return instance_;
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    engine::GameObject* object =
        engine::Resources::Instantiate(kTemplatePath, PanelGameTemplate::MatchUiRoot());
    return object ? object->GetComponent<PanelGame>() : nullptr;
}

void PanelGame::Awake() {
    // The first panel to wake keeps the slot; a later one does not displace it.
    if (!instance_) instance_ = this;
}

void PanelGame::Start() {
    UpdateChecksum(true);
}

void PanelGame::OnEnable() {
    ListenToHub(true);
}

void PanelGame::OnDisable() {
    ListenToHub(false);
}

// Both handlers are removed before they are added, so switching on twice does not leave a turn
// handled twice, and switching off again from OnDestroy does no harm.
void PanelGame::ListenToHub(bool on) {
    EventsManager::OnBeginTurn.Remove(this, &PanelGame::BeginTurn);
    EventsManager::OnEndTurn.Remove(this, &PanelGame::EndTurn);
    if (!on) return;
    EventsManager::OnBeginTurn.Add(this, &PanelGame::BeginTurn);
    EventsManager::OnEndTurn.Add(this, &PanelGame::EndTurn);
}

void PanelGame::OnDestroy() {
    OnDisable();
    // Only the panel that holds the slot empties it, so destroying a second one leaves the first
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

void PanelGame::Hide(bool obligue, float delay) {
    // Without a UIPanel the base class is bypassed: the object goes off at once and both arguments
    // are ignored. isShowing has to be cleared by hand on this path.
    if (!panel) {
        gameObject()->SetActive(false);
        isShowing = false;
        return;
    }
    PanelTransitions::Hide(obligue, delay);
}

// Brings the screen back to its pre-match state, undoing what an earlier match left on, so the
// same panel can be set up again.
void PanelGame::Setup() {
    GameDirector* director = GameDirector::Current();
    PlayerManager* profile = Profile();
    // 1. Counters and the card tray.
    totalAttackTurns = 0;
    totalDefendTurns = 0;
    if (uiCardGameManager) uiCardGameManager->Setup();
    // 2. Buttons and the stage.
    Activate(buttonEndPractice,
             director && director->matchOpponentType == Structs::MatchOpponentType::Practice);
    Activate(buttonWin, false);
    Activate(buttonLose, false);
    extendedState_ = Structs::ExtendedState::Normal;
    // 3. Warnings and captions.
    FinishTurnAdvise(false);
    if (labFinishTime) labFinishTime->alpha(0.0f);
    ActivateOwner(labWaitingOpp, false);
    ActivateOwner(labTimeout, false);
    if (labMatchOver) labMatchOver->gameObject()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // 4. The badges wait off screen at badge 1's height.
    const float half = 0.5f * ScreenWidthInUnits(gameObject());
    posInitUIP1 = -half;
    posInitUIP2 = half;
    if (uiPlayer1 && uiPlayer2) {
        const float y = uiPlayer1->gameObject()->localPosition().y;
        uiPlayer1->gameObject()->SetLocalPosition({-kBadgeOffScreen, y, 0.0f});
        uiPlayer2->gameObject()->SetLocalPosition({kBadgeOffScreen, y, 0.0f});
    }
    // 5. The tray and the emote button.
    Activate(blackNoTurn, false);
    Activate(gridsCards, true);
    if (buttonChat) buttonChat->spriteName("Spr_Bubble");
    Activate(panelCommands, false);
    Activate(elixirBar, true);
    // The emote button needs at least two wins: with one it stays hidden.
    ActivateOwner(buttonChat, Wins() > 1);
    for (const auto& bubble : {expressionPlayer1, expressionPlayer2}) {
        if (bubble) bubble->gameObject()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // 6. The emotes of the selected deck.
    if (profile) {
        // A negative deck index would become a huge unsigned one and fail the size test below,
        // leaving emojis null instead of reading outside the list.
        const auto deck = static_cast<size_t>(profile->deckselected);
        const std::vector<int32_t>* emojis =
            deck < profile->listCardsSlots.size() ? &profile->listCardsSlots[deck].listEmojis : nullptr;
        for (size_t i = 0; i < listButtonExpressions.size(); ++i) {
            // Buttons beyond the end of the deck's emote list are left as they are.
            if (listButtonExpressions[i] && emojis && i < emojis->size())
                listButtonExpressions[i]->Setup((*emojis)[i]);
        }
    }
    // 7. Effects, pointers, banners and tutorial holders.
    for (const auto& goal : {particlesGoalMe, particlesGoalOpp, particlesGoalInvalid}) {
        if (goal) goal->HideGoal();
    }
    Activate(arrowTime, false);
    Activate(arrowTimePlayers, false);
    Activate(arrowTimeOpps, false);
    Activate(overtimeFX, false);
    Activate(ElixirBarOvertimeFX, false);
    Activate(overtime2FX, false);
    Activate(ElixirBarOvertime2FX, false);
    if (myTurnFX) myTurnFX->TurnOff();
    if (oppTurnFX) oppTurnFX->TurnOff();
    if (HandTutorial* hand = handTutorial.get()) {
        // The tweens are stopped before the hand is hidden, so none of them goes on changing it
        // afterwards.
        hand->KillAllTween();
        hand->ForceHide();
        hand->gameObject()->SetActive(false);
    }
    if (containerInstruction) containerInstruction->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // 8. The turns bar.
    ActivateOwner(labTurnsRemain, false);
    if (progressTurns) progressTurns->value(0.0f);
    const GameInfoManager* data = GameInfoManager::Instance();
    // One less than the configured count, so 10 turns start as "9"; BeginTurn then overwrites it
    // with the director's own number.
    if (labTurnsRemain && data) labTurnsRemain->text(std::to_string(data->gameplayStat.gameTurns - 1));
    if (labElixirTurn) labElixirTurn->text("+3");
    // Makes the next BeginTurn play the opening sound for its side and tell the banner that this
    // is the first turn.
    firstTurn_ = true;
}

void PanelGame::StageAndTurnsBar() {
    GameDirector* director = GameDirector::Current();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!director || !data) return;
    const auto& g = data->gameplayStat;
    // Step receives the stage shown so far and the director's present one, and its answer decides
    // the label, bar and effects. extendedState_ must therefore still hold the old stage at this
    // call and is overwritten only afterwards.
    const TurnsBar::Result r = TurnsBar::Step(
        extendedState_, director->extendedState,
        {g.gameTurns, g.extendedTurns, director->remainTurns, g.extendedTurnElixir, g.extended2TurnElixir});
    // The label is optional in the result; without one the old text stays and the energy sound is
    // not played.
    if (r.elixirLabel) {
        if (labElixirTurn) labElixirTurn->text(*r.elixirLabel);
        engine::AudioSystem::Post("Game_EnergiaFull", gameObject());
    }
    extendedState_ = r.stage;
    if (progressTurns) progressTurns->value(r.bar);
    // The two pairs of effects exclude each other, and any other stage switches both pairs off.
    const bool first = extendedState_ == Structs::ExtendedState::Extended1;
    const bool second = extendedState_ == Structs::ExtendedState::Extended2;
    Activate(overtimeFX, first);
    Activate(ElixirBarOvertimeFX, first);
    Activate(overtime2FX, second);
    Activate(ElixirBarOvertime2FX, second);
}

// Redraws everything that depends on whose turn it is. Without a director it returns before
// touching any widget or counter.
void PanelGame::BeginTurn() {
    GameDirector* director = GameDirector::Current();
    if (!director) return;
    const bool mine = director->isMyTurn();
    // 1.
    Activate(IAMark, director->vsIA);
    if (labTurnsRemain) labTurnsRemain->text(std::to_string(director->remainTurns));
    ActivateOwner(labWaitingOpp, false);
    Activate(blackNoTurn, !mine);
    // 2.
    StageAndTurnsBar();
    // 3. and 4.
    UICardGameManager* tray = uiCardGameManager.get();
    TurnChangeFX* banner = mine ? myTurnFX.get() : oppTurnFX.get();
    TurnChangeFX* otherBanner = mine ? oppTurnFX.get() : myTurnFX.get();
    if (mine) {
        if (tray && tray->backCards) tray->backCards->color(engine::Color::white());
        if (tray) {
            for (const auto& card : tray->listCards) {
                if (card) card->ChangeElixir();
            }
        }
        if (firstTurn_) engine::AudioSystem::Post("Game_Ataca", gameObject());
        ++totalAttackTurns;
    } else {
        // The opponent's turn greys the card back and the cards; the branch above sets the back to
        // white again.
        if (tray && tray->backCards) tray->backCards->color(kTrayWaiting);
        if (tray) {
            for (const auto& card : tray->listCards) {
                if (card) card->DoBlackWhite();
            }
            if (tray->nextCard) tray->nextCard->DoBlackWhite();
        }
        if (firstTurn_) engine::AudioSystem::Post("Game_Defiende", gameObject());
        ++totalDefendTurns;
    }
    if (banner) banner->TurnOn(firstTurn_);
    Activate(mine ? particlesMyTurn : particlesOppTurn, true);
    // The time bar of the side in turn counts down to its entry.
    TurnTimeBar* bar = mine ? playerTimeBar.get() : opponentTimeBar.get();
    if (bar) {
        // Begin is called directly only on a bar that is already active, where SetActive(true)
        // would change nothing. An inactive bar is switched on instead.
        if (bar->gameObject()->activeSelf())
            bar->Begin();
        else
            bar->gameObject()->SetActive(true);
    }
    // 5.
    engine::UILabel* caption = mine ? labMyTurn.get() : labOppTurn.get();
    if (caption) {
        engine::GameObject* o = caption->gameObject();
        // Stopping the old punch and restoring full scale comes first; a punch cut off midway
        // would otherwise leave a distorted size for the new one to start from.
        engine::DOKill(o);
        o->SetLocalScale(engine::Vector3::one());
        engine::DOPunchScale(o, engine::Vector3(0.5f, 0.5f, 0.5f), 0.3f, 0, 1.0f).SetDelay(0.3f);
    }
    Activate(mine ? particlesOppTurn : particlesMyTurn, false);
    if (otherBanner) otherBanner->TurnOff();
    // Cleared last, because the opening sound and the banner above still read it.
    firstTurn_ = false;
}

void PanelGame::EndTurn() {
    GameDirector* director = GameDirector::Current();
    // The waiting label appears after either side's turn unless the opponent is the AI; a missing
    // director counts as a human opponent. BeginTurn hides it again.
    ActivateOwner(labWaitingOpp, !(director && director->vsIA));
    Activate(fullElixirFX, false);
}

void PanelGame::FinishTurnAdvise(bool active) {
    // Repeated calls with the same value stop here, so the object is touched only when the warning
    // really changes.
    if (active == isActiveAdvise_) return;
    isActiveAdvise_ = active;
    if (finishTurnAdvise) finishTurnAdvise->SetActive(active);
}

void PanelGame::ShowLabTimeout() {
    if (!labTimeout) return;
    engine::UILabel* label = labTimeout.get();
    engine::GameObject* object = label->gameObject();
    engine::DOKill(object);
    object->SetActive(true);
    label->alpha(1.0f);
    engine::DOPunchScale(object, engine::Vector3(0.3f, 0.3f, 0.3f), 0.5f, 0, 1.0f);
    // The text stays readable for 2 seconds and is gone after 2.5. Only its alpha reaches 0: the
    // object stays active until Setup switches it off.
    engine::DOFade(label, 0.0f, 0.5f).SetDelay(2.0f);
}

void PanelGame::ShowGoal(bool isMeGoal) {
    GoalParticles* goal = isMeGoal ? particlesGoalMe.get() : particlesGoalOpp.get();
    if (goal) goal->ShowGoal(false);
}

void PanelGame::ShowInfoUIPlayer() {
    // Only x is animated, so the badges keep the shared height Setup gave them.
    if (uiPlayer1) engine::DOLocalMoveX(uiPlayer1->gameObject(), posInitUIP1, 0.5f);
    if (uiPlayer2) engine::DOLocalMoveX(uiPlayer2->gameObject(), posInitUIP2, 0.5f);
}

void PanelGame::CheckFullElixir() {
    PlayerManager* profile = Profile();
    // A profile with fewer than two matches leaves the effect exactly as it was, neither on nor
    // off.
    if (!fullElixirFX || !profile || profile->pStats_total_matches() < 2) return;
    // isValid is asked first, so Instance is used only when there is a scene; with no player the
    // effect goes off.
    PlayerController* me = GameScene::isValid() ? GameScene::Instance()->playerMe.get() : nullptr;
    fullElixirFX->SetActive(me && me->currentElixir() == PlayerController::kMaxElixir);
}

void PanelGame::UpdateChecksum(bool ok) {
    checksumOk_ = ok;
    if (checksum) checksum->color(ok ? kSyncOk : kSyncWrong);
}

void PanelGame::ShowFinishTime(int32_t val) {
    if (labFinishTime) {
        engine::UILabel* label = labFinishTime.get();
        engine::GameObject* o = label->gameObject();
        engine::DOKill(o);
        label->text(std::to_string(val));
        label->alpha(1.0f);
        engine::DOPunchScale(o, engine::Vector3(1.0f, 1.0f, 1.0f), 0.3f, 5, 0.5f);
        // The fade runs from 0.4 to 0.6 seconds, so a number has vanished before the next one in a
        // count by seconds.
        engine::DOFade(label, 0.0f, 0.2f).SetDelay(0.4f);
    }
    // Played even when the label is missing. The number is part of the event name, so 3 posts
    // "Game_CuentaAtras_3" and each value passed in needs its own event.
    engine::AudioSystem::Post("Game_CuentaAtras_" + std::to_string(val), gameObject());
}

void PanelGame::UpdateTimeRemain(int32_t timeRemain) {
    if (labTimeRemain) labTimeRemain->text(std::to_string(timeRemain));
}

void PanelGame::MoveTimeSec() {
    if (!clockTime) return;
    engine::GameObject* hand = clockTime->gameObject();
    // Each call turns the hand 45 degrees down from its present angle, for example from 90 to 45,
    // so eight finished steps make a full circle. A full step relies on the previous 0.2 second
    // turn having ended.
    engine::DOLocalRotate(hand, hand->localRotation() - 45.0f, 0.2f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutBack);
}

bool PanelGame::muteExpressions() {
    // The file is the only store of this setting: it is read on each call, and a missing one is
    // meant to count as not muted.
    return SerializationManager::ReadFileBool(kMuteFile, false);
}

void PanelGame::muteExpressions(bool value) {
    SerializationManager::SaveFile(kMuteFile, value);
    ButtonExpression::DoChangeColor();
}

void PanelGame::RefreshMuteIcon() {
    if (iconMuteExpressions)
        iconMuteExpressions->spriteName(muteExpressions() ? "IngameEmojiActiveButton"
                                                          : "IngameEmojiOffButton");
}

void PanelGame::MuteExpressions() {
    muteExpressions(!muteExpressions());
    RefreshMuteIcon();
}

void PanelGame::ShowPanelCommand() {
    // Open or closed is read from the panel object itself, not from a flag, so each call toggles.
    // The cards, elixir bar and next card show exactly when the commands do not.
    const bool open = !(panelCommands && panelCommands->activeSelf());
    Activate(panelCommands, open);
    Activate(gridsCards, !open);
    Activate(elixirBar, !open);
    Activate(labNextCard, !open);
    if (uiCardGameManager && uiCardGameManager->nextCard)
        uiCardGameManager->nextCard->gameObject()->SetActive(!open);
    if (buttonChat) {
        buttonChat->spriteName(open ? "IngameCardsButton" : "Spr_Bubble");
        // Has to follow the sprite change, since it fits the widget to the size of the sprite now
        // set.
        buttonChat->MakePixelPerfect();
    }
    RefreshMuteIcon();
    ButtonExpression::DoChangeColor();
}

void PanelGame::ShowExpression(bool itsMe, int32_t idCommand) {
    // Muting covers both sides, the player's own emotes included, and returns before the command
    // panel is closed.
    if (muteExpressions()) return;
    if (itsMe) {
        // ShowPanelCommand is a toggle, so it is called only while the panel is open; otherwise it
        // would open it.
        if (panelCommands && panelCommands->activeSelf()) ShowPanelCommand();
        if (expressionPlayer1) expressionPlayer1->ShowExpression(idCommand);
    } else if (expressionPlayer2) {
        expressionPlayer2->ShowExpression(idCommand);
        engine::Log::Info("PanelGame: the opponent's emote " + std::to_string(idCommand) + " is shown");
    }
}

void PanelGame::EndPractice() {
    GameManager* gm = GameManager::Instance();
    // Does nothing unless a practice mode exists; leaving the match is left entirely to it.
    if (gm && gm->practiceMode) gm->practiceMode->ExitMatch();
}
