// Sets the ball on fire for the rest of the shot when its action comes from the shooting cap: every cap
// the burning ball touches that passes the side and character filters is hit for the owner's
// ability-effect stat (a Sacred cap loses nothing). The fire goes out at the end of the turn or match.
#pragma once

#include "cards/AbilityBase.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
}  // namespace engine

class AbilityBallFire : public AbilityBase, public engine::CollisionListener {
  public:
    // The trigger circle on the ability's object, disabled while the ball does not burn.
    engine::CircleCollider2D* colliderFire = nullptr;
    // The flames, on a child of the ability's object.
    engine::ParticleSystem* fireBall = nullptr;
    bool ballActive = false;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { EndFireBall(); }
    // The fire goes out; the ability's object goes back under its owner.
    void EndFireBall();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
