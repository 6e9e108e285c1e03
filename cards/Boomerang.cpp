#include "cards/Boomerang.h"

#include <algorithm>
#include <cmath>

#include "cards/AbilityBoomerang.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/PersistentDataObject.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"

namespace {

using GS = Structs::GameState;

// Shows the effect at the first contact point, or at the fallback position when the collision
// reports no contacts.
void PlayAt(FX_TYPE type, const engine::Collision2D& collision, engine::Vector2 fallback) {
    FXManager* manager = FXManager::Instance();
    if (!manager) return;
    const engine::Vector2 at = collision.contactCount() > 0 ? collision.GetContact(0).point : fallback;
    manager->PlayOneShot(type, engine::Vector3(at.x, at.y, 0.0f));
}

}  // namespace

void Boomerang::Awake() {
    if (!body) body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!circleCollider) circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
}

void Boomerang::OnEnable() {
    EventsManager::OnFixedUpdate.Add(this, &Boomerang::FixedStep);
}

void Boomerang::OnDisable() {
    EventsManager::OnFixedUpdate.Remove(this, &Boomerang::FixedStep);
}

void Boomerang::Setup(CapController* cap, int amount, AbilityBoomerang* abilityBoomerang) {
    capController = cap;
    ability = abilityBoomerang;
    maxHitsNumber = amount;
    if (cap) {
        const auto& stats = cap->characterStats;
        if (body) {
            body->SetMass(stats.mass);
            body->SetDrag(stats.drag);
            body->SetAngularDrag(stats.angularDrag);
        }
        Force = stats.force;
        ShotBall = stats.shotBall;
        HitPlayer = stats.hitPlayer;
    }
    // Nothing in this class turns the collider on again, so the boomerang touches nothing until it
    // is enabled from elsewhere.
    if (circleCollider) circleCollider->SetEnabled(false);
}

// Stops the body and clears the tallies of the throw. The hit limit and the copied stats stay, so
// another throw needs no new Setup.
void Boomerang::ResetBoomerang() {
    isHitBall = false;
    if (body) {
        body->SetVelocity(engine::Vector2());
        body->SetAngularVelocity(0.0f);
    }
    lastVelocity = engine::Vector2();
    lastSquareMagnitude = 0.0f;
    capsHitted = 0;
    hitsNumber = 0;
}

void Boomerang::FixedStep() {
    if (!body) return;
    // Stored because a collision changes the body's own velocity; the handler needs the speed from
    // before the contact.
    lastVelocity = body->velocity();
    lastSquareMagnitude = lastVelocity.sqrMagnitude();
    const GameDirector* director = GameDirector::Current();
    if (!director) return;
    const bool over = director->gameState == GS::FinishGame;
    // A boomerang at rest is left alone, so one not yet moving is not called back. In the shot it
    // returns when slow: velocity (0.8, 0) gives 0.64, below 0.75, while (0.9, 0) gives 0.81 and
    // flies on. Once the game is over, any movement is enough.
    if ((director->gameState == GS::ShotingPhase || over) && !CapPhysics::IsZero(lastVelocity) &&
        (over || lastSquareMagnitude < kReturnSqrSpeed)) {
        if (AbilityBoomerang* owner = ability.get()) owner->ReturnBoomerang();
    }
}

