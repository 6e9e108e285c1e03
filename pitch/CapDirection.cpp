/*
 * Turns drags, swipes and taps on one cap into shots and defences, and eases the way its model
 * faces. SetDragGesture filters the touches and passes them to DoManagerDirection, which
 * recomputes the aim through ManageDirection and calls DoShot on release. The aim is held in
 * _dragDistance, _dragForce and _dragDirection, and ResetHelpers clears the last two once a shot,
 * defence or cancel has used them. Facing works apart from that: aiming writes lastRot and
 * factorRotation, and FixedTick moves currentRot towards the target.
 */
#include "pitch/CapDirection.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "pitch/ArrowCap.h"
#include "pitch/BallController.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapDrag.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/CharacterFixRotation.h"
#include "pitch/ElementsCap.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchTutorial.h"

namespace {

using engine::Vector2;
using State = Structs::GameState;

// DoManagerDirection takes its phase as a plain integer, and SetDragGesture casts the gesture's
// phase straight to it, so these numbers must match that enum.
constexpr int32_t kStarted = 1;
constexpr int32_t kUpdated = 2;
constexpr int32_t kEnded = 3;
// Characters whose release never goes through the aim assist.
constexpr int32_t kNoAssistCharacters[] = {1, 3, 17, 28};

// Accepts a null cap as well, so callers can ask before capController is bound.
CapCharacter* ModelOf(const CapController* cap) {
    return cap && cap->elements ? cap->elements->capCharacter.get() : nullptr;
}

const GameInfoManager::GameplayStat* Gameplay() {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? &data->gameplayStat : nullptr;
}

// Without a director the answer is false for whichever state is asked, which keeps drags and
// defences switched off.
bool InState(State state) {
    const PitchMatch& match = PitchMatch::Current();
    return match.HasDirector() && match.gameState() == state;
}

bool LocalInTurn() {
    return PitchMatch::Current().isMyTurn();
}

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Folds a coordinate of the wobble's end points back into -1..1.
float Fold(float c) {
    // Bounces the overshoot back: 1.3 becomes 0.7 and -1.3 becomes -0.7. One fold is enough,
    // because a unit direction moved by 0.5 stays within 1.5.
    if (c >= 1.0f) return 2.0f - c;
    if (c <= -1.0f) return -2.0f - c;
    return c;
}

}  // namespace

// Without a profile the count is 0, so SetTap then treats the player as a beginner and ignores
// taps.
int32_t CapDirection::TotalMatches() {
    PlayerManager* profile = Profile();
    return profile ? profile->pStats_total_matches() : 0;
}

int32_t CapDirection::MatchesWon() {
    PlayerManager* profile = Profile();
    return profile ? profile->pStats_matchs_wins() : 0;
}

void CapDirection::Awake() {
    if (!capController) capController = GetComponent<CapController>();
    if (!capDrag) capDrag = GetComponent<CapDrag>();
    // The touch target belongs with the aim input; a cap built without one gets it here.
    if (!capDrag) capDrag = gameObject()->AddComponent<CapDrag>();
    // The touch target needs a way back to this component; a link that is already set is kept.
    if (capDrag && !capDrag->capDirection) capDrag->capDirection = this;
}

void CapDirection::OnEnable() {
    EventsManager::OnFixedUpdate.Add(this, &CapDirection::FixedTick);
    engine::Engine* e = engine::Engine::Current();
    const int width = e ? e->screenWidth() : 0;
    GameManager* gm = GameManager::Instance();
    // Width of the strips at the left and right screen edges used by CheckSidesZoom. A 1050-pixel
    // screen gives 300, and with isIpad set a 1200-pixel one gives 200. Without an engine the
    // width is 0, which switches the side zoom off.
    widthMargin_ = gm && gm->isIpad ? width / 6 : static_cast<int32_t>(static_cast<float>(width) / 3.5f);
}

void CapDirection::OnDisable() {
    EventsManager::OnFixedUpdate.Remove(this, &CapDirection::FixedTick);
}

