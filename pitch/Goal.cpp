/*
 * Trigger callbacks and a fixed-step tick share listCapsAffected. Entry adds a cap to the list,
 * exit clears its flag and takes it out, and FixedTick tests the listed caps against the area for
 * their size. The outcome is left on the cap's CapPhysics as isInGoal and goalRespawn. A ball
 * takes a separate path that ends in CastDoGoal and never touches the list.
 */
#include "pitch/Goal.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/PitchMatch.h"

void Goal::OnEnable() {
    EventsManager::OnFixedUpdate.Add(this, &Goal::FixedTick);
}

void Goal::OnDisable() {
    EventsManager::OnFixedUpdate.Remove(this, &Goal::FixedTick);
}

void Goal::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object) return;
    if (object->CompareTag(Structs::TagBall)) {
        PitchMatch& match = PitchMatch::Current();
        // OpenScene must come first: it may create the scene, while ball() only looks one up.
        BallController* ball = match.OpenScene() ? match.ball() : nullptr;
        if (!ball || !match.playerMe()) {
            engine::Log::Error(
                "Goal.OnTriggerEnter2D: a ball entered a goal with no match scene, ball or local side");
            return;
        }
        // Slowed before the event is cast, so whatever CastDoGoal sets off already finds the
        // reduced velocity.
        ball->Velocity(ball->Velocity() * kBallSlowdown);
        const int32_t me = match.IDPlayer(*match.playerMe());
        // True when the goal counts for the local side: with isGoalP1 set, side 1 casts true and
        // side 2 casts false.
        EventsManager::CastDoGoal((isGoalP1 && me == 1) || (!isGoalP1 && me == 2));
    } else if (object->CompareTag(Structs::TagPlayer)) {
        auto* cap = object->GetComponentInParent<CapController>();
        if (cap &&
            std::find(listCapsAffected.begin(), listCapsAffected.end(), cap) == listCapsAffected.end()) {
            listCapsAffected.push_back(cap);
        }
    }
}

void Goal::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return;
    auto* cap = object->GetComponentInParent<CapController>();
    if (!cap) return;
    auto it = std::find(listCapsAffected.begin(), listCapsAffected.end(), cap);
    if (it == listCapsAffected.end()) return;
    // Cleared here because FixedTick no longer visits the cap once it is off the list.
    if (cap->capPhysics) cap->capPhysics->isInGoal = false;
    listCapsAffected.erase(it);
}

bool Goal::IsInsideArea(const CapController* cap) const {
    if (!cap || !cap->capPhysics) return false;
    engine::Vector2 a;
    switch (cap->capPhysics->CapSize) {
        case Structs::CapSize::Small:
            a = areaSmall;
            break;
        case Structs::CapSize::Medium:
            a = areaMedium;
            break;
        case Structs::CapSize::Big:
            a = areaBig;
            break;
    }
    const engine::Vector3 c = cap->gameObject()->localPosition();
    const engine::Vector3 g = gameObject()->localPosition();
    // Half the size lies on each side of the centre: a width of 4 around x = 10 accepts 8 to 12.
    return g.x - a.x / 2 <= c.x && c.x <= g.x + a.x / 2 && g.y - a.y / 2 <= c.y && c.y <= g.y + a.y / 2;
}

void Goal::FixedTick() {
    const PitchMatch& match = PitchMatch::Current();
    if (!match.HasDirector() || match.gameState() != Structs::GameState::ShotingPhase) return;
    // Caps destroyed inside the trigger leave empty refs; they must go first, since the loop
    // dereferences each one unchecked.
    std::erase_if(listCapsAffected, [](const engine::Ref<CapController>& cap) { return !cap; });
    for (const engine::Ref<CapController>& ref : listCapsAffected) {
        CapController* cap = ref.get();
        CapPhysics* body = cap->capPhysics;
        if (!body || CapPhysics::IsZero(body->Velocity())) continue;  // a cap at rest keeps its flag
        const bool inside = IsInsideArea(cap);
        body->isInGoal = inside;
        // The respawn band is set and cleared together with the flag, so a moving cap that leaves
        // the area drops both.
        body->goalRespawn = inside ? areaRespawn : nullptr;
    }
}
