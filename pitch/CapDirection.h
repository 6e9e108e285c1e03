// The aim and defence input of one cap: a drag back from the cap aims it and sets the force (pixel
// thresholds of the game data), the release shoots through the aim assist; a swipe during the opponent's
// turn plans a defence move and a tap cancels it. It keeps the aim, shows it with the aim arrow, the
// charge animation and the stamina preview, sends it to the opponent, zooms the camera out for drags
// from a screen edge, wobbles a Confused cap's aim and turns the model toward the ball or its heading.
// The same aim entry is driven by the finger, the opponent's aim messages, the bot and the tutorial.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/GestureTypes.h"

class ArrowCap;
class CapController;
class CapDrag;
namespace engine {
class ParticleSystem;
}

class CapDirection : public engine::Component {
  public:
    enum class RotationSpeed { Slow = 0, Normal = 1, Fast = 2 };

    // Screen-edge bands of the side zoom, and the camera values it moves between.
    static constexpr float kZoomSideX = 4.5f;
    static constexpr float kEdgeFactor = 2.25f;
    static constexpr float kCameraSizeNormal = 30.0f;
    static constexpr float kCameraSizeOther = 35.0f;
    static constexpr float kCameraZoomRange = 10.0f;
    static constexpr float kCameraResetTime = 0.75f;

    CapDrag* capDrag = nullptr;
    float rotationSlow = 1.0f;
    float rotationNormal = 3.0f;
    float rotationFast = 6.0f;
    CapController* capController = nullptr;
    // The drag has reached the minimum range: the charge is on.
    bool isDragging = false;
    // The shot vector: the aim direction times the force, each component rounded to a whole number.
    engine::Vector2 shootDirection;
    // Direction the model should face, the one it faces now, and how fast it turns.
    engine::Vector2 lastRot;
    engine::Vector2 currentRot;
    float factorRotation = 6.0f;
    // The cap is the shooter of the running shot / carrying out a defence move.
    bool elementSelectedToShot = false;
    bool elementSelectedToDefense = false;
    engine::ParticleSystem* arrowAttack = nullptr;
    // An aim is being shown for this cap.
    bool isShowArrow = false;
    // Angular speed of the Confused wobble, radians per second of game time.
    float deltaConfusion = 2.0f;
    // The model's facing angle in degrees, handed to the orientation keeper of the cap.
    float facingAngle = 0.0f;

    [[nodiscard]] engine::Vector2 DragDirection() const { return _dragDirection; }
    [[nodiscard]] float DragForce() const { return _dragForce; }
    [[nodiscard]] float dragDistance() const { return _dragDistance; }
    [[nodiscard]] bool selectedCap() const { return selectedCap_; }
    [[nodiscard]] float deltaMovement() const { return deltaMovement_; }
    [[nodiscard]] int32_t widthMargin() const { return widthMargin_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Gesture reports of the cap's touch target.
    virtual void SetDragGesture(const engine::DragGesture& gesture);
    virtual void SetTap(const engine::TapGesture& gesture);
    virtual void SetSwipe(const engine::SwipeGesture& gesture);

    // One phase (1 Started, 2 Updated, 3 Ended) of an aim, whoever drives it.
    void DoManagerDirection(int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos,
                            bool fromTouch);
    // The release.
    virtual void DoShot();
    // Drops the aim.
    void CancelDragDirection();

    virtual void Setup();
    void Restart() { Setup(); }
    // Run animation on, marked as the shooter, aiming aids and camera reset.
    void BeginShot();
    // Run animation on, marked as a defender, aiming aids reset.
    void BeginDefense();
    void ResetCap();
    void ResetHelpers();
    void UpdateLastRotation(engine::Vector2 direction, RotationSpeed speed);

    // Degrees between direction and up, positive toward the left; 0 for a zero-length direction.
    static float CalculateRotation(engine::Vector2 direction);
    // The full-range force the bot's simulation gives a drag in that direction (no size factor).
    [[nodiscard]] engine::Vector3 GetDragForce(engine::Vector2 initTouch, engine::Vector2 touch) const;
    // The arrow that draws the aims: the tutorial's before the player's first win, else the match's.
    static ArrowCap* CurrentArrow();
    // The profile's completed and won matches; 0 without a profile.
    static int32_t TotalMatches();
    static int32_t MatchesWon();

    // The facing tick, run on every fixed step of the event hub.
    void FixedTick();

  protected:
    virtual void CheckSidesZoom(engine::Vector2 initTouch, engine::Vector2 touch);
    void ManageDirection(engine::Vector2 initTouch, engine::Vector2 touch);
    void CheckConfusion();
    void ResetCamera();
    void ShotThroughAssist();

    [[nodiscard]] engine::Vector2 ShotVector() const;

    engine::Vector2 _dragDirection;
    float _dragDistance = 0.0f;
    float _dragForce = 0.0f;

  private:
    void ChargeOn();
    void ChargeOff();
    [[nodiscard]] bool CanDefendNow(engine::GameObject* selection) const;
    [[nodiscard]] bool LocalCapOfPlayer2() const;

    uint32_t chargeChannel_ = 0;
    int32_t widthMargin_ = 0;
    bool selectedCap_ = false;
    bool moveCamera_ = false;
    float deltaMovement_ = 0.0f;
};
