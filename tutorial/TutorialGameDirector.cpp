/*
 * Sets up the first-run drill's pitch and steps it through its phases. Start either sends the game
 * to its boot scene or calls PrepareTutorial, which puts camera, stadium, ball and caps in their
 * opening places with input closed. Init then shows the first phase, and NextPhase moves
 * tutorialPhase on and starts the routine that belongs to the new value. The pitch code reads the
 * phase and the input flags through a small view that looks up the current director at each call.
 * Goals and summoned caps arrive as events while the component is enabled, and the last functions
 * write progress to the player's stored data.
 */
#include "tutorial/TutorialGameDirector.h"

#include <cmath>
#include <utility>

#include "cards/AbilityBank.h"
#include "cards/SpellsBank.h"
#include "core/AnalyticsManager.h"
#include "core/AssetBundleDirector.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/PlayerManager.h"
#include "core/SplashDirector.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "match/PanelGameoverTutorial.h"
#include "match/PlayerControllerTutorial.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapControllerTutorial.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXManager.h"
#include "pitch/GoalParticles.h"
#include "pitch/PitchSprites.h"
#include "pitch/PitchTutorial.h"
#include "pitch/TeamColorsSetter.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelGameTutorial.h"

namespace {

// The pitch's view of the scripted match.
class TutorialOnPitch final : public PitchTutorial {
  public:
    [[nodiscard]] ArrowCap* arrowCap() const override { return Director()->arrowCap.get(); }
    [[nodiscard]] Structs::TutorialGamePhase tutorialPhase() const override {
        return Director()->tutorialPhase;
    }
    [[nodiscard]] bool canShot() const override { return Director()->canShot; }
    [[nodiscard]] bool canDefense() const override { return Director()->canDefense; }
    [[nodiscard]] bool isShoting() const override { return Director()->isShoting; }

  private:
    // The getters above use this result without a null check, so the view may be called only while
    // a director exists. FindOnPitch keeps to that by handing out the view only then.
    static TutorialGameDirector* Director() { return TutorialGameDirector::Current(); }
};

// The view holds no state of its own, so one static instance serves each director in turn. With no
// director the answer is null, which tells the pitch that no drill is running.
PitchTutorial* FindOnPitch() {
    static TutorialOnPitch view;
    return TutorialGameDirector::Current() ? &view : nullptr;
}

}  // namespace

// Registered during static initialisation, so the raw pointer is cleared on a process reset even
// if no director was destroyed first.
const bool TutorialGameDirector::resetRegistered_ = engine::OnProcessReset([] { current_ = nullptr; });

namespace {

constexpr engine::Vector2 kBallStart{0.0f, 14.0f};
constexpr engine::Vector2 kCapStart{-40.0f, -12.0f};
constexpr engine::Vector2 kRivalStart{40.0f, 9.0f};
// How long the menu may take to come up over the drill before the drill goes anyway.

}  // namespace

// The manager's reference comes first. current_ covers the time between Awake and Start, when the
// manager has not been given this director yet, and a scene that runs without a manager.
TutorialGameDirector* TutorialGameDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialGameDirector) return gm->tutorialGameDirector.get();
    }
    return current_;
}

void TutorialGameDirector::Awake() {
    current_ = this;
    PitchTutorial::Install(&FindOnPitch);
    if (GameManager* gm = GameManager::Instance()) gm->ActiveLanguage();
}

void TutorialGameDirector::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) gm->tutorialGameDirector = this;
    if (gm && !gm->networkDirector) {
        // The start-up scenes have not run: the game starts from its first scene instead.
        engine::SceneManager::LoadSceneAsync(kBootScene);
        // PrepareTutorial must not run on this path, since the scene is about to be replaced.
        return;
    }
    if (gameScene) gameScene->SetActive(true);
    if (sight) sight->SetActive(false);
    if (rootTutorial) {
        // Exactly one of the two fits is on: height at the normal ratio, width otherwise. A
        // missing manager counts as the normal ratio, as it does for the camera size in
        // PrepareTutorial, and the two have to agree.
        const bool normal = !gm || gm->isNormalRatio;
        rootTutorial->fitWidth = !normal;
        rootTutorial->fitHeight = normal;
    }
    PrepareTutorial();
}

void TutorialGameDirector::OnEnable() {
    EventsManager::OnDoGoalTutorial.Add(this, &TutorialGameDirector::OnGoal);
    EventsManager::OnSummon.Add(this, &TutorialGameDirector::DressSummoned);
}

