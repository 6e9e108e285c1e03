/*
 * Drives the turns of a running match from the events of the hub. BeginTurn opens the strategy
 * phase, DoUpdate counts its clock down and closes it at zero, and DoShot starts the shot phase,
 * which FinishTurn leaves again. gameState is the switch they share: BeginTurn ignores a finished
 * match and DoUpdate runs only in the strategy phase. Two more fields stop work from running
 * twice: numberGlobalTurnPrev for the gifts of a turn start and shotWorldFresh_ for the rebuild of
 * the physics world. The pitch and the HUD are looked up anew in each handler, and handlers cope
 * with either being absent.
 */
#include "match/GameDirector.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "bot/IABehaviour.h"
#include "bot/IADefender.h"
#include "bot/IAExpressions.h"
#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelExtendedTime.h"
#include "match/PanelGame.h"
#include "match/PanelGameover.h"
#include "match/PitchMatchLink.h"
#include "match/PlayerController.h"
#include "match/TurnTimeBar.h"
#include "match/UIPlayer.h"
#include "pitch/BallController.h"

namespace {

using State = Structs::GameState;

GameScene* Pitch() {
    return GameScene::isValid() ? GameScene::Instance() : nullptr;
}

PanelGame* Hud() {
    return PanelGame::isValid() ? PanelGame::Instance() : nullptr;
}

int32_t TurnElixir(const GameInfoManager::GameplayStat& g, Structs::ExtendedState stage) {
    switch (stage) {
        case Structs::ExtendedState::Extended1:
            return g.extendedTurnElixir;
        case Structs::ExtendedState::Extended2:
            return g.extended2TurnElixir;
        default:
            return g.normalTurnElixir;
    }
}

// The sides are listed by side number: side n is element n - 1; a number without a side throws.
PlayerController* SideOf(GameScene* scene, int32_t side) {
    // The scene itself must not be null; BeginTurn checks it before it calls ShowBadges. The throw
    // also lands in BeginTurn, whose catch logs it. With two sides, kNoTurnYet (3) is such a
    // number.
    if (side < 1 || static_cast<size_t>(side) > scene->listPlayers.size()) {
        throw std::out_of_range("there is no side " + std::to_string(side));
    }
    return scene->listPlayers[static_cast<size_t>(side - 1)].get();
}

}  // namespace

void GameDirector::Awake() {
    InstallPitchMatch();
    if (GameManager* gm = GameManager::Instance()) gm->gameDirector = this;
    // Set as well as the game manager's reference, because Current falls back to it when there is
    // no game manager or its reference is empty.
    current_ = this;
    if (GameScene::isValid()) GameScene::Instance()->gameObject()->SetActive(false);
    if (PanelGame* hud = Hud()) hud->Hide(true, 0.0f);
    if (panelGameover) panelGameover->Hide(true, 0.0f);
    if (panelExtendedTime) panelExtendedTime->Hide(true, 0.0f);
    needToReconnect = false;
    if (panelGameOverUI) panelGameOverUI->gameObject()->SetActive(false);
}

void GameDirector::OnEnable() {
    ListenToHub(true);
}

void GameDirector::OnDisable() {
    ListenToHub(false);
}

void GameDirector::ListenToHub(bool on) {
    // Handlers are taken off before they are added, so turning the hub on twice leaves one
    // subscription each. With two, DoUpdate would subtract the frame time twice and the clock
    // would run at double speed.
    EventsManager::OnDoGoal.Remove(this, &GameDirector::DoGoal);
    EventsManager::OnBeginTurn.Remove(this, &GameDirector::BeginTurn);
    EventsManager::OnEndTurn.Remove(this, &GameDirector::EndTurn);
    EventsManager::OnReconnectTurn.Remove(this, &GameDirector::BeginTurn);
    EventsManager::OnUpdate.Remove(this, &GameDirector::DoUpdate);
    EventsManager::OnCancelInitMatch.Remove(this, &GameDirector::CancelInitMatch);
    if (!on) return;
    EventsManager::OnDoGoal.Add(this, &GameDirector::DoGoal);
    EventsManager::OnBeginTurn.Add(this, &GameDirector::BeginTurn);
    EventsManager::OnEndTurn.Add(this, &GameDirector::EndTurn);
    EventsManager::OnReconnectTurn.Add(this, &GameDirector::BeginTurn);
    EventsManager::OnUpdate.Add(this, &GameDirector::DoUpdate);
    EventsManager::OnCancelInitMatch.Add(this, &GameDirector::CancelInitMatch);
}

void GameDirector::OnDestroy() {
    // Only its own entry is cleared: a newer director may have put itself here in its Awake, and
    // that one must stay reachable.
    if (current_ == this) current_ = nullptr;
}