void Boomerang::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    CapController* owner = capController.get();
    if (!other || !owner) return;
    const engine::Vector2 here = body ? body->position() : engine::Vector2();
    if (other->CompareTag(Structs::TagBorder)) {
        PlayAt(FX_TYPE::FX_SMALL_HIT, collision, here);
        engine::AudioSystem::Post("Game_HitWall", gameObject());
    } else if (collision.rigidbody) {
        const float s = std::sqrt(lastSquareMagnitude);
        // Points from the boomerang to the struck body with the impact speed as its length: a body
        // 3 to the right and 4 up, hit at speed 10, gives (6, 8).
        const engine::Vector2 v =
            CorvathUtils::RoundVector((collision.rigidbody->position() - here).normalized() * s);
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        // Ball pushes, damage and staged values need the owner to be the cap chosen to shoot; the
        // sounds do not.
        const bool shooting = scene && scene->capSeletedToShoot.get() == owner;
        if (other->CompareTag(Structs::TagBall)) {
            // Only the first ball contact of a throw pushes the ball. Later ones still play the
            // sound and count towards the hit limit.
            if (shooting && !isHitBall) {
                if (owner->capEvents) owner->capEvents->CastHitBall();
                CapPhysics::ShakeCamera(s * 0.005f);
                if (auto* ball = other->GetComponentInParent<BallController>()) ball->AddForce(v * ShotBall);
                PersistentDataObject::Stage(PersistentDataObject::BOOL_PARAMS::tocaPelota, true);
            }
            isHitBall = true;
            engine::AudioSystem::Post("Game_HitBall", gameObject());
        } else if (other->CompareTag(Structs::TagPlayer)) {
            engine::AudioSystem::Post("Game_HitPlayer", gameObject());
            auto* hit = other->GetComponentInParent<CapController>();
            if (hit && shooting) {
                // HitPlayer 30 against a resistance of 10 leaves 20. A resistance above HitPlayer
                // gives 0, not a negative stamina use.
                const float damage =
                    std::max(0.0f, HitPlayer - (hit->capPhysics ? hit->capPhysics->ResistencePlayer : 0.0f));
                // Caps of the owner's own player lose no stamina, but the events, shake and
                // effects below still apply to them.
                if (damage > 0.0f && hit->playerController.get() != owner->playerController.get() &&
                    hit->capStamina) {
                    // The share of the damage grows with speed: 25 out of a Force of 100 costs a
                    // quarter, so 5 of 20. Faster hits stop at the full damage, and a Force of 0
                    // costs nothing instead of dividing by zero.
                    const float ratio = Force > 0.0f ? std::clamp(s / Force, 0.0f, 1.0f) : 0.0f;
                    hit->capStamina->UseStamina(damage * ratio, Structs::StaminaUseType::Hit);
                }
                const GameDirector* director = GameDirector::Current();
                if (director && owner->playerController &&
                    owner->playerController->IDPlayer == director->idTurn) {
                    if (owner->capEvents) owner->capEvents->CastHitPlayer(hit);
                    if (hit->capEvents) hit->capEvents->CastReceiveHitPlayer(owner);
                }
                CapPhysics::ShakeCamera(s * 0.01f);
                if (CharacterBase* character = hit->elements ? hit->elements->character.get() : nullptr) {
                    if (character->characterAnimator) character->characterAnimator->DoHit();
                }
                // The draw only picks between the two cartoon effects and goes unused below speed
                // 40.
                const bool first = engine::CosmeticRandom::Shared().Value() < 0.5f;
                PlayAt(s < 40.0f ? FX_TYPE::FX_HIT
                       : first   ? FX_TYPE::FX_HIT_CARTOON_1
                                 : FX_TYPE::FX_HIT_CARTOON_2,
                       collision, here);
                // Counts contacts, not different caps: striking the same cap twice adds 2. The
                // running total is staged, not the increase.
                ++capsHitted;
                PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::tocaJugador, capsHitted);
            } else if (hit && !CapPhysics::IsZero(lastVelocity) && owner->capEvents) {
                owner->capEvents->CastHitOtherPlayer(hit);
            }
            // Comes in addition to the events above, whether or not the owner is shooting.
            if (hit && owner->capEvents) owner->capEvents->CastPlayerCollision(hit);
        }
    }
    // Border contacts count too. With a limit of 3 the third contact sends the boomerang back; a
    // limit of 0 does so at the first.
    ++hitsNumber;
    if (hitsNumber >= maxHitsNumber) {
        if (AbilityBoomerang* owning = ability.get()) owning->ReturnBoomerang();
    }
}