void TutorialGameDirector::OnDisable() {
    EventsManager::OnDoGoalTutorial.Remove(this, &TutorialGameDirector::OnGoal);
    EventsManager::OnSummon.Remove(this, &TutorialGameDirector::DressSummoned);
}

// A cap summoned during the drill comes after PrepareTutorial has applied the sprites to the game
// scene, so it gets its own here.
void TutorialGameDirector::DressSummoned(CapController* cap) {
    if (cap) PitchSprites::Apply(cap->gameObject());
}

void TutorialGameDirector::OnDestroy() {
    EventsManager::OnDoGoalTutorial.Remove(this, &TutorialGameDirector::OnGoal);
    EventsManager::OnSummon.Remove(this, &TutorialGameDirector::DressSummoned);
    // If another director has already woken, current_ points at that one and has to stay.
    if (current_ == this) current_ = nullptr;
    // The drill steps its physics by script at times; whatever comes next steps at every fixed step.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
}

// Brings the scene to its opening state but starts no phase; Init does that. Nearly all parts are
// optional, and a missing one is passed over.
void TutorialGameDirector::PrepareTutorial() {
    GameManager* gm = GameManager::Instance();
    const GameInfoManager* data = GameInfoManager::Instance();
    // 1.
    if (FXManager* fx = FXManager::Instance()) fx->Setup(gameObject());
    if (AbilityBank* abilities = AbilityBank::Instance()) abilities->Setup(gameObject());
    if (SpellsBank* spells = SpellsBank::Instance()) spells->Setup(gameObject());
    // 2.
    if (gm && gm->playerManager) gm->playerManager->SetTeamPlayer();
    if (TeamColorsSetter* kits = TeamColorsSetter::Instance()) kits->SetRival(0, 1);
    // 3.-4.
    tutorialPhase = Phase::Intro;
    if (mainCamera) {
        mainCamera->gameObject()->SetLocalPosition({0.0f, -fixedCameraPos, kCameraZ});
        mainCamera->gameObject()->SetLocalRotation(0.0f);
    }
    // 5. The stadium with both doors closed.
    if (!backgroundController) {
        // Loaded only when the scene has no stadium wired in. If the load gives no path or no
        // BackgroundController, the drill goes on without a stadium.
        if (const auto path = AssetBundleDirector::LoadStadium(kStadium)) {
            engine::GameObject* parent = gameScene ? gameScene.get() : gameObject();
            if (engine::GameObject* dressing = engine::Resources::Instantiate(*path, parent)) {
                backgroundController = dressing->GetComponent<BackgroundController>();
            }
        }
    }
    if (BackgroundController* stadium = backgroundController.get()) {
        stadium->Setup(kStadium);
        // The stadium's court is drawn on the pitch's own frame, so it stays on the walls.
        stadium->gameObject()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        stadium->gameObject()->SetLocalRotation(0.0f);
        stadium->CloseDoors();
    }
    // 6.-8.
    if (mainCamera) {
        const bool normal = !gm || gm->isNormalRatio;
        mainCamera->SetOrthographicSize(normal ? kCameraSizeNormal : kCameraSizeOther);
    }
    if (panelGameTutorial && panelGameTutorial->handTutorial) panelGameTutorial->handTutorial->ForceHide();
    if (ball) ball->Position(kBallStart);
    // 9.-10.
    if (PlayerControllerTutorial* me = playerControllerTutorial.get()) {
        // The side is set before the controller is passed to the cap's Setup, so the cap never
        // meets a controller without its number. The cap is moved to its start only after Setup.
        me->IDPlayer = 1;
        me->listMoveDefenses = {};
        if (capTutorial) {
            capTutorial->Setup(0, 0, me);
            capTutorial->capPhysics->Position(kCapStart);
        }
    }
    if (PlayerControllerTutorial* opp = playerControllerTutorialOpp.get()) {
        opp->IDPlayer = 2;
        if (capTutorial2) {
            capTutorial2->Setup(0, 0, opp);
            capTutorial2->capPhysics->Position(kRivalStart);
        }
    }
    // 11.-12.
    if (ball) ball->Setup();
    // Comes after the stadium and the caps are in place, so that what stands under the game scene
    // by now gets its sprites in one go.
    if (gameScene) PitchSprites::Apply(gameScene.get());
    if (data) {
        for (const auto& wall : listWalls) {
            if (!wall || !wall->sharedMaterial()) continue;
            // These values replace the ones stored in the material. It is shared, so the change
            // reaches whatever else uses the same material, and it is assigned back once both
            // values are set.
            wall->sharedMaterial()->friction = data->gameplayStat.wallFriction;
            wall->sharedMaterial()->bounciness = data->gameplayStat.wallRestitution;
            wall->SetSharedMaterial(wall->sharedMaterial());
        }
    }
    // 13.
    canShot = false;
    canDefense = false;
    if (PanelGameTutorial* screen = panelGameTutorial.get()) {
        screen->HideContainerBottom();
        if (PanelGameoverTutorial* victory = panelGameover.get()) victory->Hide(true, 0.0f);
        HideInstruction();
        screen->Hide(true, 0.0f);
        if (screen->dialogTutorial) screen->dialogTutorial->ForceHide();
    }
}

