// The match director's routines around the turns: the preparation, the goal, the end of the match with
// its outcome in the profile, the match-over show and the exit to the menu.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "bot/IABehaviour.h"
#include "bot/IAExpressions.h"
#include "cards/AbilityBank.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "cards/SpellsBank.h"
#include "cards/UICardGameManager.h"
#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/PopupChain.h"
#include "core/SerializationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelConnectionLost.h"
#include "match/PanelExtendedTime.h"
#include "match/PanelGame.h"
#include "match/PanelGameTemplate.h"
#include "match/PanelGameover.h"
#include "match/PanelInfoMatch.h"
#include "match/PlayerController.h"
#include "match/UIPlayer.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/GoalParticles.h"
#include "rewards/GoalChest.h"
#include "shop/NotificationsManager.h"
#include "social/ChatDirector.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/PanelFade.h"
#include "ui/PanelInfoText.h"

namespace {

using State = Structs::GameState;
using OpponentType = Structs::MatchOpponentType;
using UserFields = PlayerManager::UserFields;

GameScene* Pitch() {
    return GameScene::isValid() ? GameScene::Instance() : nullptr;
}

PanelGame* Hud() {
    return PanelGame::isValid() ? PanelGame::Instance() : nullptr;
}

// The stadium the player plays in, from the game data's stadium list; null when it is not listed.
const GameInfoManager::StadiumStat* CurrentStadium(const GameInfoManager* data,
                                                   const PlayerManager* profile) {
    // The result points into the game data's own list, so it holds only as long as that list is
    // unchanged. Callers treat null as a stadium that gives and takes nothing.
    if (!data || !profile) return nullptr;
    const int32_t s = profile->pStadium();
    if (s < 0 || static_cast<size_t>(s) >= data->listStadiums.size()) return nullptr;
    return &data->listStadiums[static_cast<size_t>(s)];
}

// The matches that move cups. This is narrower than IsGameMatch, which leaves out only friend and
// practice matches: a tutorial match, for instance, counts for the statistics but not for cups.
bool CupsMatch(OpponentType type) {
    return type == OpponentType::Normal || type == OpponentType::ForceIA;
}

float MatchCameraSize(bool normalRatio, float normal, float other) {
    return normalRatio ? normal : other;
}

void TweenCamera(GameScene* scene, float size, float duration) {
    engine::Camera* camera = scene ? scene->mainCamera.get() : nullptr;
    if (!camera) return;
    // The tween outlives this call, so its two functions hold a reference they can test and not
    // the bare pointer. If the camera goes away in the meantime, reading gives 0 and writing does
    // nothing.
    engine::Ref<engine::Camera> ref(camera);
    engine::Tweens::To<float>([ref] { return ref ? ref->orthographicSize() : 0.0f; },
                              [ref](float v) {
                                  if (ref) ref->SetOrthographicSize(v);
                              },
                              size, duration);
}

bool NormalRatio() {
    GameManager* gm = GameManager::Instance();
    // Without a game manager the screen counts as having the normal ratio.
    return !gm || gm->isNormalRatio;
}

// Hands the caps of both sides to fn and skips empty entries, so fn gets pointers that are not
// null. Parts of a cap, such as capPhysics or capEvents, can still be missing, and fn has to test
// them.
template <class Fn>
void ForEachCap(GameScene* scene, Fn&& fn) {
    if (!scene) return;
    for (const auto& side : scene->listPlayers) {
        if (!side) continue;
        for (const auto& cap : side->listCaps) {
            if (cap) fn(side.get(), cap.get());
        }
    }
}

bool AllStopped(GameScene* scene) {
    // Starts from true, so whatever is missing counts as at rest: a cap without physics, a pitch
    // without a ball, or no pitch at all. The goal routine's wait therefore ends even when the
    // pitch has gone.
    bool stopped = true;
    ForEachCap(scene, [&](PlayerController*, CapController* cap) {
        if (cap->capPhysics && !cap->capPhysics->isStoped()) stopped = false;
    });
    if (scene && scene->ball && !scene->ball->isStoped()) stopped = false;
    return stopped;
}

// The victory or defeat of every character on a side, each after its own delay of up to 1 s.
void PlayEnd(PlayerController* side, bool victory) {
    if (!side) return;
    for (const auto& ref : side->listCaps) {
        CapController* cap = ref.get();
        CharacterBase* character = cap && cap->elements ? cap->elements->character.get() : nullptr;
        if (!character) continue;
        // Removed at once and not after the delay, so the altered states are gone before the
        // closing animation starts.
        if (character->characterAlteredState) character->characterAlteredState->RemoveAllAlteredStates();
        // The call comes up to a second later, when the character may have been destroyed; the
        // reference lets the callback notice that.
        engine::Ref<CharacterBase> target(character);
        engine::Tweens::DelayedCall(
            engine::CosmeticRandom::Shared().Range(0.0f, 1.0f),
            [target, victory] {
                if (!target || !target->characterAnimator) return;
                if (victory) {
                    target->characterAnimator->DoVictory();
                } else {
                    target->characterAnimator->DoDefeat();
                }
            },
            false);
    }
}

}  // namespace