GameDirector* GameDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->gameDirector) return gm->gameDirector.get();
    }
    return current_;
}

bool GameDirector::IsMyTurn(int32_t id) const {
    NetworkDirector* network = NetworkDirector::Current();
    // Without a network director the local player counts as side 1.
    return id == (network ? network->myPlayerID : 1);
}

bool GameDirector::IsGameMatch() const {
    return matchOpponentType != Structs::MatchOpponentType::ForceFriend &&
           matchOpponentType != Structs::MatchOpponentType::Practice;
}

void GameDirector::BeginTurn() {
    int32_t step = 1;
    try {
        // A turn event that arrives after the end must not put the match back into the strategy
        // phase.
        if (gameState == State::FinishGame) return;
        step = 2;
        hasShot = false;
        step = 3;
        const GameInfoManager* data = match::GameData();
        if (!data) throw std::runtime_error("no game data");
        const GameInfoManager::GameplayStat& g = data->gameplayStat;
        if (panelExtendedTime) {
            // The notice compares the stage last seen here with the new one, so it shows once per
            // change, also when a reconnect runs BeginTurn again within the same stage. Only the
            // steps Normal to Extended1 and Extended1 to Extended2 show it. The stage seen is
            // updated after the comparison; earlier, the two would always be equal.
            if (checkExtendedState == Structs::ExtendedState::Normal &&
                extendedState == Structs::ExtendedState::Extended1) {
                panelExtendedTime->ShowExtended(g.extendedTurnElixir);
            } else if (checkExtendedState == Structs::ExtendedState::Extended1 &&
                       extendedState == Structs::ExtendedState::Extended2) {
                panelExtendedTime->ShowExtended(g.extended2TurnElixir);
            }
        }
        checkExtendedState = extendedState;
        step = 4;
        gameState = State::StrategyPhase;
        // The goal flag is traded for the first-turn flag, which then lasts until EndTurn clears
        // it.
        if (isGoal) {
            nextFirstTurnAfterGoal = true;
            isGoal = false;
        }
        step = 5;
        GameScene* scene = Pitch();
        if (scene) {
            scene->capSeletedToShoot = nullptr;
            if (scene->ball) scene->ball->Reset();
        }
        if (PanelGame* hud = Hud()) hud->FinishTurnAdvise(false);
        step = 6;
        if (scene) ShowBadges();
        step = 7;
        // A reconnect can repeat the start of a turn already handled; elixir, bot hooks and the
        // opening sound must not come again for it.
        if (numberGlobalTurn != numberGlobalTurnPrev) {
            const bool mine = isMyTurn();
            if (vsIA) {
                if (mine) {
                    IAExpressions::OnBeginTurnDefense();
                    IADefender::OnBeginTurnDefense();
                } else {
                    IAExpressions::OnBeginTurnAttack();
                }
            }
            const int32_t elixir = TurnElixir(g, extendedState);
            if (mine) {
                EventsManager::CastChangeElixir(elixir);
                engine::AudioSystem::Post("Game_Energia", gameObject());
            } else if (vsIA && scene) {
                if (scene->playerOpp) scene->playerOpp->ChangeElixir(elixir);
                // The pitch's bot goes first, the game manager's is the fallback. The bot's side
                // got its elixir just above, so the bot begins its turn with the new amount.
                IABehaviour* bot = scene->iaController.get();
                if (!bot) {
                    if (GameManager* gm = GameManager::Instance()) bot = gm->iaController.get();
                }
                if (bot) bot->BeginTurn();
            }
            if (numberCurrentTurn == 1) engine::AudioSystem::Post("Game_BeginMatch", gameObject());
        }
        step = 8;
        // Written last: when something above throws, the turn stays unhandled, and a repeated
        // event for it tries the once-per-turn part again.
        numberGlobalTurnPrev = numberGlobalTurn;
    } catch (const std::exception& e) {
        engine::Log::Error("GameDirector.BeginTurn: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

void GameDirector::ShowBadges() {
    GameScene* scene = Pitch();
    // The other side comes from the remainder: side 1 gives 1 % 2 + 1 = 2, side 2 gives 2 % 2 + 1
    // = 1.
    PlayerController* waiting = SideOf(scene, idTurn % 2 + 1);
    PlayerController* owner = SideOf(scene, idTurn);
    if (UIPlayer* badge = waiting ? waiting->uiPlayer.get() : nullptr) {
        badge->UpdateTimeSprite(1.0);
        badge->SetWidgetColors(kWaitingColor);
    }
    if (UIPlayer* badge = owner ? owner->uiPlayer.get() : nullptr) {
        badge->UpdateTimeSprite(0.0);
        // A punch stopped halfway leaves the badge at an odd scale, so the scale goes back to one
        // before the next punch starts from it.
        punchTween_.Kill();
        badge->gameObject()->SetLocalScale(engine::Vector3::one());
        punchTween_ =
            engine::DOPunchScale(badge->gameObject(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.3f, 0, 1.0f);
        badge->SetWidgetColors(engine::Color::white());
    }
}

void GameDirector::EndTurn() {
    nextFirstTurnAfterGoal = false;
}

void GameDirector::DoUpdate() {
    // Once the clock has run out the state is FinishingTurn, so the time-out below happens once in
    // a turn and the clock stands still in the other phases.
    if (gameState != State::StrategyPhase) return;
    const bool mine = isMyTurn();
    currentTurnTime -= engine::Time::deltaTime();
    if (currentTurnTime < 0.0) {
        // Clamped to exactly zero, which the test at the end of this method relies on: with 0.01 s
        // left and a frame of 0.016 s the result would be -0.006, and the phase would not close.
        currentTurnTime = 0.0;
        if (mine) {
            PanelGame* hud = Hud();
            if (hud) hud->ShowLabTimeout();
            CardGame* card =
                hud && hud->uiCardGameManager ? hud->uiCardGameManager->cardSelected.get() : nullptr;
            // A card still held at the time-out is told that the turn is over; one merely selected
            // is left alone.
            if (card && card->isDragging) card->EndTurn();
        }
    }
    if (mine) {
        if (PanelGame* hud = Hud()) hud->FinishTurnAdvise(currentTurnTime <= kFinishTurnAdviseTime);
    }
    GameScene* scene = Pitch();
    if (scene && idTurn >= 1 && static_cast<size_t>(idTurn) <= scene->listPlayers.size()) {
        PlayerController* owner = scene->listPlayers[static_cast<size_t>(idTurn - 1)].get();
        if (owner && owner->uiPlayer) {
            // The badge gets the share of time left, 0.25 for 5 s of 20. A turn length not yet
            // known (0) gives 0 rather than a division by zero.
            owner->uiPlayer->UpdateTimeSprite(maxTurnTime > 0.0 ? currentTurnTime / maxTurnTime : 0.0);
        }
    }
    // The strategy phase is over here; input waits for the authority's time-up or the shot.
    if (currentTurnTime == 0.0) gameState = State::FinishingTurn;
}

void GameDirector::FreshWorldForShot() {
    // A second DoShot in the same shot phase must not rebuild the world under moving bodies.
    // FinishTurn clears the flag for the next shot.
    if (shotWorldFresh_) return;
    shotWorldFresh_ = true;
    // Only a match between two devices needs their worlds alike.
    if (vsIA || matchOpponentType == Structs::MatchOpponentType::Tutorial) return;
    engine::PhysicsSystem::Get().defaultScene().RebuildInPlay();
}

void GameDirector::EndTimeTurn() {
    engine::AudioSystem::Post("Game_EndTurnTime", gameObject());
    int32_t step = 1;
    try {
        GameScene* scene = Pitch();
        // The defences of the side not in turn are played before DoShot. In the turn of a remote
        // opponent neither branch applies and only the sound is heard.
        if (isMyTurn()) {
            step = 2;
            if (NetworkDirector* network = NetworkDirector::Current()) {
                network->DoBeginShot(0, engine::Vector2(), {});
            }
            step = 3;
            if (scene && scene->playerOpp) scene->playerOpp->DoShotDefenses();
            step = 4;
            DoShot(true);
        } else if (vsIA) {
            step = 5;
            if (scene && scene->playerMe) scene->playerMe->DoShotDefenses();
            step = 6;
            DoShot(true);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("GameDirector.EndTimeTurn: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

void GameDirector::DoShot(bool withCheckEnd) {
    FreshWorldForShot();
    PanelGame* hud = Hud();
    if (hud) hud->FinishTurnAdvise(false);
    GameScene* scene = Pitch();
    if (scene) scene->DoShot();
    gameState = State::ShotingPhase;
    if (hud) {
        if (hud->playerTimeBar) hud->playerTimeBar->Out();
        if (hud->opponentTimeBar) hud->opponentTimeBar->Out();
    }
    if (withCheckEnd && scene) scene->StartCheckEndShot();
}

void GameDirector::FinishTurn() {
    shotWorldFresh_ = false;
    // A device that lost its room waits for the authority's first event after the rejoin to wake it.
    if (gameState != State::Disconnected) gameState = State::FinishingTurn;
    engine::AudioSystem::Post("Game_CambioTurno", gameObject());
}
