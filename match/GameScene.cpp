/*
 * Runs one match on the pitch: it ties the two sides, ball, camera, stadium and HUD together and
 * decides when a shot is over. SetPlayers must come before Setup, which needs both sides to be
 * known. After a shot, StartCheckEndShot arms checkAllStop following a delay, and FixedTick then
 * waits for the caps and ball to come to rest. From there WaitForRepositionPlayerOnGoal holds the
 * physics, clears caps out of the goals, rounds the positions and ends the turn. The checkAllStop
 * flag is the state these steps share, and BeginTurn, Restart and Setup clear it so that an old
 * shot cannot end a new turn.
 */
#include "match/GameScene.h"

#include <exception>
#include <string>

#include "bot/IABehaviour.h"
#include "core/AssetBundleDirector.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "match/GameDirector.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PitchMatchLink.h"
#include "match/PlayerController.h"
#include "match/UIPlayer.h"
#include "pitch/ArrowCap.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/GoalRespawn.h"
#include "pitch/TeamColorsSetter.h"
#include "platform/Numbers.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A published number, or the fallback (logged) when the text is not one.
int32_t RoomNumber(const std::string& text, int32_t fallback, const char* what) {
    // Parsing goes through 64 bits so that the range can be tested before narrowing: "3000000000"
    // parses, but exceeds the 32-bit maximum and gives the fallback instead of a wrapped value.
    const std::optional<int64_t> v = platform::ParseInteger(text);
    if (v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max()) {
        return static_cast<int32_t>(*v);
    }
    engine::Log::Warning(std::string("GameScene.Setup: the opponent's ") + what + " \"" + text +
                         "\" is not a number; " + std::to_string(fallback) + " is used");
    return fallback;
}

Vector2 Floor5(Vector2 p) {
    return {CorvathUtils::RoundFloatDecimals(p.x), CorvathUtils::RoundFloatDecimals(p.y)};
}

}  // namespace

