/*
 * Runs a scripted tutorial on top of an ordinary match: it listens for begin-turn and goal events,
 * passes them to the match director and uses them to step through its phases. StartMatch prepares
 * the match and waits until it is ready, then casts the first begin-turn. From there BeginTurn and
 * WaitGoalRoutine call NextPhase, which raises the phase number, and ContinueTutorial starts the
 * routine for it. The component must be enabled before that first event, or the script would never
 * leave its opening phase.
 */
#include "tutorial/TutorialMatchDirector.h"

#include <string>
#include <utility>

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/NetworkHooks.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialGameDirector.h"

// Registered during static initialisation. Clearing the pointer on a process reset keeps Current
// from returning a director that belonged to the earlier run.
const bool TutorialMatchDirector::resetRegistered_ = engine::OnProcessReset([] { current_ = nullptr; });

// The game manager's director comes first and the last one awakened is the fallback. The result is
// null when neither exists.
TutorialMatchDirector* TutorialMatchDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialMatchDirector) return gm->tutorialMatchDirector.get();
    }
    return current_;
}

void TutorialMatchDirector::Awake() {
    current_ = this;
    if (GameManager* gm = GameManager::Instance()) gm->tutorialMatchDirector = this;
}

void TutorialMatchDirector::OnEnable() {
    ListenToHub(true);
}

void TutorialMatchDirector::OnDisable() {
    ListenToHub(false);
}

void TutorialMatchDirector::OnDestroy() {
    ListenToHub(false);
    // A newer director may already have put itself here in its Awake, and destroying the old one
    // must not erase it.
    if (current_ == this) current_ = nullptr;
}

void TutorialMatchDirector::ListenToHub(bool on) {
    // Makes repeated calls harmless, such as OnDisable followed by OnDestroy. Without it a second
    // subscription could handle each begin-turn twice and skip a phase.
    if (on == hubOn_) return;
    hubOn_ = on;
    if (on) {
        EventsManager::OnDoGoal.Add(this, &TutorialMatchDirector::DoGoal);
        EventsManager::OnBeginTurn.Add(this, &TutorialMatchDirector::BeginTurn);
    } else {
        EventsManager::OnDoGoal.Remove(this, &TutorialMatchDirector::DoGoal);
        EventsManager::OnBeginTurn.Remove(this, &TutorialMatchDirector::BeginTurn);
    }
}

PanelGame* TutorialMatchDirector::Hud() const {
    return PanelGame::isValid() ? PanelGame::Instance() : nullptr;
}

void TutorialMatchDirector::StartMatch() {
    // 1.
    phase = Phase::InitTutorial;
    GameManager* gm = GameManager::Instance();
    gameDirector = gm && gm->gameDirector ? gm->gameDirector.get() : GameDirector::Current();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    // Checked before either player is indexed. On failure the phase stays at InitTutorial and no
    // routine is started, so the tutorial doesn't begin.
    if (!gameDirector || !scene || scene->listPlayers.size() < 2) {
        engine::Log::Error("TutorialMatchDirector.StartMatch: there is no match director or pitch");
        return;
    }
    playerControlerP1 = scene->listPlayers[0];
    playerControlerP2 = scene->listPlayers[1];
    // 2. The coach's dialog is there; no card can be dragged.
    PanelGame* hud = Hud();
    if (hud && hud->dialogTutorial) hud->dialogTutorial->SetActive(true);
    if (hud && hud->uiCardGameManager) {
        for (const auto& card : hud->uiCardGameManager->listCards) {
            if (!card) continue;
            // Only the collider is switched off, so the card stays visible and in the list but no
            // longer takes touches. A phase that needs a card has to enable it again.
            if (auto* box = card->gameObject()->GetComponent<engine::UIBoxCollider>()) box->SetEnabled(false);
        }
    }
    // 3. From here on the match runs on the device alone.
    core::ForceReconnect();
    // 4. The opponent is in turn; the global turn stays 2, so no begin-turn grants a new turn's elixir.
    GameDirector* director = gameDirector.get();
    director->numberCurrentTurn = 2;
    director->numberGlobalTurn = 2;
    director->StartMatch();
    // Written again because StartMatch may set its own turn numbers. The values before the call
    // are for the code that runs inside it, and these are the ones that remain.
    director->numberCurrentTurn = 2;
    director->numberGlobalTurn = 2;
    director->numberGlobalTurnPrev = 2;
    if (hud && hud->containerTimer) hud->containerTimer->SetActive(false);
    director->idTurn = 2;
    // 5.
    HideCoach();
    if (DialogTutorial* dialog =
            hud && hud->dialogTutorial ? hud->dialogTutorial->GetComponent<DialogTutorial>() : nullptr) {
        dialog->ForceHide();
    }
    // Gestures stay off until some later step turns them on again.
    SetGestures(false);
    // 6.
    StartRoutine(WaitMatchPrepared());
}

engine::Routine TutorialMatchDirector::WaitMatchPrepared() {
    // Gives the start routine a frame before it is polled. The begin-turn is cast only when that
    // routine has finished, and it comes back through BeginTurn to start the first phase.
    co_await engine::NextFrame();
    while (gameDirector && gameDirector->startMatchRoutine.IsRunning()) co_await engine::NextFrame();
    EventsManager::CastBeginTurn();
}

// Hides the dialog and nothing more: the phase, the event hooks and any running routine stay as
// they are.
void TutorialMatchDirector::DisableTutorial() {
    PanelGame* hud = Hud();
    DialogTutorial* dialog =
        hud && hud->dialogTutorial ? hud->dialogTutorial->GetComponent<DialogTutorial>() : nullptr;
    if (dialog) dialog->ForceHide();
}