// A player without a win gets the tutorial's arrow when a tutorial is present and has one;
// otherwise the match's arrow is used. The result is null while no scene is open, so callers have
// to test it.
ArrowCap* CapDirection::CurrentArrow() {
    if (MatchesWon() <= 0) {
        const PitchTutorial* tutorial = PitchTutorial::Current();
        if (tutorial && tutorial->arrowCap()) return tutorial->arrowCap();
    }
    PitchMatch& match = PitchMatch::Current();
    return match.OpenScene() ? match.arrowCap() : nullptr;
}

// Signed angle from straight up, positive towards the left: (-1, 0) gives 90 and (1, 0) gives -90.
// A zero direction has no angle and gives 0.
float CapDirection::CalculateRotation(Vector2 direction) {
    if (direction.sqrMagnitude() == 0.0f) return 0.0f;
    const float angle = Vector2::Angle(direction, Vector2::up());
    return Vector2::Angle(direction, Vector2(-1.0f, 0.0f)) < 90.0f ? angle : -angle;
}

// For such a cap ManageDirection and GetDragForce negate the aim, so both have to ask the same
// question to agree on the direction.
bool CapDirection::LocalCapOfPlayer2() const {
    const PitchMatch& match = PitchMatch::Current();
    PlayerController* side = capController ? capController->playerController.get() : nullptr;
    return match.HasNetwork() && match.myPlayerID() == 2 && side && match.ItsMine(*side);
}

// ---- facing tick ----

void CapDirection::FixedTick() {
    try {
        if (!capController) return;
        if (InState(State::StrategyPhase) || InState(State::ShotingPhase)) {
            PitchMatch& match = PitchMatch::Current();
            const bool scene = match.OpenScene();
            const bool chosen = scene && match.capSeletedToShoot() == capController;
            BallController* ball = scene ? match.ball() : nullptr;
            // An idle cap turns to the ball. One that is chosen to shoot, being aimed, defending
            // or unable to shoot keeps the target it had, so the ball does not pull it away from
            // its aim.
            if (!chosen && !isShowArrow && !elementSelectedToDefense && capController->CanShoot() && ball) {
                lastRot = Vector2(ball->gameObject()->position()) - Vector2(gameObject()->position());
            }
        }
        if (lastRot == currentRot) return;
        // A zero currentRot means that no facing has been set yet; it gets a starting value here,
        // and easing begins with the next tick.
        if (currentRot == Vector2()) {
            const int32_t side = capController->playerController
                                     ? PitchMatch::Current().IDPlayer(*capController->playerController)
                                     : 1;
            currentRot =
                Vector2(gameObject()->position()) + (side == 1 ? Vector2::up() : Vector2(0.0f, -1.0f));
        } else {
            // Covers a share of the remaining way each step: 0.02 seconds at a factor of 10 covers
            // a fifth. The clamp keeps a large factor from overshooting the target.
            currentRot = Vector2::Lerp(
                currentRot, lastRot, engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * factorRotation));
        }
        const bool tiny = currentRot.sqrMagnitude() < 1e-15f;
        // Angle has no sign, so the test against up supplies it. A vector close to zero has no
        // usable direction and counts as pointing right.
        const float a = tiny ? 0.0f : Vector2::Angle(currentRot, Vector2::right());
        const bool up = tiny || Vector2::Angle(currentRot, Vector2::up()) < 90.0f;
        // With the object unrotated, facing up gives 180, right gives 90 and down gives 0. Taking
        // off the object's own rotation makes the angle relative to the cap.
        facingAngle = (up ? a : -a) + 90.0f - gameObject()->rotation();
        if (capController->characterFixRotation)
            capController->characterFixRotation->UpdateExternalRotation(facingAngle);
    } catch (const std::exception& e) {
        // The facing is cosmetic: logged, and the next tick tries again.
        engine::Log::Error(std::string("CapDirection.FixedTick: ") + e.what());
    }
}

// ---- finger drag ----

