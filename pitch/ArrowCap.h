// The aim arrow of the cap being dragged: a row of segment sprites pointing the way the cap will go, one
// more lit for every tenth of the full force, a base sprite under the cap that fades in at small forces,
// a burst at full force and a looping pulse along the segments. It follows the aim smoothly.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class CapController;
namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class ArrowCap : public engine::Component {
  public:
    static constexpr int kSegments = 10;
    // Follow speeds of the drawn direction: the local player's aims, and the opponent's replayed ones.
    static constexpr float kFactorLerpOwn = 40.0f;
    static constexpr float kFactorLerpOpponent = 15.0f;

    engine::SpriteRenderer* baseSprite = nullptr;
    engine::SpriteRenderer* basicSprite = nullptr;
    std::vector<engine::SpriteRenderer*> listSprites;
    std::vector<engine::SpriteRenderer*> listBasicSprites;
    engine::ParticleSystem* fxFullShot = nullptr;
    float timeScaleSprite = 0.25f;
    float scaleSprite = 1.3f;
    float delayScaleSprite = 0.06f;
    engine::SpriteRenderer* currentSpriteBase = nullptr;
    std::vector<engine::SpriteRenderer*> currentListSprites;

    // Builds the arrow object (base sprite, ten segments, the burst) under parent.
    static ArrowCap* Create(engine::GameObject* parent = nullptr);

    void OnEnable() override;
    void OnDisable() override;

    // A new aim of cap: its world position, the aim force and the aim direction before its world turn.
    void DoUpdateArrow(CapController* cap, engine::Vector3 position, float distance,
                       engine::Vector2 direction);
    void DoReset();
    void UpdateAlphaSprites(float alpha);
    static float CalculateRotation(engine::Vector2 direction);
    // The frame tick, run on every frame of the event hub.
    void FrameTick();

    [[nodiscard]] CapController* capController() const { return capController_.get(); }
    [[nodiscard]] bool isActive() const { return isActive_; }
    [[nodiscard]] bool isFullShot() const { return isFullShot_; }
    [[nodiscard]] float currentScale() const { return currentScale_; }
    [[nodiscard]] engine::Vector2 currentDir() const { return currentDir_; }
    [[nodiscard]] float factorLerp() const { return factorLerp_; }
    // Segments drawn visible (alpha above 0).
    [[nodiscard]] int LitSegments() const;

  private:
    void Draw();
    void BuildPulse();
    [[nodiscard]] bool CapExhausted() const;

    // Weak: the cap may be destroyed while the arrow still serves it.
    engine::Ref<CapController> capController_;
    bool isFullShot_ = false;
    bool isActive_ = false;
    engine::Vector2 currentDir_;
    engine::Vector2 lastDir_;
    float currentScale_ = 0.0f;
    float lastScale_ = 0.0f;
    float factorLerp_ = kFactorLerpOwn;
    engine::Sequence seqSprites_;
};