// ---- preparation ----

void GameDirector::StartMatch() {
    if (PanelGame* hud = Hud()) {
        if (hud->containerTimer) hud->containerTimer->SetActive(true);
        // The extended-time notice of a running game stands over the match screen.
        if (!panelExtendedTime) panelExtendedTime = PanelExtendedTime::Create(hud->gameObject());
    }
    // Two preparations side by side would set up the pitch twice and each send a ready message, so
    // a running one is stopped first.
    if (startMatchRoutine.IsRunning()) StopRoutine(startMatchRoutine);
    startMatchRoutine = StartRoutine(PrepareMatch());
}

// Everything up to the first wait runs in one go inside the try block, and step tells the log how
// far it came. The waits stand outside it. After each of them the HUD and the pitch are looked up
// again, because they may have changed or gone while the routine slept. The camera closes in along
// the way: with the normal ratio from 36 to 34 during the opening show, then to 30 when the cards
// appear.
engine::Routine GameDirector::PrepareMatch() {
    int32_t step = 1;
    GameScene* scene = nullptr;
    PanelGame* hud = Hud();
    try {
        // The opening turn counts as the first turn after a goal: its goal would not count anyway.
        nextFirstTurnAfterGoal = true;
        // Physics does not step by itself while the pitch is being set up; InitialPositionWait
        // turns the stepping on again once the caps stand in place.
        engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
        step = 2;
        scene = Pitch();
        if (!scene) throw std::runtime_error("there is no pitch");
        scene->gameObject()->SetActive(true);
        scene->Setup();
        if (scene->ball) {
            scene->ball->Setup();
            scene->ball->HideBall(true);
        }
        step = 3;
        if (panelGameover) panelGameover->Hide(true, 0.0f);
        // The director's own panel goes before the HUD's; the same choice is made again when the
        // panel is hidden, so both places must agree.
        PanelInfoMatch* info = panelInfoMatch.get();
        if (!info && hud) info = hud->panelInfoMatch.get();
        if (info) {
            info->Show(0.0f);
            info->Setup();
            info->ShowAndHidePlayersName();
        }
        step = 4;
        // A device that lost its room before the preparation began waits for the rejoin's wake.
        if (gameState != State::Disconnected) gameState = State::ConnectingPlayers;
        // The match's effects, abilities and spells live under the pitch; the effects still held from an
        // earlier match go back to their pools.
        if (FXManager* fx = FXManager::Instance()) fx->Setup(scene->gameObject());
        if (AbilityBank* abilities = AbilityBank::Instance()) abilities->Setup(scene->gameObject());
        if (SpellsBank* spells = SpellsBank::Instance()) spells->Setup(scene->gameObject());
        step = 5;
        // Both stages go back together. If only extendedState did, a stage left over from the last
        // match could make BeginTurn miss the notice of the first extension, since it looks for
        // the step from Normal.
        checkExtendedState = Structs::ExtendedState::Normal;
        extendedState = Structs::ExtendedState::Normal;
        idTurn = kNoTurnYet;
        numberCaps = scene->playerMe ? static_cast<int32_t>(scene->playerMe->listCaps.size()) : 0;
        numberGlobalTurn = 1;
        // One behind numberGlobalTurn, so the first BeginTurn of the match sees a new turn and
        // gives the elixir; with equal numbers it would take the turn for one already handled.
        numberGlobalTurnPrev = 0;
        // At 1 the opening sound plays in BeginTurn, and a goal is shown as invalid by the goal
        // routine, until the authority's counter moves on.
        numberCurrentTurn = 1;
        isGoal = false;
        step = 6;
        if (scene->playerMe) scene->playerMe->InitialRepositionCaps();
        if (scene->playerOpp) scene->playerOpp->InitialRepositionCaps();
        step = 7;
        if (hud) hud->Setup();
        step = 8;
        TakeCupsInAdvance();
        step = 9;
        const bool normal = NormalRatio();
        if (scene->mainCamera) scene->mainCamera->SetOrthographicSize(MatchCameraSize(normal, 36.0f, 39.0f));
        TweenCamera(scene, MatchCameraSize(normal, 34.0f, 37.0f), 2.6f);
        engine::AudioSystem::Post("State_Game", gameObject());
        engine::AudioSystem::Post("Game_StartScene", gameObject());
    } catch (const std::exception& e) {
        engine::Log::Error("GameDirector.PrepareMatch: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
        // The handle is emptied so that IsRestartingPitch turns false. The failed preparation ends
        // here, before the waits, and so sends no ready message.
        startMatchRoutine = engine::RoutineHandle();
        co_return;
    }
    co_await engine::WaitForSeconds(kPrepareShowTime);
    hud = Hud();
    if (hud) hud->ShowInfoUIPlayer();
    TweenCamera(Pitch(), MatchCameraSize(NormalRatio(), 30.0f, 35.0f), 0.5f);
    if (hud && hud->uiCardGameManager) hud->uiCardGameManager->ShowContainerCards();
    co_await engine::WaitForSeconds(kPrepareBadgesTime);
    hud = Hud();
    PanelInfoMatch* info = panelInfoMatch.get();
    if (!info && hud) info = hud->panelInfoMatch.get();
    if (info) info->Hide();
    if (hud && hud->uiCardGameManager) hud->uiCardGameManager->SetPosInitCard();
    // The handle stays set through this wait as well, so the pitch counts as restarting until the
    // ready message has gone out.
    co_await InitialPositionWait();
    startMatchRoutine = engine::RoutineHandle();
}

// The loss is booked before play, so a player who leaves in the middle has already paid it;
// WriteOutcome later adds what a win or a tie gives back. A defeat needs no further change of
// cups.
void GameDirector::TakeCupsInAdvance() {
    // Zero means that nothing was taken. WriteOutcome tests for it, so it must be cleared before
    // the early return, or the amount of an earlier match would be paid out again.
    cupsToWin_ = 0;
    PlayerManager* profile = match::Profile();
    if (!profile || profile->stats_matchs_wins <= 1 || !CupsMatch(matchOpponentType)) return;
    const GameInfoManager::StadiumStat* stadium = CurrentStadium(match::GameData(), profile);
    const int32_t w = stadium ? stadium->trophies_win : 0;
    const int32_t l = stadium ? stadium->trophies_lose : 0;
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::missionWinTrophy, w);
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::missionLoseTrophy, l);
    const int32_t c = profile->pCups();
    // Cups cannot fall below zero, so a poor player pays only what is there. With 30 for a win and
    // 20 for a loss, a player with 100 goes to 80 and has 50 to win, which ends at 130. A player
    // with 10 goes to 0 and has 40 to win, which ends at 40. Both finish exactly 30 above their
    // start.
    if (c < l) {
        cupsToWin_ = c + w;
        cupsToLose_ = c;
        profile->pCups(0);
    } else {
        cupsToWin_ = w + l;
        cupsToLose_ = l;
        profile->pCups(c - l);
    }
    profile->SaveUser(true, {UserFields::cups});
}