void CapDirection::SetDragGesture(const engine::DragGesture& gesture) {
    // Drags act only during the strategy phase; in other phases neither the aim nor the cancel
    // below is reached.
    if (!capController || !InState(State::StrategyPhase)) return;
    PitchMatch& match = PitchMatch::Current();
    // Aiming waits while a card of the match screen's hand is selected (or being dragged).
    if (match.handCardSelected()) return;
    PlayerController* side = capController->playerController.get();
    // The side must be controllable here, the cap neither summoning nor kept from shooting, and
    // the gesture must have picked this very object. The test runs again for each phase, so a drag
    // can stop counting halfway.
    const bool counts = side && match.CanControl(*side) && !capController->isSummoning &&
                        capController->CanShoot() && gesture.selection == gameObject();
    const auto phase = static_cast<int32_t>(gesture.phase);
    if (counts) {
        if (phase == kStarted) {
            EventsManager::CastSelectCapGame();
            selectedCap_ = true;
            if (match.OpenScene()) match.capSeletedToShoot(capController);
        }
        // selectedCap_ is set by an accepted start, so moves and releases whose start was refused
        // are ignored. It is cleared only after the end phase has passed through here, because
        // that phase fires the shot.
        if (selectedCap_) {
            DoManagerDirection(phase, gesture.startPosition, gesture.position, true);
            match.DoUpdateAim(capController->idElement, phase, gesture.startPosition, gesture.position);
        }
        if (phase == kEnded) selectedCap_ = false;
    } else if (isDragging) {
        // A running drag that no longer counts, for instance because the cap has lost the ability
        // to shoot, is taken back here and the match is told.
        CancelDragDirection();
        match.DoCancelDragDirection(capController->idElement);
        selectedCap_ = false;
    }
}

// ---- one aim phase ----

void CapDirection::ChargeOn() {
    // DoManagerDirection calls this only while isDragging is false, so setting it here keeps the
    // sounds from being posted again on each move.
    isDragging = true;
    engine::AudioSystem::Post("Game_Player_Selected", gameObject());
    if (CapCharacter* model = ModelOf(capController)) model->AnimateCharge(true);
    CapCharacter* model = ModelOf(capController);
    char name[40];
    std::snprintf(name, sizeof(name), "Character%02d_Charge", model ? model->IdCharacter() : 0);
    chargeChannel_ = engine::AudioSystem::Post(name, gameObject());
    if (capController->capUI && capController->capStamina) {
        capController->capUI->UpdateUsingStamina(capController->capStamina->currentTurns, true);
    }
}

void CapDirection::ChargeOff() {
    if (CapCharacter* model = ModelOf(capController)) model->AnimateCharge(false);
    // Takes back the stamina display that ChargeOn requested with true.
    if (capController->capUI && capController->capStamina) {
        capController->capUI->UpdateUsingStamina(capController->capStamina->currentTurns, false);
    }
}

// Handles one phase of an aim, from a finger or from another caller with fromTouch false, which
// skips the begin and cancel events. A start only clears; updates and the end recompute the aim.
// With a minRange of 20, distances of 10, 25 and 15 give nothing, then ChargeOn, then ChargeOff.
void CapDirection::DoManagerDirection(int32_t gesturePhase, Vector2 startPos, Vector2 pos, bool fromTouch) {
    if (!capController) return;
    const GameInfoManager::GameplayStat* g = Gameplay();
    if (gesturePhase == kStarted) {
        isDragging = false;
        if (capController->capParticles) capController->capParticles->StopAuras();
        if (fromTouch) capController->capEvents->CastBeginTrajectory();
        return;
    }
    if (gesturePhase != kUpdated && gesturePhase != kEnded) return;
    if (!g) {
        engine::Log::Error("CapDirection.DoManagerDirection: no game data");
        return;
    }
    // Also runs in the end phase, so the shot uses the release point and not the last move. The
    // range tests below need the distance it stores.
    ManageDirection(startPos, pos);
    const auto minRange = static_cast<float>(g->minRangeShoot);
    if (isDragging && _dragDistance < minRange) {
        ChargeOff();
        isDragging = false;
        capController->capEvents->CastFinishTrajectory();
    } else if (!isDragging && _dragDistance >= minRange) {
        ChargeOn();
    }
    if (gesturePhase == kEnded) {
        const PitchMatch& match = PitchMatch::Current();
        // Against a remote opponent a release fires only in the local turn, so replaying the other
        // player's aim does not shoot. Bot and tutorial matches, and play without a director, let
        // either side's release through.
        if (!match.HasDirector() || match.vsIA() ||
            match.matchOpponentType() == Structs::MatchOpponentType::Tutorial || match.isMyTurn()) {
            DoShot();
        }
        if (fromTouch) capController->capEvents->CastCancelTrajectory();
    }
}

