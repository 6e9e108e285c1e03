/*
 * Casts a disc along the aim of the local player's cap and lays stretched sprites and marks over
 * what it meets. DoAction runs the whole chain on each call: it checks the aim, casts, places the
 * first leg and, by abilityLevel, goes on to a bounce or a ball direction. Setup detaches the
 * object, and a routine it starts sets the disc's radius at the end of the frame.
 * OnFinishTrajectory is the common way to hide everything: at set-up, when there is no aim or no
 * hit, and on the owner's event.
 */
#include "cards/AbilityDrawTrajectory.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

namespace {

using engine::Vector2;

void Show(engine::SpriteRenderer* sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

void PlaceAt(engine::SpriteRenderer* sprite, Vector2 at) {
    if (!sprite) return;
    sprite->gameObject()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
    Show(sprite, true);
}

bool IsBallOrCap(const engine::RaycastHit2D& hit) {
    engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
    return object && (object->CompareTag(Structs::TagBall) || object->CompareTag(Structs::TagPlayer));
}

bool IsBorder(const engine::RaycastHit2D& hit) {
    return hit.collider && hit.collider->gameObject()->CompareTag(Structs::TagBorder);
}

}  // namespace

void AbilityDrawTrajectory::Setup(CapController* cap,
                                  const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    gameObject()->SetParent(nullptr, true);
    // Path lengths are written as local scales in world units, so the object itself must not scale
    // them.
    gameObject()->SetLocalScale(engine::Vector3::one());
    StartRoutine(RadiusAtEndOfFrame());
    OnFinishTrajectory();
    // The flag keeps a second Setup from adding the handler twice, and tells UnsubscribeEvents
    // whether there is one to remove.
    if (!finishSubscribed_ && cap && cap->capEvents) {
        cap->capEvents->OnFinishTrajectory.Add(this, &AbilityDrawTrajectory::OnFinishTrajectory);
        finishSubscribed_ = true;
    }
}

void AbilityDrawTrajectory::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    CapController* owner = capController.get();
    if (finishSubscribed_ && owner && owner->capEvents) {
        owner->capEvents->OnFinishTrajectory.Remove(this, &AbilityDrawTrajectory::OnFinishTrajectory);
    }
    finishSubscribed_ = false;
}

// Waits for the end of the frame before reading CapSize, so a size set later in the same frame is
// still taken. The disc has 90% of the cap's radius: a cap of radius 1 gives 0.9.
engine::Routine AbilityDrawTrajectory::RadiusAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    const CapController* owner = capController.get();
    if (owner && owner->capPhysics) radius = 0.9f * CapController::GetRadiusCap(owner->capPhysics->CapSize);
}

void AbilityDrawTrajectory::OnFinishTrajectory() {
    CollapsePath(pathAbility1);
    CollapsePath(pathAbility2);
    Show(pathBall, false);
    Show(sphereHit1, false);
    Show(sphereHit2, false);
}

// Paths count as shown by their length, not their active flag, because CollapsePath leaves them
// active with a y scale of 0.
bool AbilityDrawTrajectory::Showing() const {
    auto on = [](const engine::SpriteRenderer* s) { return s && s->gameObject()->activeSelf(); };
    auto drawn = [](const engine::SpriteRenderer* s) { return s && s->gameObject()->localScale().y > 0.0f; };
    return drawn(pathAbility1) || drawn(pathAbility2) || on(pathBall) || on(sphereHit1) || on(sphereHit2);
}

void AbilityDrawTrajectory::CollapsePath(engine::SpriteRenderer* path) const {
    if (path) path->gameObject()->SetLocalScale(engine::Vector3(widthPathAbility, 0.0f, 0.0f));
}

// Centres the sprite halfway and stretches y to the distance less widthPathLess. From (0, 0) to
// (0, 4) with the default 0.5, it sits at (0, 2) with a length of 3.5.
void AbilityDrawTrajectory::PlacePath(engine::SpriteRenderer* path, Vector2 from, Vector2 to) const {
    if (!path) return;
    engine::GameObject* object = path->gameObject();
    const Vector2 mid = (from + to) * 0.5f;
    object->SetPosition(engine::Vector3(mid.x, mid.y, 0.0f));
    object->SetRotation(CapDirection::CalculateRotation(to - from));
    object->SetLocalScale(engine::Vector3(widthPathAbility, (to - from).magnitude() - widthPathLess, 0.0f));
}