// Needs PrepareTutorial to have run, because that is what sets the phase to Intro.
void TutorialGameDirector::Init() {
    engine::AudioSystem::Post("Game_StartScene", gameObject());
    ShowTutorialPhase();
}

// Adds one to the enum's value, so the order in which Phase is declared is the order of the drill.
// A value without a case in ShowTutorialPhase is still stored, but starts nothing.
void TutorialGameDirector::NextPhase() {
    tutorialPhase = static_cast<Phase>(static_cast<int32_t>(tutorialPhase) + 1);
    ShowTutorialPhase();
}

// The log line reads tutorialPhase, so the phase has to be set before its routine is passed in.
void TutorialGameDirector::Start(engine::Routine routine) {
    ++routinesStarted_;
    engine::Log::Info("TutorialGameDirector: a routine of phase " +
                      std::to_string(static_cast<int>(tutorialPhase)) + " starts");
    StartRoutine(std::move(routine));
}

void TutorialGameDirector::ShowTutorialPhase() {
    switch (tutorialPhase) {
        case Phase::Intro:
            Start(PhaseIntro());
            break;
        case Phase::ShowAttack:
            Start(PhaseShowAttack());
            break;
        case Phase::ShowHardAttack:
            Start(PhaseShowHardAttack());
            break;
        case Phase::ShowHardAttackDialog:
            Start(PhaseShowHardAttackDialog());
            break;
        case Phase::ShowColmCard:
            Start(PhaseShowColmCard());
            break;
        case Phase::ShowDefenseMove:
            Start(PhaseShowDefenseMove());
            break;
        case Phase::ShowAbilityInfo:
            Start(PhaseShowAbilityInfo());
            break;
        case Phase::ShowAbilityInfo2:
            // Passed over: the drill goes on with the second summoning.
            tutorialPhase = Phase::ShowAbilityInfoSummonChip;
            // The phase was changed first, so this call lands in the next case and goes one level
            // deep only.
            ShowTutorialPhase();
            break;
        case Phase::ShowAbilityInfoSummonChip:
            Start(PhaseShowAbilityInfoSummonChip());
            break;
        default:
            break;
    }
}

void TutorialGameDirector::HideInstruction() {
    PanelGameTutorial* screen = panelGameTutorial.get();
    if (!screen) return;
    screen->HideInstruction();
    if (HandTutorial* hand = screen->handTutorial.get()) {
        // The tweens are stopped before the hand is hidden, so that none is left running on a
        // hidden hand.
        hand->KillAllTween();
        hand->HideHand();
    }
}