// ---- aim ----

Vector2 CapDirection::ShotVector() const {
    // Each axis is rounded to a whole number: direction (0.6, 0.8) at force 33 gives 19.8 and
    // 26.4, hence (20, 26). DoShot reads the aim through this method again, so the preview and the
    // shot agree.
    return {static_cast<float>(engine::Mathf::RoundToInt(_dragDirection.x * _dragForce)),
            static_cast<float>(engine::Mathf::RoundToInt(_dragDirection.y * _dragForce))};
}

void CapDirection::ManageDirection(Vector2 initTouch, Vector2 touch) {
    const GameInfoManager::GameplayStat* g = Gameplay();
    if (!g) return;
    const auto maxRange = static_cast<float>(g->maxRangeShoot);
    const auto minRange = static_cast<float>(g->minRangeShoot);
    const auto minDistance = static_cast<float>(g->minDistanceShoot);
    isShowArrow = true;
    _dragDistance = engine::Mathf::Clamp(Vector2::Distance(touch, initTouch), 0.0f, maxRange);
    // May lengthen _dragDistance near a screen edge, so it has to run before the force is taken
    // from that distance.
    CheckSidesZoom(initTouch, touch);
    // The force starts at the minimum range. With a range of 20 to 120 and a minDistance of 10, a
    // distance of 25 leaves 5 and is raised to 10, while a distance of 20 leaves 0, which DoShot
    // takes as no shot.
    _dragForce = engine::Mathf::Clamp(_dragDistance - minRange, 0.0f, maxRange - minRange);
    if (_dragForce > 0.0f && _dragForce < minDistance) _dragForce = minDistance;
    // The cap is aimed like a slingshot: pulling the finger down points the shot up.
    _dragDirection = (initTouch - touch).normalized();
    CheckConfusion();
    if (ArrowCap* arrow = CurrentArrow()) {
        arrow->DoUpdateArrow(capController, gameObject()->position(), _dragForce, _dragDirection);
    }
    // Turned only after the arrow has been updated, so the arrow gets the direction as the finger
    // shows it, while the facing and the shot vector use the turned one.
    if (LocalCapOfPlayer2()) _dragDirection = -_dragDirection;
    lastRot = _dragDirection;
    factorRotation = rotationFast;
    shootDirection = ShotVector();
    // Cast last, so that listeners find the new shootDirection in place.
    capController->capEvents->CastTrajectory(capController);
}

