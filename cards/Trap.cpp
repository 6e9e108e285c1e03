/*
 * Lays a trap under a cap and springs it on the first opposing cap to touch it. Setup places it
 * and starts Arm, which turns the circle on after waitTime, and OnTriggerEnter2D does the harm and
 * destroys the object.
 */
#include "cards/Trap.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"

void Trap::Awake() {
    if (!circleCollider) circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
    // The circle starts off, so nothing can spring the trap before Arm has run.
    if (circleCollider) circleCollider->SetEnabled(false);
}

void Trap::Setup(CapController* cap, float amount) {
    capController = cap;
    damage = amount;
    if (!cap) return;
    gameObject()->SetLayer(cap->gameObject()->layer());
    const engine::Vector2 at = cap->capPhysics ? cap->capPhysics->Position() : engine::Vector2();
    gameObject()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
    if (circleCollider) circleCollider->SetEnabled(false);
    StartRoutine(Arm());
}

engine::Routine Trap::Arm() {
    co_await engine::WaitForSeconds(waitTime);
    if (circleCollider) circleCollider->SetEnabled(true);
}

void Trap::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return;
    auto* cap = object->GetComponentInParent<CapController>();
    const CapController* layer = capController.get();
    // Caps of the layer's own side pass without using the trap up; if the layer is gone, it
    // catches nobody.
    if (!cap || !layer || cap->playerController.get() == layer->playerController.get()) return;
    if (cap->capPhysics) cap->capPhysics->Velocity(engine::Vector2());
    if (cap->capStamina) cap->capStamina->UseStamina(damage, Structs::StaminaUseType::Hit);
    // Turned off before the destroy, so another contact cannot spring the trap again.
    if (circleCollider) circleCollider->SetEnabled(false);
    engine::GameObject::Destroy(gameObject());
}