// The shared last part of the preparation and of the restart after a goal. Both callers have
// physics in script mode when they come here and keep their routine handle set until it returns.
engine::Routine GameDirector::InitialPositionWait() {
    if (GameScene* scene = Pitch()) {
        co_await scene->WaitForReposition();
    }
    // Stepping resumes only after the caps have reached their places; earlier, physics could push
    // them about while they are still being moved.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
    if (GameScene* scene = Pitch(); scene && scene->ball) scene->ball->ShowBall(engine::Vector2());
    engine::Log::Info("GameDirector: the pitch is set; ready");
    // Sent last, when caps, ball and physics are all ready for the next turn.
    if (NetworkDirector* network = NetworkDirector::Current()) network->DoPlayerReady();
}

void GameDirector::CancelInitMatch() {
    // Only a match still in preparation can be called off. Once the handle is empty, the
    // authority's final score ends the match through WaitForFinishGame.
    if (!startMatchRoutine.IsRunning()) return;
    // Stopped before the match is ended, or the preparation would wake from its wait, show the
    // ball and report the player as ready in a match that is over.
    StopRoutine(startMatchRoutine);
    startMatchRoutine = engine::RoutineHandle();
    if (GameScene* scene = Pitch()) {
        for (size_t i = 0; i < scene->listPlayers.size() && i < 2; ++i) {
            // With both scores at zero FinishGame finds a tie, and the tie branch of WriteOutcome
            // returns the cups the preparation had taken in advance.
            if (scene->listPlayers[i]) scene->listPlayers[i]->goals = 0;
        }
    }
    FinishGame();
    MenuDirector* menu = MenuDirector::Instance();
    if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) {
        notice->ShowText(CorvathUtils::GetTextFromSmartLoc("GameOverDisconnected"));
    } else {
        engine::Log::Info("GameDirector: " + CorvathUtils::GetTextFromSmartLoc("GameOverDisconnected"));
    }
}

// ---- goals ----

void GameDirector::DoGoal(bool isMeGoal) {
    // Without a room there is nobody to agree on the goal with, so only the end of turn is
    // announced and no score or profile is touched here.
    if (gameState == State::Disconnected) {
        EventsManager::CastEndTurn();
        return;
    }
    if (gameState == State::FinishGame || gameState == State::NoGame) return;
    // The ball can report a goal again while the first is still being handled; a second routine
    // would count it twice.
    if (startGoalRoutine.IsRunning()) return;
    startGoalRoutine = StartRoutine(GoalRoutine(isMeGoal));
}