engine::RaycastHit2D AbilityDrawTrajectory::Cast(Vector2 from, Vector2 direction) const {
    engine::PhysicsScene2D& world = engine::PhysicsSystem::Get().defaultScene();
    const uint32_t mask = (1u << kLayerCaps1) | (1u << kLayerCaps2) | (1u << kLayerWalls) |
                          (1u << kLayerPostsOrBall) | (1u << kLayerBallOrPosts);
    // The guide meets solid bodies only, and not the owner (or the wall) it starts from.
    const bool triggers = world.queriesHitTriggers;
    const bool startInside = world.queriesStartInColliders;
    world.queriesHitTriggers = false;
    world.queriesStartInColliders = false;
    const engine::RaycastHit2D hit = world.CircleCast(from, radius, direction, 1e5f, mask);
    // Both flags belong to the shared physics scene, so they are put back right after the cast;
    // left changed, they would alter the queries of other code.
    world.queriesHitTriggers = triggers;
    world.queriesStartInColliders = startInside;
    return hit;
}

// The body met is shown leaving along the line from the contact point through its centre. A
// contact at (1, 0) on a ball centred at (2, 0) points the sprite along (1, 0).
void AbilityDrawTrajectory::ShowBallPath(const engine::RaycastHit2D& hit) {
    if (!pathBall || !hit.collider) return;
    const engine::Vector3 p = hit.collider->gameObject()->position();
    const Vector2 at(p.x, p.y);
    engine::GameObject* object = pathBall->gameObject();
    object->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
    object->SetRotation(CapDirection::CalculateRotation(at - hit.point));
    Show(pathBall, true);
}

void AbilityDrawTrajectory::DoAction(CapController* cap) {
    ++amountActions;
    const bool aimsHere = cap && cap->capDirection && cap->capPhysics &&
                          cap->capDirection->DragForce() != 0.0f && cap->playerController &&
                          cap->playerController->ItsMine();
    // A failed condition hides the guide rather than just returning, so an aim that drops to zero
    // force clears what the last call drew.
    if (!aimsHere) {
        OnFinishTrajectory();
        return;
    }
    const Vector2 from = cap->capPhysics->Position();
    // Unit length matters here: aim is multiplied by hit.distance and reflected below.
    const Vector2 aim = cap->capDirection->DragDirection().normalized();
    const engine::RaycastHit2D hit = Cast(from, aim);
    if (!hit) {
        OnFinishTrajectory();
        return;
    }
    // hit.distance is the travel of the disc's centre, so e1 is where the centre stops, one radius
    // short of the surface. From (0, 0) along (1, 0) with distance 3, e1 is (3, 0).
    const Vector2 e1 = from + aim * hit.distance;
    PlacePath(pathAbility1, from, e1);
    PlaceAt(sphereHit1, e1);
    if (abilityLevel == 1) return;
    if (IsBorder(hit)) {
        // Mirrors the aim at the wall. Aim (0.6, 0.8) on normal (-1, 0) has a dot product of -0.6,
        // so (1.2, 0) is taken off, giving (-0.6, 0.8), still of unit length.
        const Vector2 bounce = aim - hit.normal * (2.0f * Vector2::Dot(aim, hit.normal));
        const engine::RaycastHit2D second = Cast(e1, bounce);
        if (!second) return;
        const Vector2 e2 = e1 + bounce * second.distance;
        PlacePath(pathAbility2, e1, e2);
        PlaceAt(sphereHit2, e2);
        if (IsBallOrCap(second) && abilityLevel == 3) {
            ShowBallPath(second);
            return;
        }
        Show(pathBall, false);
        return;
    }
    if (IsBallOrCap(hit) && abilityLevel == 3) {
        ShowBallPath(hit);
    } else {
        Show(pathBall, false);
    }
    // Without a bounce, the second leg and mark drawn by an earlier call must go, or they would
    // stay on screen.
    CollapsePath(pathAbility2);
    Show(sphereHit2, false);
}
