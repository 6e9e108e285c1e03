/*
 * Register ties the cap and ball paths to builder functions, which assemble each object in code on
 * the root they are given. Both builders add tag, body, collider and sprite first, then the
 * components that hold behaviour, and finally set the pointers between them. Caps also pass
 * through an optional hook, capParts_, which has to be set before a cap is built to have an effect
 * on it.
 */
#include "pitch/PitchTemplates.h"

#include <cstdio>

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/CharacterFixRotation.h"
#include "pitch/ElementsCap.h"
#include "pitch/PedestalStandard.h"
#include "pitch/PitchSprites.h"

// A process reset drops the hook, after which BuildCap skips that step until SetCapParts is called
// again.
const bool PitchTemplates::resetRegistered_ = engine::OnProcessReset([] { capParts_ = nullptr; });

std::string PitchTemplates::CharacterPath(int32_t idCharacter) {
    char path[48];
    // Pads to three digits: 7 gives "Characters/Character_007", while 1234 keeps all four. The
    // longest int32_t still fits the buffer.
    std::snprintf(path, sizeof(path), "Characters/Character_%03d", idCharacter);
    return path;
}

const std::shared_ptr<engine::PhysicsMaterial2D>& PitchTemplates::BallMaterial() {
    // Created on first use and then shared, so a change to this material reaches every collider
    // that holds it.
    static const auto material = engine::PhysicsMaterial2D::Create("Ball", 0.2f, 0.8f);
    return material;
}

void PitchTemplates::SetCapParts(void (*parts)(engine::GameObject& cap)) {
    (void)resetRegistered_;
    capParts_ = parts;
}

void PitchTemplates::Register() {
    engine::Resources::RegisterTemplate(kCapPath, &PitchTemplates::BuildCap);
    engine::Resources::RegisterTemplate(kBallPath, &PitchTemplates::BuildBall);
}

void PitchTemplates::BuildCap(engine::GameObject& root) {
    // Goal tells caps from balls by this tag, so it must stay TagPlayer.
    root.SetTag(Structs::TagPlayer);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    // Every cap starts with the Medium radius, since a builder is given no size.
    collider->SetRadius(CapController::GetRadiusCap(Structs::CapSize::Medium));
    static const auto material = engine::PhysicsMaterial2D::Create("Cap", kCapFriction, kCapBounciness);
    collider->SetSharedMaterial(material);
    auto* base = root.AddComponent<engine::SpriteRenderer>();
    base->atlas = PitchSprites::Atlas();
    base->spriteName = "Cap";
    base->size = engine::Vector2(3.0f, 3.0f);
    engine::GameObject* geo = engine::GameObject::Create("Geo", &root);
    root.AddComponent<CapEvents>();
    auto* elements = root.AddComponent<ElementsCap>();
    elements->geoTransform = geo;
    root.AddComponent<CapStamina>();
    // The hook runs here so that it can find the body, collider, ElementsCap and CapStamina;
    // CapPhysics and CapController do not exist yet.
    if (capParts_) capParts_(root);
    root.AddComponent<CapUI>();
    root.AddComponent<CapParticles>();
    root.AddComponent<CapDirection>();
    root.AddComponent<CharacterFixRotation>();
    engine::GameObject::Create("Pedestal", &root)->AddComponent<PedestalStandard>();
    auto* physics = root.AddComponent<CapPhysics>();
    auto* cap = root.AddComponent<CapController>();
    // Linked by hand once both components exist, as the physics is added before its controller.
    physics->capController = cap;
    physics->capReposition = root.AddComponent<CapReposition>();
    physics->capReposition->capController = cap;
}

void PitchTemplates::BuildBall(engine::GameObject& root) {
    // Goal and NoDrag ignore a ball without this tag.
    root.SetTag(Structs::TagBall);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBallRadius);
    collider->SetSharedMaterial(BallMaterial());
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->atlas = PitchSprites::Atlas();
    sprite->spriteName = "BallShadow";
    // The size is a full width and height, hence twice the radius, which makes the sprite span the
    // collider.
    sprite->size = engine::Vector2(2.0f * kBallRadius, 2.0f * kBallRadius);
    auto* ball = root.AddComponent<BallController>();
    ball->shadowBall = engine::GameObject::Create("Shadow", &root);
    ball->geoBall = engine::GameObject::Create("Geo", &root);
    ball->ballWave = engine::GameObject::Create("Wave", &root);
    // The wave starts hidden, unlike the shadow and the geometry.
    ball->ballWave->SetActive(false);
    ball->capReposition = root.AddComponent<CapReposition>();
    // The same CapReposition type serves caps and the ball; here ballController and IsBall are set
    // in place of capController.
    ball->capReposition->ballController = ball;
    ball->capReposition->IsBall = true;
}