// Gives a drag that starts near the left or right edge the reach it lacks there, and moves and
// zooms the camera with it. It applies to the side in turn in the local player's turn, and not
// while the tutorial game is active.
void CapDirection::CheckSidesZoom(Vector2 initTouch, Vector2 touch) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->tutorialGameActive) return;
    PitchMatch& match = PitchMatch::Current();
    PlayerController* side = capController ? capController->playerController.get() : nullptr;
    if (!side || !match.ItsTurn(*side) || !LocalInTurn() || widthMargin_ <= 0) return;
    engine::Engine* e = engine::Engine::Current();
    const auto width = static_cast<float>(e ? e->screenWidth() : 0);
    const auto margin = static_cast<float>(widthMargin_);
    float target = 0.0f;
    if (initTouch.x <= margin) {
        // Share of the strip covered towards the edge: with a strip of 300, a start at 200 and a
        // touch at 50 give 0.5. Dragging inwards makes it negative, and the distance is then not
        // lengthened.
        deltaMovement_ = (initTouch.x - touch.x) / margin;
        target = match.IDPlayer(*side) == 1 ? -kZoomSideX : kZoomSideX;
    } else if (initTouch.x >= width - margin) {
        deltaMovement_ = (touch.x - initTouch.x) / margin;
        target = match.IDPlayer(*side) == 1 ? kZoomSideX : -kZoomSideX;
    } else {
        // A start between the two strips leaves the distance and the camera as they are.
        return;
    }
    const GameInfoManager::GameplayStat* g = Gameplay();
    if (deltaMovement_ > 0.0f && _dragDistance > 0.0f && g) {
        // Clamped again, because the stretched distance could otherwise pass the maximum range
        // that ManageDirection has just applied.
        _dragDistance = engine::Mathf::Clamp((deltaMovement_ + kEdgeFactor) * _dragDistance, 0.0f,
                                             static_cast<float>(g->maxRangeShoot));
    }
    engine::Camera* camera = match.OpenScene() ? match.mainCamera() : nullptr;
    if (!camera) return;
    const float base = gm && !gm->isNormalRatio ? kCameraSizeOther : kCameraSizeNormal;
    camera->SetOrthographicSize(engine::Mathf::Lerp(base, base + kCameraZoomRange, deltaMovement_));
    engine::Vector3 p = camera->gameObject()->position();
    p.x = engine::Mathf::Lerp(0.0f, target, deltaMovement_);
    camera->gameObject()->SetPosition(p);
    // Tells ResetCamera that there is a move to undo.
    moveCamera_ = true;
}

// While the cap is Confused, the aim swings between two points beside the intended direction. It
// follows the clock, so the same finger position gives a different aim at a later update.
void CapDirection::CheckConfusion() {
    if (!capController->HasAlteredState(Structs::AlteredStates::Confused)) return;
    const Vector2 d = _dragDirection;
    const float s = std::sin(engine::Time::time() * deltaConfusion);
    // Brings the sine from -1..1 to 0..1, the weight between the two end points.
    const float w = engine::Mathf::Clamp01((s + 1.0f) * 0.5f);
    Vector2 a, b;
    if (d.x == 0.0f || d.y == 0.0f) {
        a = b = Vector2();
    } else if ((d.x > 0.0f) == (d.y > 0.0f)) {
        // The end points lie across the aim, on the diagonal that suits its quadrant. For (0.6,
        // 0.8) they are (0.1, 1.3) and (1.1, 0.3), folded to (0.1, 0.7) and (0.9, 0.3); halfway
        // the aim is (0.5, 0.5). It is not normalised again, so its length varies as well.
        a = {d.x - 0.5f, d.y + 0.5f};
        b = {d.x + 0.5f, d.y - 0.5f};
    } else {
        a = {d.x - 0.5f, d.y - 0.5f};
        b = {d.x + 0.5f, d.y + 0.5f};
    }
    a = {Fold(a.x), Fold(a.y)};
    b = {Fold(b.x), Fold(b.y)};
    _dragDirection = a + (b - a) * w;
}

// ---- release ----

void CapDirection::DoShot() {
    if (!capController) return;
    // A force of 0 means that the finger was released within the minimum range, which calls the
    // shot off.
    if (_dragForce > 0.0f) {
        shootDirection = ShotVector();
        lastRot = shootDirection;
        factorRotation = rotationFast;
        PlayerController* side = capController->playerController.get();
        // A side that is not in turn loses its drag here without a shot.
        if (!side || !PitchMatch::Current().ItsTurn(*side)) {
            isDragging = false;
            return;
        }
        CapCharacter* model = ModelOf(capController);
        const int32_t idCharacter = model ? model->IdCharacter() : 0;
        bool assisted = LocalInTurn();
        // One match in the list is enough: once assisted is false, no later round makes it true
        // again.
        for (int32_t id : kNoAssistCharacters) assisted = assisted && idCharacter != id;
        if (assisted) {
            // Returns before the flag is cleared below, because the drag lasts until the assist
            // delivers its vector.
            ShotThroughAssist();
            return;
        }
        capController->ShotWithDrag(shootDirection);
    } else {
        // Takes the charge back and restores the playable aura that the start phase switched off.
        ChargeOff();
        if (capController->capParticles) capController->capParticles->DoPlayable();
        ResetHelpers();
    }
    isDragging = false;
}