// Runs in two parts. The first books the goal, tells the authority and pushes the caps away; the
// second waits for the pitch to come to rest and sets it up again. An exception in the first part
// is logged and the second still runs, so the match does not hang on a goal that was only half
// shown. A goal that decides the match skips the new set-up.
engine::Routine GameDirector::GoalRoutine(bool isMeGoal) {
    int32_t step = 1;
    bool targetReached = false;
    GameScene* scene = Pitch();
    NetworkDirector* network = NetworkDirector::Current();
    int32_t shooterCharacter = -1;
    // Leaving the shot phase here also lets a waiting FinishGameAfterShot go on, and it keeps
    // DoUpdate from counting while the goal is shown.
    gameState = State::ConnectingPlayers;
    // The generic character (0) has no card whose goals could count.
    if (CapController* shooter = scene ? scene->capSeletedToShoot.get() : nullptr) {
        CharacterBase* model = shooter->elements ? shooter->elements->character.get() : nullptr;
        if (model && model->idCharacter > 0) shooterCharacter = model->idCharacter;
    }
    co_await engine::NextFrame();
    try {
        step = 3;
        scene = Pitch();
        ForEachCap(scene, [](PlayerController*, CapController* cap) { cap->CheckNoStamina(); });
        // EndTurn listens to this event and clears nextFirstTurnAfterGoal, so the flag describes
        // the turn that has just ended only up to this point.
        EventsManager::CastEndTurn();
        step = 4;
        PanelGame* hud = Hud();
        // A goal in the opening turn is shown as invalid and reported with the second argument
        // true. Nothing is booked for it, and targetReached stays false, so the pitch is always
        // set up again afterwards.
        if (numberCurrentTurn < 2) {
            if (hud && hud->particlesGoalInvalid) hud->particlesGoalInvalid->ShowGoal(true);
            if (network) network->DoPlayerGoal(true, true);
        } else {
            step = 5;
            if (hud) hud->ShowGoal(isMeGoal);
            PlayerManager* profile = match::Profile();
            PlayerController* scorer =
                scene ? (isMeGoal ? scene->playerMe.get() : scene->playerOpp.get()) : nullptr;
            engine::ParticleSystem* fx = nullptr;
            if (isMeGoal) {
                if (scene && scene->capSeletedToShoot && scene->capSeletedToShoot->capEvents) {
                    scene->capSeletedToShoot->capEvents->CastMeGoal();
                }
                if (profile) {
                    if (IsGameMatch()) GoalChest::AddGoalFromMatch(*profile);
                    if (CupsMatch(matchOpponentType))
                        profile->pStats_goal_favor(profile->stats_goal_favor + 1);
                    // Credited only in the player's own turn: when the opponent's shot ends in a
                    // goal for the player, the shooter was not the player's cap.
                    if (isMyTurn() && shooterCharacter >= 0) profile->AddGoalToCharacter(shooterCharacter);
                    profile->SaveUser(false, {UserFields::goalschestcurrent, UserFields::stats_goal_favor});
                }
                fx = scene ? scene->goalPlayerFX.get() : nullptr;
                if (fx && scene && scene->playerMe) {
                    // The effect is moved to the goal object that belongs to the scorer's side
                    // number. Which side is the local one differs from device to device, so it is
                    // read from IDPlayer and not assumed to be 1.
                    engine::GameObject* goal =
                        scene->playerMe->IDPlayer == 1 ? scene->geoGoalP1.get() : scene->geoGoalP2.get();
                    if (goal) fx->gameObject()->SetPosition(goal->position());
                }
            } else {
                if (profile) {
                    profile->pStats_goal_against(profile->stats_goal_against + 1);
                    profile->SaveUser(false, {UserFields::stats_goal_against});
                }
                fx = scene ? scene->goalRivalFX.get() : nullptr;
                if (fx && scene && scene->playerOpp) {
                    engine::GameObject* goal =
                        scene->playerOpp->IDPlayer == 1 ? scene->geoGoalP1.get() : scene->geoGoalP2.get();
                    if (goal) fx->gameObject()->SetPosition(goal->position());
                }
            }
            if (fx) fx->Play();
            // True means that the goal ends the match; the second half of the routine then leaves
            // the caps where they are.
            if (scorer) targetReached = scorer->DoGoal();
            // Turns the local view into a side number both devices share. If the local player sits
            // on side 2 and scores, isMeGoal is true but the number is 2, and the authority is
            // told false for side 1.
            const int32_t scorerNumber = scorer ? scorer->IDPlayer : (isMeGoal ? 1 : 2);
            if (network) network->DoPlayerGoal(scorerNumber == 1, false);
            step = 6;
            if (scene && scene->mainCamera) {
                engine::DOShakePosition(scene->mainCamera->gameObject(), 1.0f, 1.0f, 30, 90.0f, true)
                    .SetEase(engine::Ease::OutCirc);
            }
            engine::AudioSystem::Post("Game_GolExplosion", gameObject());
            step = 7;
            // The goal side 1 attacks when side 1 scored, else the other.
            engine::GameObject* goal =
                scene ? (scorerNumber == 1 ? scene->geoGoalP1.get() : scene->geoGoalP2.get()) : nullptr;
            if (goal) {
                const engine::Vector3 g = goal->position();
                for (int32_t side = 1; side <= 2 && scene; ++side) {
                    if (static_cast<size_t>(side) > scene->listPlayers.size()) break;
                    PlayerController* pc = scene->listPlayers[static_cast<size_t>(side - 1)].get();
                    if (!pc) continue;
                    for (const auto& ref : pc->listCaps) {
                        CapController* cap = ref.get();
                        if (!cap || !cap->capPhysics) continue;
                        const engine::Vector3 p = cap->gameObject()->position();
                        // Points from the goal to the cap, so a positive factor pushes the cap
                        // away from the goal.
                        const engine::Vector2 d(p.x - g.x, p.y - g.y);
                        const float s = d.x * d.x + d.y * d.y;
                        const float len = std::sqrt(s);
                        // A cap exactly on the goal's position has no direction, and the division
                        // below would be by zero.
                        if (len <= 0.0f) continue;
                        // Dividing by the length makes d a unit vector, so the strength is
                        // factorGoalForce * (1600 - s). At a distance of 30, s is 900 and the
                        // strength is 700 times the factor; at 40 it reaches zero, and farther out
                        // the sign turns and the force points towards the goal.
                        const float k = factorGoalForce * (1600.0f - s) / len;
                        cap->capPhysics->AddForce(engine::Vector2(d.x * k, d.y * k));
                    }
                }
            }
        }
        step = 8;
        // Set for an invalid goal too. BeginTurn clears it, and when the match ends before that,
        // MatchOverShow waits longer so that the goal can be seen.
        isGoal = true;
        if (scene && scene->ball) scene->ball->HideBall(false);
    } catch (const std::exception& e) {
        engine::Log::Error("GameDirector.GoalRoutine: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
    // The forces added above show as movement only after physics has stepped; without this pause
    // the caps could still pass for stopped.
    co_await engine::WaitForSeconds(0.1f);
    while (gameState != State::FinishGame && !AllStopped(Pitch())) co_await engine::NextFrame();
    scene = Pitch();
    if (scene && scene->ball) scene->ball->Reset();
    // After a deciding goal there is no next turn here: no restart, no FinishTurn and no ready
    // message. The routine only empties its handle and leaves the ending to FinishGame.
    if (targetReached || gameState == State::FinishGame) {
        startGoalRoutine = engine::RoutineHandle();
        co_return;
    }
    co_await engine::WaitForSeconds(0.1f);
    // Off again while Restart moves the caps back; InitialPositionWait below switches the stepping
    // on.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    scene = Pitch();
    if (scene) scene->Restart();
    EventsManager::CastFinishRepositionGoal();
    // Clears the mark of the fresh shot world, so the first shot after the goal gets its rebuild.
    FinishTurn();
    if (numberCurrentTurn > 1 && scene) {
        // Worked out again, since the number found in the first part is local to its try block.
        // Without a player object it falls back to side 1 for the local player and side 2 for the
        // rival, as it did there.
        const int32_t scorerNumber = isMeGoal ? (scene->playerMe ? scene->playerMe->IDPlayer : 1)
                                              : (scene->playerOpp ? scene->playerOpp->IDPlayer : 2);
        // Sent after the restart, so whatever the caps do in answer to the goal acts on the new
        // set-up and is not wiped by it.
        ForEachCap(scene, [scorerNumber](PlayerController* side, CapController* cap) {
            if (!cap->capEvents) return;
            if (side->IDPlayer == scorerNumber) {
                cap->capEvents->CastTeamGoal();
            } else {
                cap->capEvents->CastTeamReceiveGoal();
            }
        });
    }
    co_await InitialPositionWait();
    startGoalRoutine = engine::RoutineHandle();
}

// ---- the end of the match ----

void GameDirector::WaitForFinishGame(int32_t p1Goals, int32_t p2Goals) {
    // Only starts the routine and returns at once, so the authority's message handler does not
    // wait for the shot.
    StartRoutine(FinishGameAfterShot(p1Goals, p2Goals));
}

engine::Routine GameDirector::FinishGameAfterShot(int32_t p1Goals, int32_t p2Goals) {
    while (gameState == State::ShotingPhase) co_await engine::NextFrame();
    if (GameScene* scene = Pitch()) {
        // Ordered by side number like listPlayers, not as own and rival: element 0 is the score of
        // side 1 on both devices.
        const int32_t score[2] = {p1Goals, p2Goals};
        for (size_t i = 0; i < scene->listPlayers.size() && i < 2; ++i) {
            PlayerController* side = scene->listPlayers[i].get();
            // The authority's score wins over the local count. A side that already agrees is
            // skipped, so its display is not set again without need.
            if (!side || side->goals == score[i]) continue;
            side->goals = score[i];
            if (side->uiPlayer) side->uiPlayer->ForceScore(score[i]);
        }
    }
    // Comes after the scores are corrected, because FinishGame reads them to choose between win,
    // loss and tie.
    FinishGame();
}

void GameDirector::FinishGame() {
    // The end can be reached twice, by a called-off match and by the final score. The second call
    // must not write the outcome or hand out the chest again.
    if (gameState == State::FinishGame) return;
    GameScene* scene = Pitch();
    const int32_t g = scene && scene->playerMe ? scene->playerMe->goals : 0;
    const int32_t o = scene && scene->playerOpp ? scene->playerOpp->goals : 0;
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::missionDuration, remainTurns);
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::missionGoalsInFavor, g);
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::missionGoalsAgainst, o);
    // Set before the outcome is written, so a repeated call that comes in from one of the steps
    // below already finds the match finished.
    gameState = State::FinishGame;
    // A goal routine still waiting would otherwise restart the pitch and report ready after the
    // end. Its isGoal flag stays set, and MatchOverShow uses it.
    if (startGoalRoutine.IsRunning()) {
        StopRoutine(startGoalRoutine);
        startGoalRoutine = engine::RoutineHandle();
    }
    int32_t step = 3;
    try {
        WriteOutcome(g, o);
        step = 11;
        ShowMatchOver(lastResult, lastSlot);
    } catch (const std::exception& e) {
        engine::Log::Error("GameDirector.FinishGame: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

// Chooses the branch by the goals of the local player (g) and the rival (o). The profile changes
// only in a counting match, while the staged result and lastResult are set in all three branches,
// so the result screen has its data in a friend or practice match too.
void GameDirector::WriteOutcome(int32_t g, int32_t o) {
    PlayerManager* profile = match::Profile();
    const GameInfoManager* data = match::GameData();
    const bool counting = IsGameMatch();
    const PanelGame* hud = Hud();
    const int32_t attack = hud ? hud->totalAttackTurns : 0;
    const int32_t defend = hud ? hud->totalDefendTurns : 0;
    AnalyticsManager* analytics = AnalyticsManager::instance;
    // Stays 0 unless a counting win asks for a chest; only then is it replaced by the slot the
    // chest got.
    int32_t idSlot = 0;
    if (g > o) {
        if (counting && profile) {
            // Taken before the new win is added, so the test below matches the one in
            // TakeCupsInAdvance, which ran with the same count.
            const int32_t winsBefore = profile->stats_matchs_wins;
            const bool cupsCount = winsBefore > 1 && cupsToWin_ > 0;
            int32_t cupsWon = 0;
            if (cupsCount) {
                const int32_t maxCups = data ? data->gameplayStat.maxCups : 0;
                int32_t cups = profile->pCups() + cupsToWin_;
                // With a limit of 1000, 980 cups and 50 to win, the sum 1030 is cut to 1000 and
                // only 20 are paid. A limit of 0, also used when there is no game data, means no
                // limit.
                if (maxCups > 0) cups = std::min(cups, maxCups);
                cupsWon = cups - profile->pCups();
            }
            GoodsTransaction outcome;
            outcome.reason = "match won";
            outcome.cups = cupsWon;
            // Captures the locals by reference, so it may only be called while this block is still
            // running. The cup records include this win only if the cups have been added by the
            // time it is called.
            outcome.alsoWrite = [&](PlayerManager& won) {
                if (cupsCount) {
                    won.max_cups = std::max(won.max_cups, won.pCups());
                    won.max_cups_season = std::max(won.max_cups_season, won.pCups());
                }
                won.pStats_matchs_wins(winsBefore + 1);
                ++won.streak_victory;
                won.streak_tie = 0;
                won.streak_lose = 0;
                // Both are cleared first, so a win shows either gems or coins and nothing remains
                // from an earlier match.
                won.show_coins = 0;
                won.show_gems = 0;
                // Read after the new win was stored. The first two wins show a fixed number of
                // gems and leave the daily counter untouched, so paid wins are counted from the
                // third on.
                const int32_t winsNow = won.stats_matchs_wins;
                if (winsNow == 2) {
                    NotificationsManager::CancelNotification(
                        NotificationsManager::NOTIFICATION_IDS::CHURN_TUTORIAL);
                    won.show_gems = 30;
                } else if (winsNow == 1) {
                    won.show_gems = 10;
                } else {
                    const GameInfoManager::StadiumStat* stadium = CurrentStadium(data, &won);
                    // The counter stands first in the condition, so it advances even if the
                    // stadium is not found. In the other order such a win would not count towards
                    // the day's limit.
                    won.show_coins = DayGoldCounter() && stadium ? stadium->coins_win : 0;
                    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::productAmount,
                                                won.show_coins);
                }
                // Kept as the game counts it: a win by exactly two goals.
                if (g == 2) ++won.stats_matchs_wins_3_goals;
            };
            // As before, the balances go with the outcome even when the win changed none of them.
            outcome.alsoSave = {UserFields::show_coins,
                                UserFields::show_gems,
                                UserFields::gems,
                                UserFields::coins,
                                UserFields::cups,
                                UserFields::max_cups,
                                UserFields::stats_matchs_wins,
                                UserFields::stats_matchs_wins_3_goals,
                                UserFields::streak_victory,
                                UserFields::streak_tie,
                                UserFields::streak_lose,
                                UserFields::max_cups_season};
            profile->Apply(outcome);
            // Includes the win just applied, so the chest below is chosen by the new count.
            const int32_t wins = profile->stats_matchs_wins;
            GameManager* gm = GameManager::Instance();
            TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
            if (gm && gm->tutorialMenuActive && tutorial &&
                tutorial->tutorialMenuPhase() == Structs::TutorialMenuPhase::WaitNextChest) {
                tutorial->NextPhase(true, true);
            }
            // With a setting of 3, wins 1 to 3 give the free chest and win 4 is the first to give
            // the profile's next chest type.
            const bool nextChest = data && data->gameplayStat.initMatchsWinsFreeChest < wins;
            GoodsApplied won;
            // A transaction of its own after the outcome, because it needs the new number of wins
            // and reports back the slot through its second argument.
            profile->Apply({.reason = "match chest",
                            .chest = nextChest ? static_cast<Structs::ChestType>(profile->next_chest_type)
                                               : Structs::ChestType::Free,
                            .raiseChange = false},
                           &won);
            idSlot = won.chestSlot;
            // Asked for only when the chest found a slot. With all slots taken the profile keeps
            // its next chest type for a later win.
            if (nextChest && idSlot >= 0) profile->GetNextChestType();
        }
        PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::ftue_result, "gana");
        if (analytics) analytics->MissionCompleted("1", attack, defend, g, o);
        lastResult = Structs::ResultMatch::WinMe;
    } else if (g < o) {
        if (counting && profile) {
            // No cups are touched: TakeCupsInAdvance already took the loss at the start.
            profile->pStats_matchs_loses(profile->stats_matchs_loses + 1);
            profile->streak_victory = 0;
            profile->streak_tie = 0;
            ++profile->streak_lose;
            profile->SaveUser(true, {UserFields::stats_matchs_loses, UserFields::streak_victory,
                                     UserFields::streak_tie, UserFields::streak_lose});
        }
        PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::productAmount, 0);
        PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::ftue_result, "pierde");
        if (analytics) analytics->MissionCompleted("0", attack, defend, g, o);
        lastResult = Structs::ResultMatch::WinOpp;
    } else {
        if (counting && profile) {
            GoodsTransaction outcome;
            outcome.reason = "match tied";
            if (profile->stats_matchs_wins > 1 && cupsToWin_ > 0) {
                const GameInfoManager::StadiumStat* stadium = CurrentStadium(data, profile);
                // Takes the win's share off again, so just the advance comes back. With 30 for a
                // win and 20 taken, 50 - 30 gives 20. For the player who had only 10, 40 - 30
                // gives 10. Either way the player ends with the cups held before the match.
                outcome.cups = cupsToWin_ - (stadium ? stadium->trophies_win : 0);
            }
            outcome.alsoWrite = [](PlayerManager& tied) {
                tied.pStats_matchs_ties(tied.stats_matchs_ties + 1);
                tied.streak_victory = 0;
                ++tied.streak_tie;
                tied.streak_lose = 0;
            };
            outcome.alsoSave = {UserFields::stats_matchs_ties, UserFields::cups, UserFields::streak_victory,
                                UserFields::streak_tie, UserFields::streak_lose};
            profile->Apply(outcome);
        }
        PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::ftue_result, "empata");
        lastResult = Structs::ResultMatch::Tie;
    }
    // Goals count for the league after a defeat or a tie as well, but only in matches that move
    // cups.
    if (CupsMatch(matchOpponentType) && profile) profile->leaguePositions.AddGoals(g);
    EventsManager::CastChangePlayerStats();
    if (vsIA) {
        if (IAExpressions* emotes = IAExpressions::Instance()) emotes->OnEndMatch(g > o);
        GameScene* scene = Pitch();
        // The bot is stopped after its closing emote was chosen, so it does not go on acting
        // during the match-over show.
        if (scene && scene->iaController) scene->iaController->FinishIA();
    }
    if (counting && profile) ++profile->streak_matches;
    // Kept together with lastResult, because FinishGame hands both to the show after this method
    // returns.
    lastSlot = idSlot;
}