// Returns the live scene or builds it from the template on first use. The result can be null, so
// callers have to test it. instance_ is not set here but in Awake.
GameScene* GameScene::Instance() {
    if (instance_) return instance_;
    if (creating_ || !engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    // While the template is being instantiated, a nested call to Instance gets null instead of
    // starting a second copy.
    creating_ = true;
    engine::GameObject* object = engine::Resources::Instantiate(kTemplatePath);
    creating_ = false;
    if (!object) return nullptr;
    // Made once and kept for the rest of the game.
    engine::GameObject::DontDestroyOnLoad(object);
    return object->GetComponent<GameScene>();
}

void GameScene::Awake() {
    InstallPitchMatch();
    // The first scene to wake keeps the slot; a later one leaves instance_ alone.
    if (!instance_) instance_ = this;
}

void GameScene::OnEnable() {
    // These subscriptions must mirror the removals in OnDisable. While the scene is disabled no
    // FixedTick arrives, so a shot cannot be ended.
    EventsManager::OnFixedUpdate.Add(this, &GameScene::FixedTick);
    EventsManager::OnBeginTurn.Add(this, &GameScene::BeginTurn);
}

void GameScene::OnDisable() {
    EventsManager::OnFixedUpdate.Remove(this, &GameScene::FixedTick);
    EventsManager::OnBeginTurn.Remove(this, &GameScene::BeginTurn);
}

void GameScene::OnDestroy() {
    // Only the registered scene clears the slot, so destroying a duplicate does not lose the real
    // one.
    if (instance_ == this) instance_ = nullptr;
}

// Player 1, or a game without a network, owns entry 0; any other id owns entry 1 and sees entry 0
// as the opponent. at() throws if listPlayers has fewer than two entries.
void GameScene::SetPlayers() {
    NetworkDirector* network = NetworkDirector::Current();
    const bool first = !network || network->myPlayerID == 1;
    playerMe = listPlayers.at(first ? 0 : 1);
    playerOpp = listPlayers.at(first ? 1 : 0);
}

void GameScene::Setup() {
    // The step number is there for the log in the catch below. An exception skips the remaining
    // steps, while what earlier steps changed stays in place, and the caller is not told.
    int32_t step = 1;
    try {
        if (!mainCamera) mainCamera = engine::Camera::main();
        NetworkDirector* network = NetworkDirector::Current();
        GameDirector* director = GameDirector::Current();
        PlayerManager* profile = match::Profile();
        GameInfoManager* data = match::GameData();
        if (!playerMe || !playerOpp) throw std::out_of_range("the sides are not set (SetPlayers)");

        step = 2;
        if (profile) profile->SetTeamPlayer();
        if (TeamColorsSetter* kits = TeamColorsSetter::Instance()) {
            kits->SetRival(RoomNumber(playerOpp->onlineData.idk, 0, "kit pattern"),
                           RoomNumber(playerOpp->onlineData.idkc, 0, "kit colour"));
        }

        step = 3;
        if (data) {
            // The shared material is edited in place, so the values also reach whatever else uses
            // the same material object.
            for (const auto& wall : listWalls) {
                if (!wall || !wall->sharedMaterial()) continue;
                wall->sharedMaterial()->friction = data->gameplayStat.wallFriction;
                wall->sharedMaterial()->bounciness = data->gameplayStat.wallRestitution;
                wall->SetSharedMaterial(wall->sharedMaterial());
            }
        }

        step = 4;
        const bool side1 = !network || network->myPlayerID == 1;
        if (data) {
            int32_t& angle = data->gameplayStat.angleView;
            // Taking the absolute value first makes repeated Setup calls harmless: 30 becomes -30
            // for the second side and stays -30 next time, where a plain negation would flip it
            // back. The reference writes straight into the game data.
            angle = side1 ? std::abs(angle) : -std::abs(angle);
        }

        step = 5;
        const int32_t stadium = profile ? profile->stadium : 0;
        if (!backgroundController || backgroundController->idStadium != stadium) {
            if (backgroundController) engine::GameObject::Destroy(backgroundController->gameObject());
            // Cleared before loading, so that a stadium that fails to load leaves null, which the
            // later steps test for, and not a pointer to the destroyed one.
            backgroundController = nullptr;
            if (const auto path = AssetBundleDirector::LoadStadium(stadium)) {
                engine::GameObject* dressing = engine::Resources::Instantiate(*path, gameObject());
                if (dressing) backgroundController = dressing->GetComponent<BackgroundController>();
                if (backgroundController) backgroundController->Setup(stadium);
            }
        }

        step = 6;
        // The second side sees the pitch turned by half a circle, with the offset mirrored to
        // match. With fixedCameraPos at 2, the camera sits at y -2 unrotated for side 1 and at y 2
        // rotated by 180 for side 2.
        const float turn = side1 ? 0.0f : 180.0f;
        const float sign = side1 ? -1.0f : 1.0f;
        if (mainCamera) {
            mainCamera->gameObject()->SetLocalPosition(Vector3(0.0f, sign * fixedCameraPos, kCameraHeight));
            mainCamera->gameObject()->SetLocalRotation(turn);
        }
        if (backgroundController) {
            backgroundController->gameObject()->SetLocalPosition(
                Vector3(0.0f, sign * fixedBackgroundPos, 0.0f));
            backgroundController->gameObject()->SetLocalRotation(turn);
        }

        step = 7;
        PanelGame* hud = PanelGame::Instance();
        const int32_t wins = match::ProfileWins();
        const bool practice = director && director->matchOpponentType == Structs::MatchOpponentType::Practice;
        std::string ownName = network && !network->nickName.empty()
                                  ? NetworkDirector::GetUserName(network->nickName)
                                  : (profile ? profile->nickname : std::string());
        std::string oppName = NetworkDirector::GetUserName(playerOpp->onlineData.name);
        std::string oppPicture;
        // Exactly one win takes precedence over practice and replaces both names; practice
        // replaces only the opponent's. Otherwise the picture stays empty.
        if (wins == 1) {
            ownName = CorvathUtils::GetTextFromSmartLoc("TutorialJugador");
            oppName = CorvathUtils::GetTextFromSmartLoc("TutorialEntrenador");
            oppPicture = "Coach";
        } else if (practice) {
            oppName = CorvathUtils::GetTextFromSmartLoc("TutorialEntrenador");
            oppPicture = "Coach";
        }
        const int32_t ownLevel = profile ? profile->pLevel() : 1;
        const int32_t oppLevel = RoomNumber(playerOpp->onlineData.lvl, 1, "level");
        // Each side receives the other as its opponent. Without a HUD the widget pointer is null.
        playerMe->Setup(hud ? hud->uiPlayer1.get() : nullptr, ownName, ownLevel, std::string(),
                        playerOpp.get());
        playerOpp->Setup(hud ? hud->uiPlayer2.get() : nullptr, oppName, oppLevel, oppPicture, playerMe.get());

        step = 8;
        if (backgroundController) {
            backgroundController->OpenDoors();
            // A door timer left from an earlier Setup would close the newly opened doors too soon.
            if (doors_.IsRunning()) StopRoutine(doors_);
            doors_ = StartRoutine(CloseDoorsLater());
        }
        if (arrowCap) arrowCap->DoReset();
        checkAllStop = false;
    } catch (const std::exception& e) {
        engine::Log::Error("GameScene.Setup: " + std::string(e.what()) + " (step " + std::to_string(step) +
                           ")");
    }
}

engine::Routine GameScene::CloseDoorsLater() {
    co_await engine::WaitForSeconds(kDoorsCloseDelay);
    // Tested again after the wait, because another Setup may have removed the background
    // meanwhile.
    if (backgroundController) backgroundController->CloseDoors();
}

// Passes the shot on to both sides but does not watch for its end; StartCheckEndShot does that.
void GameScene::DoShot() {
    for (const auto& side : listPlayers) {
        if (side) side->DoShot();
    }
}

void GameScene::StartCheckEndShot() {
    // An older timer still running would arm the check too early for this shot.
    if (checkEndShot_.IsRunning()) StopRoutine(checkEndShot_);
    checkEndShot_ = StartRoutine(CheckEndShot());
}

engine::Routine GameScene::CheckEndShot() {
    checkAllStop = false;
    // The shot leaves the cap capWaitShot after the release; nothing is tested before it had a second.
    co_await engine::WaitForSeconds(capWaitShot + kRestCheckDelay);
    // From here FixedTick may end the shot. Armed sooner, caps that have not yet moved would count
    // as stopped.
    checkAllStop = true;
}

void GameScene::BeginTurn() {
    if (checkEndShot_.IsRunning()) StopRoutine(checkEndShot_);
    checkAllStop = false;
}

// One moving cap is enough for false. A missing side or ball counts as stopped, so it cannot hold
// up the turn.
bool GameScene::CheckAllStopped() const {
    for (const auto& side : listPlayers) {
        if (side && !side->CheckAllCapsStoped()) return false;
    }
    return !ball || ball->isStoped();
}

bool GameScene::CheckAllRepositioned() const {
    for (const auto& side : listPlayers) {
        if (side && !side->CheckAllCapsRepositioned()) return false;
    }
    // A ball without a capReposition has nothing to wait for and counts as done.
    return !ball || !ball->capReposition || ball->capReposition->isRepositioned;
}

void GameScene::FixedTick() {
    if (!checkAllStop) return;
    GameDirector* director = GameDirector::Current();
    // In another game state the flag stays set, so the test is repeated on later ticks.
    if (!director || director->gameState != Structs::GameState::ShotingPhase) return;
    if (!CheckAllStopped()) return;
    // Cleared before the event and the routine, so that one shot is ended once and not again on
    // the next tick.
    checkAllStop = false;
    EventsManager::CastOnAllCapsStopped();
    StartRoutine(WaitForRepositionPlayerOnGoal());
}

void GameScene::MoveCapsOutOfGoals() {
    GameDirector* director = GameDirector::Current();
    // Only the shooter's device (or the one running the bot) picks the points; the other device takes
    // the positions from the next turn state.
    const bool mayMove = director && !director->isGoal && (director->isMyTurn() || director->vsIA);
    for (const auto& side : listPlayers) {
        if (!side) continue;
        for (const auto& ref : side->listCaps) {
            CapController* cap = ref.get();
            CapPhysics* body = cap ? cap->capPhysics : nullptr;
            if (!body || !body->isInGoal) continue;
            if (mayMove) {
                if (GoalRespawn* band = body->goalRespawn.get(); band && body->capReposition) {
                    const Vector2 point = band->GetFreePoint(body->Radius());
                    body->capReposition->Reposition(cap, std::vector<Vector2>{point}, 0.0f, kMoveOutTime,
                                                    0.0f, true, true);
                } else {
                    engine::Log::Error("GameScene: cap '" + cap->gameObject()->name() +
                                       "' lies in a goal without a respawn area; it stays there");
                }
            }
            // The goal marks are cleared and the stamina is charged even where mayMove is false,
            // so a cap is not handled twice for the same entry.
            body->isInGoal = false;
            body->goalRespawn = nullptr;
            if (cap->capStamina) cap->capStamina->UseFullStamina(Structs::StaminaUseType::Hit);
        }
    }
    // A second pass, so that stamina is checked only after all charges are made; it covers caps
    // that were not in a goal too.
    for (const auto& side : listPlayers) {
        if (!side) continue;
        for (const auto& cap : side->listCaps) {
            if (cap) cap->CheckNoStamina();
        }
    }
}

void GameScene::RoundPositions() {
    if (ball) ball->Position(Floor5(ball->Position()));
    for (const auto& side : listPlayers) {
        if (!side) continue;
        for (const auto& cap : side->listCaps) {
            if (cap && cap->capPhysics) cap->capPhysics->Position(Floor5(cap->capPhysics->Position()));
        }
    }
}

engine::Routine GameScene::WaitForRepositionPlayerOnGoal() {
    // In Script mode physics does not step by itself, so it does not disturb the caps while they
    // are moved.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    try {
        MoveCapsOutOfGoals();
    } catch (const std::exception& e) {
        // A failure while moving caps is logged and the routine goes on, so the turn can still
        // end.
        engine::Log::Error(std::string("GameScene.WaitForRepositionPlayerOnGoal: ") + e.what());
    }
    GameDirector* director = GameDirector::Current();
    // A goal was scored by this shot: the goal routine ends the turn.
    if (director && director->isGoal) co_return;
    co_await WaitForReposition();
    // Rounding waits until the moves are over and comes before FinishTurn, so the turn ends on the
    // rounded positions.
    RoundPositions();
    // Fetched again because frames have passed since the first lookup.
    director = GameDirector::Current();
    if (director) director->FinishTurn();
    EventsManager::CastEndTurn();
    EventsManager::CastFinishRepositionGoal();
    if (NetworkDirector* network = NetworkDirector::Current()) network->DoEndShotTurn();
}

engine::Routine GameScene::WaitForReposition() {
    while (true) {
        // The result is taken before the frame wait, so at least one frame passes even if nothing
        // had to move. There is no time limit: physics resumes only once every cap and the ball
        // report being repositioned.
        const bool done = CheckAllRepositioned();
        co_await engine::WaitForEndOfFrame();
        if (done) break;
    }
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
}

void GameScene::Restart() {
    if (checkEndShot_.IsRunning()) StopRoutine(checkEndShot_);
    checkAllStop = false;
    for (const auto& side : listPlayers) {
        if (side) side->Restart();
    }
    // Only waits for the moves and turns physics back on; unlike the routine after a shot, it ends
    // no turn.
    StartRoutine(WaitForReposition());
}

// Resets the sides and the ball only; the rest check and the simulation mode are left as they are,
// unlike in Restart.
void GameScene::Reset() {
    for (const auto& side : listPlayers) {
        if (side) side->Reset();
    }
    if (ball) ball->ResetClose();
}