void TutorialMatchDirector::BeginTurn() {
    // The phase tested is the one now ending. After these three the ordinary begin-turn work of
    // the director and the HUD is skipped, but the script still moves on. In the other phases that
    // work comes first, so the new phase's routine starts in a turn already begun.
    if (phase != Phase::ShowShotColm && phase != Phase::ShowDefense && phase != Phase::ShowShotEngy) {
        if (gameDirector) gameDirector->BeginTurn();
        if (PanelGame* hud = Hud()) hud->BeginTurn();
    }
    NextPhase();
}

void TutorialMatchDirector::NextPhase() {
    // The order of the enumerators is the order of the script, and their values must be
    // consecutive. Inserting one in the middle changes what follows its neighbour.
    phase = static_cast<Phase>(static_cast<int32_t>(phase) + 1);
    ContinueTutorial();
}

// Starts the routine without stopping the one from the phase before, so a phase routine must end
// by itself.
void TutorialMatchDirector::Run(engine::Routine routine) {
    ++routinesStarted_;
    engine::Log::Info("TutorialMatchDirector: phase " + std::to_string(static_cast<int32_t>(phase)) +
                      " starts");
    StartRoutine(std::move(routine));
}

void TutorialMatchDirector::ContinueTutorial() {
    // A new phase needs its own case here. Without one it falls to the default and the script
    // pauses until another event raises the number.
    switch (phase) {
        case Phase::Dialog1:
            Run(ShowDialog1());
            break;
        case Phase::SummonShotTamsin:
            Run(ShowSummonShotTamsin());
            break;
        case Phase::Dialog2:
            Run(ShowDialog2());
            break;
        case Phase::ShowSummonGordon:
            Run(ShowSummonGordon());
            break;
        case Phase::ShowSummonColm:
            Run(ShowSummonColm());
            break;
        case Phase::ShowShotColm:
            Run(ShowShotColm());
            break;
        case Phase::DetectGoalColm:
            Run(DetectGoalColm());
            break;
        case Phase::SummonRognar:
            Run(ShowSummonShotRognar());
            break;
        case Phase::Dialog3:
            Run(ShowDialog3());
            break;
        case Phase::ShowPreDefense:
            Run(ShowPreDefense());
            break;
        case Phase::ShowPreDefense3:
            Run(ShowPreDefense3());
            break;
        case Phase::ShowDefense:
            Run(ShowDefense());
            break;
        case Phase::ShowSummonEngy:
            Run(ShowSummonEngy());
            break;
        case Phase::ShowShotEngy:
            Run(ShowShotEngy());
            break;
        case Phase::DetectEngyGoal:
            Run(DetectEngyGoal());
            break;
        case Phase::FinishTutorial:
            Run(FinishTutorial());
            break;
        default:
            // Phase 0 and anything past the end start nothing: the match waits for the next event.
            break;
    }
}

void TutorialMatchDirector::DoGoal(bool isP1) {
    // The director goes first because the routine below waits for the director's goal routine to
    // end.
    if (gameDirector) gameDirector->DoGoal(isP1);
    StartRoutine(WaitGoalRoutine());
}

engine::Routine TutorialMatchDirector::WaitGoalRoutine() {
    while (gameDirector && gameDirector->startGoalRoutine.IsRunning()) co_await engine::NextFrame();
    // Read after the goal routine has finished, so the tally is up to date. With a target of 2,
    // the first local goal leaves the phase alone and the second moves it on.
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    const GameInfoManager* data = GameInfoManager::Instance();
    // Only the local side's goals are compared: the opponent's goal never moves the script on.
    if (scene && scene->playerMe && data && scene->playerMe->goals == data->gameplayStat.goals) NextPhase();
}

void TutorialMatchDirector::ShowInstruction(const std::string& title, const std::string& instruction,
                                            float posY) {
    PanelGame* hud = Hud();
    if (!hud || !hud->containerInstruction) return;
    if (hud->labTitleInstruction) hud->labTitleInstruction->text(title);
    if (hud->labDialogInstruction) hud->labDialogInstruction->text(instruction);
    engine::GameObject* box = hud->containerInstruction.get();
    // The box is hidden by scaling it to zero, not by deactivating it, so scaling back to 1 is
    // enough to show it. The position is set at once, while the scale takes 0.3 seconds.
    engine::DOScale(box, engine::Vector3(1.0f, 1.0f, 1.0f), 0.3f).SetEase(engine::Ease::OutBack);
    box->SetLocalPosition(engine::Vector3(0.0f, posY, 0.0f));
}

void TutorialMatchDirector::HideInstruction() {
    PanelGame* hud = Hud();
    if (!hud) return;
    if (hud->containerInstruction) {
        engine::DOScale(hud->containerInstruction.get(), engine::Vector3(0.0f, 0.0f, 0.0f), 0.3f)
            .SetEase(engine::Ease::InBack);
    }
    if (HandTutorial* hand = hud->handTutorial.get()) {
        // The hint's running tweens are stopped before the fade, otherwise they could go on moving
        // the hand while it disappears. This happens even when there is no instruction box.
        hand->KillAllTween();
        hand->HideHand();
    }
}

void TutorialMatchDirector::RecordStep(Step step) {
    // Uses the drill's rule, so a step is recorded only when the profile stands at the step just
    // before it.
    TutorialGameDirector::RecordStep(step);
}

void TutorialMatchDirector::SetGestures(bool on) {
    // Get returns one shared recogniser, so the switch affects every user of gestures and not just
    // the tutorial.
    engine::GestureRecognizer::Get().SetEnabled(on);
}