bool GameDirector::DayGoldCounter() {
    // The date as one number, so a later day compares as greater. It comes from the server's
    // clock, and changing the device's clock does not open a new day.
    const int32_t today = CorvathUtils::DateToInt(
        std::chrono::time_point_cast<std::chrono::milliseconds>(PlayerManager::ServerNow()));
    int32_t count = 0;
    // Only a later date starts a new day. The same date, or an earlier one, goes on with the
    // stored count.
    if (SerializationManager::ReadFileInt(kGoldLastDate, 0) < today) {
        SerializationManager::SaveFile(kGoldLastDate, today);
    } else {
        // The first win of a day stores 0, the second 1, and so on.
        count = SerializationManager::ReadFileInt(kGoldAmountOfVictories, 0) + 1;
    }
    SerializationManager::SaveFile(kGoldAmountOfVictories, count);
    // The 20th win of the day has the count 19 and is still paid; the 21st has 20 and is not.
    return count < kPaidWinsPerDay;
}

void GameDirector::ShowMatchOver(Structs::ResultMatch result, int32_t idSlot) {
    StartRoutine(MatchOverShow(result, idSlot));
}

engine::Routine GameDirector::MatchOverShow(Structs::ResultMatch result, int32_t idSlot) {
    // Leaves time for the goal that ended the match to be seen before the caption covers the
    // pitch.
    if (isGoal) co_await engine::WaitForSeconds(kMatchOverGoalWait);
    PanelGame* hud = Hud();
    if (hud && hud->labMatchOver) {
        engine::GameObject* caption = hud->labMatchOver->gameObject();
        caption->SetActive(true);
        // The exit of the last show squeezed the caption's height to 0, so it has to be restored
        // before the punch.
        caption->SetLocalScale(engine::Vector3::one());
        engine::DOPunchScale(caption, engine::Vector3(1.5f, 1.5f, 1.5f), 0.5f, 2, 1.0f);
    }
    engine::AudioSystem::Post("Game_EndMatch", gameObject());
    GameScene* scene = Pitch();
    TweenCamera(scene, MatchCameraSize(NormalRatio(), 36.0f, 39.0f), kMatchOverShowTime);
    if (scene) {
        // Each side celebrates unless the other one won, so after a tie both play the victory.
        PlayEnd(scene->playerMe.get(), result != Structs::ResultMatch::WinOpp);
        PlayEnd(scene->playerOpp.get(), result != Structs::ResultMatch::WinMe);
    }
    co_await engine::WaitForSeconds(kMatchOverShowTime);
    hud = Hud();
    if (hud && hud->labMatchOver) {
        engine::DOScaleY(hud->labMatchOver->gameObject(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
    }
    // The result screen is made on first need and then kept for later matches. Without a template
    // or without the component on it, the reference stays empty and the result goes to the log
    // instead.
    if (!panelGameover && engine::Resources::HasTemplate(PanelGameover::kTemplatePath)) {
        engine::GameObject* screen =
            engine::Resources::Instantiate(PanelGameover::kTemplatePath, PanelGameTemplate::MatchUiRoot());
        if (screen) panelGameover = screen->GetComponent<PanelGameover>();
    }
    if (panelGameover) {
        panelGameover->Setup(result, idSlot);
        engine::Log::Info("GameDirector: the result screen is up");
    } else {
        engine::Log::Info("GameDirector: the match is over (result " +
                          std::to_string(static_cast<int>(result)) + ", slot " + std::to_string(idSlot) +
                          "); there is no result screen");
    }
}

// ---- the exit ----

void GameDirector::ExitGame() {
    // Set before the room is left, so a goal that comes in during the fade is ignored by DoGoal.
    gameState = State::NoGame;
    if (NetworkDirector* network = NetworkDirector::Current()) network->ExitRoom();
    // The fade calls back later, when the director may be gone; the reference is tested before it
    // is used.
    engine::Ref<GameDirector> self(this);
    MenuDirector* menu = MenuDirector::Instance();
    PanelFade* fade = menu ? menu->panelFade.get() : nullptr;
    if (!fade) {
        // Without a fade there is nothing to call back, so the change to the menu happens at once.
        ExitToMenu();
        return;
    }
    fade->DoFade(kExitFadeTime, [self] {
        if (self) self->ExitToMenu();
    });
}

// Runs when the screen is dark, or directly if there is no fade. The match is taken down first and
// the menu built up afterwards, so both are not visible together.
void GameDirector::ExitToMenu() {
    engine::AudioSystem::Post("State_Menu", gameObject());
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    // Sent while the pitch is still active and not yet reset, so listeners can still read the
    // match as it ended.
    EventsManager::CastEndMatch();
    ResetGame();
    PanelGame* hud = Hud();
    if (hud) hud->Hide(true, 0.0f);
    if (GameScene* scene = Pitch()) {
        scene->gameObject()->SetActive(false);
        // The stadium dressing goes with the match; the next match's set-up loads it again.
        if (BackgroundController* dressing = scene->backgroundController.get())
            engine::GameObject::Destroy(dressing->gameObject());
        // Cleared along with the destroyed object, so the next set-up finds no dressing and does
        // not reach for the old one.
        scene->backgroundController = nullptr;
    }
    GameManager* gm = GameManager::Instance();
    if (gm && gm->chatDirector) {
        gm->chatDirector->ChangeStatus(2);
        gm->chatDirector->RefreshFriendsStatus();
    }
    if (hud && hud->panelConnectionLost) hud->panelConnectionLost->Hide(true, 0.0f);
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->panelMenu) menu->panelMenu->Show(0.0f);
    if (TutorialMenuDirector* tutorial = TutorialMenuDirector::Current()) tutorial->LeaveMatch();
    // Last, when the menu is showing, because the popups belong on top of it.
    core::RunPopupChain({.forceCheckSlot = true, .offerBreak = true});
}

void GameDirector::ResetGame() {
    if (panelGameOverUI) panelGameOverUI->gameObject()->SetActive(false);
    // ExitToMenu calls this before it deactivates the pitch, so the reset still works on active
    // objects.
    if (GameScene* scene = Pitch()) scene->Reset();
}