void CapDirection::ShotThroughAssist() {
    PitchMatch& match = PitchMatch::Current();
    match.OpenScene();
    // The assist may answer some frames later, when this component may be gone, so the callback
    // holds a Ref and tests it before shooting.
    engine::Ref<CapDirection> self(this);
    std::optional<engine::Routine> assist = match.AimAssist(capController, shootDirection, [self](Vector2 v) {
        CapDirection* direction = self.get();
        if (!direction || !direction->capController) return;
        direction->capController->ShotWithDrag(v);
        direction->isDragging = false;
    });
    if (!assist) {
        // No bot controller in this match: the aim is shot as it is.
        capController->ShotWithDrag(shootDirection);
        isDragging = false;
        return;
    }
    StartRoutine(std::move(*assist));
}

// ---- cancel and resets ----

void CapDirection::CancelDragDirection() {
    if (!capController) return;
    ChargeOff();
    ResetHelpers();
    // ResetHelpers has already cast the finish event, so listeners hear finish first and cancel
    // second.
    capController->capEvents->CastCancelTrajectory();
}

// Common end of an aim, reached from shots, defences, cancels and resets. It clears the direction
// and the force, so ShotVector has to be read before it. shootDirection and lastRot are left
// alone, which lets the cap go on facing its shot.
void CapDirection::ResetHelpers() {
    if (arrowAttack) arrowAttack->Stop();
    isShowArrow = false;
    if (ArrowCap* arrow = CurrentArrow()) arrow->DoReset();
    ResetCamera();
    _dragDirection = Vector2();
    _dragForce = 0.0f;
    if (capController && capController->capEvents) capController->capEvents->CastFinishTrajectory();
}

void CapDirection::ResetCamera() {
    PitchMatch& match = PitchMatch::Current();
    engine::Camera* camera = match.OpenScene() ? match.mainCamera() : nullptr;
    // moveCamera_ lets one zoom start one return. BeginShot comes here twice, through ResetHelpers
    // and directly, and the second call finds the flag already cleared.
    if (!camera || !moveCamera_) return;
    moveCamera_ = false;
    GameManager* gm = GameManager::Instance();
    // Chosen by the same test as the base size in CheckSidesZoom, so the camera ends at the size
    // from which the zoom began.
    const float size = gm && !gm->isNormalRatio ? kCameraSizeOther : kCameraSizeNormal;
    engine::GameObject* object = camera->gameObject();
    engine::Ref<engine::Camera> cam(camera);
    engine::Tweens::To<float>([object] { return object->position().x; },
                              [object](float x) {
                                  // The position is read afresh and only x is replaced, so y and z
                                  // keep the values they have during the tween.
                                  engine::Vector3 p = object->position();
                                  p.x = x;
                                  object->SetPosition(p);
                              },
                              0.0f, kCameraResetTime)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(object);
    engine::Tweens::To<float>([cam] { return cam ? cam->orthographicSize() : 0.0f; },
                              [cam](float s) {
                                  if (cam) cam->SetOrthographicSize(s);
                              },
                              size, kCameraResetTime)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(object);
}

// Side 1 starts facing up and the other side down; a cap without a side counts as side 1.
void CapDirection::Setup() {
    const int32_t side = capController && capController->playerController
                             ? PitchMatch::Current().IDPlayer(*capController->playerController)
                             : 1;
    lastRot = side == 1 ? Vector2::up() : Vector2(0.0f, -1.0f);
    factorRotation = rotationFast;
    ResetHelpers();
}

// Reached from CapController::RaiseShotStart after OnShot has been cast, so clearing the aim here
// cannot disturb the vector of the shot.
void CapDirection::BeginShot() {
    if (CapCharacter* model = ModelOf(capController)) model->AnimateRun(true);
    elementSelectedToShot = true;
    ResetHelpers();
    ResetCamera();
}