void TutorialGameDirector::OnGoal(bool isP1) {
    isGoal_ = true;
    if (panelGameTutorial && panelGameTutorial->particlesGoal)
        panelGameTutorial->particlesGoal->ShowGoal(false);
    engine::AudioSystem::Post("UI_Tutorial_Pa", gameObject());
    engine::AudioSystem::Post("Game_GolExplosion", gameObject());
    if (gameScene) {
        engine::DOShakePosition(gameScene.get(), 1.5f, 1.5f, 30, 90.0f, true).SetEase(engine::Ease::OutCirc);
    }
    if (ball) ball->HideBall(true);
    MoveCapsOnGoal(capTutorial.get(), isP1);
    MoveCapsOnGoal(capTutorial2.get(), isP1);
    engine::GameObject* fx = isP1 ? goalPlayerFX.get() : goalRivalFX.get();
    if (fx) {
        // Switching off and on again restarts the effect when it is still active from an earlier
        // goal.
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

// The push points from the explosion to the cap and has the size factor * (kPushRadius² -
// distance²), because dividing by the length cancels the length of d. At half the radius it is
// three quarters of factor * kPushRadius², and at the radius it is zero.
engine::Vector2 TutorialGameDirector::GoalPush(engine::Vector2 capPosition, engine::Vector2 point,
                                               float factor) {
    const engine::Vector2 d = capPosition - point;
    const float length = d.magnitude();
    // A cap standing on the explosion point has no direction to be pushed in: it stays.
    if (length <= 0.0f || !std::isfinite(length)) return {};
    return d * (factor * (kPushRadius * kPushRadius - length * length) / length);
}

void TutorialGameDirector::MoveCapsOnGoal(CapController* cap, bool isP1) {
    if (!cap || !cap->capPhysics) return;
    engine::GameObject* fx = isP1 ? goalPlayerFX.get() : goalRivalFX.get();
    if (!fx) return;
    const engine::Vector3 p = fx->position();
    const engine::Vector3 c = cap->gameObject()->position();
    const engine::Vector2 force = GoalPush({c.x, c.y}, {p.x, p.y}, factorGoalForce);
    // GoalPush returns zero for a cap that stays, and then the physics is left alone.
    if (force.sqrMagnitude() > 0.0f) cap->capPhysics->AddForce(force);
}

// Turns a shot that is slightly off vertical to a fixed angle and keeps its length; other shots
// come back unchanged. With window A, a shot of length 100 at 83 degrees, about (12.2, 99.3), has
// a = -83, falls in the first range and becomes about (6.1, 99.8), which is 86.5 degrees.
engine::Vector2 TutorialGameDirector::CorrectAim(engine::Vector2 shotDirection, AimWindow window) {
    const float length = shotDirection.magnitude();
    if (length <= 0.0f) return shotDirection;
    // The signed angle from the shot to +x: a straight-up shot is -90.
    const float a = -std::atan2(shotDirection.y, shotDirection.x) * 180.0f / static_cast<float>(M_PI);
    struct Range {
        float low, high, to;
    };
    // The two ranges of a window mirror each other about -90, and each snaps to its edge nearest
    // the vertical. A acts between 3.5 and 9 degrees off vertical, B between 6 and 11. Steeper and
    // flatter shots are not touched.
    static constexpr Range kA[] = {{-86.5f, -81.0f, -86.5f}, {-99.0f, -93.5f, -93.5f}};
    static constexpr Range kB[] = {{-84.0f, -79.0f, -84.0f}, {-101.0f, -96.0f, -96.0f}};
    const auto& ranges = window == AimWindow::A ? kA : kB;
    for (const Range& r : ranges) {
        if (a > r.low && a < r.high) {
            const float rad = r.to * static_cast<float>(M_PI) / 180.0f;
            // The minus on y undoes the sign flip made when a was computed, so an upward shot
            // stays upward.
            return {length * std::cos(rad), -length * std::sin(rad)};
        }
    }
    return shotDirection;
}

void TutorialGameDirector::RecordStep(Step step) {
    PersistentDataObject* store = PersistentDataObject::instance;
    if (!store || !store->IsInitialized()) return;
    // A step is stored only when it directly follows the stored one. With step 3 stored, 4 is
    // accepted, while a repeated 3 or a jump to 5 is dropped without a landmark, so steps have to
    // be recorded in order.
    if (static_cast<int32_t>(store->currentStep) != static_cast<int32_t>(step) - 1) return;
    store->SetFtueStep(step);
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->FtueLandmark();
}

void TutorialGameDirector::CountMiss() {
    PersistentDataObject* store = PersistentDataObject::instance;
    if (!store || !store->IsInitialized()) return;
    using Int = PersistentDataObject::INT_PARAMS;
    int32_t tries = 0;
    try {
        // GetInt throws when the counter has never been stored. That counts as zero, so the first
        // miss writes 1.
        tries = store->GetInt(Int::playTrys);
    } catch (const PersistentDataObject::MissingParameter&) {
        tries = 0;
    }
    store->SetInt(Int::playTrys, tries + 1);
}

void TutorialGameDirector::SaveEndOfDrill() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Cleared before the profile is looked up, so the drill counts as over even when there is no
    // profile to save.
    gm->tutorialGameActive = false;
    PlayerManager* profile = gm->playerManager.get();
    if (!profile) return;
    profile->tutorial_game = 0;
    profile->pStats_matchs_wins(1);
    using F = PlayerManager::UserFields;
    // show_gems is not changed here; it is listed along with the two fields touched above.
    profile->SaveUser(true, {F::tutorial_game, F::stats_matchs_wins, F::show_gems});
}