// elementSelectedToDefense also keeps FixedTick from turning the cap to the ball, until ResetCap
// clears it.
void CapDirection::BeginDefense() {
    if (CapCharacter* model = ModelOf(capController)) model->AnimateRun(true);
    elementSelectedToDefense = true;
    ResetHelpers();
}

void CapDirection::ResetCap() {
    elementSelectedToShot = false;
    elementSelectedToDefense = false;
    ResetHelpers();
}

// Sets only the target and the pace; FixedTick does the turning over the following steps.
void CapDirection::UpdateLastRotation(Vector2 direction, RotationSpeed speed) {
    lastRot = direction;
    switch (speed) {
        case RotationSpeed::Slow:
            factorRotation = rotationSlow;
            break;
        case RotationSpeed::Normal:
            factorRotation = rotationNormal;
            break;
        case RotationSpeed::Fast:
            factorRotation = rotationFast;
            break;
    }
}

// ---- defence input ----

bool CapDirection::CanDefendNow(engine::GameObject* selection) const {
    // A defence is prepared during the strategy phase while the local player is not in turn, and
    // only on one of that player's own caps.
    if (!capController || selection != gameObject() || !InState(State::StrategyPhase) || LocalInTurn())
        return false;
    PlayerController* side = capController->playerController.get();
    if (!side || !PitchMatch::Current().ItsMine(*side)) return false;
    CapCharacter* model = ModelOf(capController);
    // A cap without a model defends freely, in line with CapController::CanShoot.
    return !model || model->StatesLetDefend();
}

void CapDirection::SetSwipe(const engine::SwipeGesture& gesture) {
    if (!CanDefendNow(gesture.selection)) return;
    Vector2 dir = gesture.move.normalized();
    PitchMatch& match = PitchMatch::Current();
    // Turned before both uses, so the arrow and the match get the same direction: for a player
    // other than 1, a swipe straight up becomes (0, -1).
    if (match.HasNetwork() && match.myPlayerID() != 1) dir = -dir;
    if (capController->capParticles) capController->capParticles->DoArrowDefense(CalculateRotation(dir));
    match.DoMoveDefense(capController->idElement, dir);
    capController->capEvents->CastOnDefensePrepared();
}

void CapDirection::SetTap(const engine::TapGesture& gesture) {
    try {
        // Taps do nothing until the profile counts two matches; swipes have no such limit.
        if (TotalMatches() < 2) return;
        if (!CanDefendNow(gesture.selection)) return;
        if (capController->capParticles) capController->capParticles->DoDefense();
        // A zero vector marks a defence without a direction, where SetSwipe passes a unit vector.
        PitchMatch::Current().DoMoveDefense(capController->idElement, Vector2());
    } catch (const std::exception& e) {
        // A failed tap changes nothing; logged, and the next one tries again.
        engine::Log::Error(std::string("CapDirection.SetTap: ") + e.what());
    }
}

// ---- the bot's drag force ----

engine::Vector3 CapDirection::GetDragForce(Vector2 initTouch, Vector2 touch) const {
    // Only the direction between the two points counts, since the full range is used however short
    // the drag is. With direction (0.6, 0.8), a range of 100 and a force of 50 the result is
    // (3000, 4000, 0). The size factor is not applied here, and missing data or physics gives a
    // zero vector.
    const GameInfoManager::GameplayStat* g = Gameplay();
    if (!g || !capController || !capController->capPhysics) return {};
    Vector2 u = (initTouch - touch).normalized();
    if (LocalCapOfPlayer2()) u = -u;
    const float k =
        engine::Mathf::Clamp(capController->capPhysics->Force, 0.0f, CapController::kMaxShotForce);
    const auto range = static_cast<float>(g->maxRangeShoot);
    return {k * static_cast<float>(engine::Mathf::RoundToInt(u.x * range)),
            k * static_cast<float>(engine::Mathf::RoundToInt(u.y * range)), 0.0f};
}
