/*
 * Moves objects towards a target a little each frame until they are close enough, then snaps,
 * disables the component and calls onFinished. Begin reuses the spring already on the object, so a
 * second call retargets it instead of adding a rival.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/Time.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

SpringPosition* SpringPosition::Begin(GameObject* go, Vector3 pos, float strength) {
    auto* sp = go->GetComponent<SpringPosition>();
    if (!sp) sp = go->AddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    // Drops the callback of an earlier run, so a caller must set onFinished after Begin returns.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    GameObject* go = gameObject();
    Vector3 before = go->localPosition();
    Vector3 next = UIMath::SpringLerp(before, target, strength, dt);
    // The squared distance is compared, so the spring ends within 0.1 units of the target.
    bool done = (next - target).sqrMagnitude() < 0.01f;
    go->SetLocalPosition(done ? target : next);
    if (updateScrollView) {
        if (auto* sv = go->GetComponentInParent<UIScrollView>()) sv->UpdateScrollbars(false);
    }
    if (done) {
        SetEnabled(false);
        // Called on a copy and after disabling: the callback may call Begin again, which clears
        // onFinished and re-enables the spring.
        if (auto cb = onFinished) cb();
    }
}

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
    auto* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    AdvanceTowardsPosition(Time::unscaledDeltaTime());
}

void SpringPanel::AdvanceTowardsPosition(float deltaTime) {
    GameObject* go = gameObject();
    Vector3 before = go->localPosition();
    Vector3 next = UIMath::SpringLerp(before, target, strength, deltaTime);
    bool done = (next - target).sqrMagnitude() < 0.01f;
    // Snapping before moved is computed lets the last step cover the whole remaining distance on
    // both paths below.
    if (done) next = target;
    Vector3 moved = next - before;
    if (auto* sv = go->GetComponent<UIScrollView>()) {
        sv->MoveRelative(moved);
    } else {
        go->SetLocalPosition(next);
        if (auto* panel = go->GetComponent<UIPanel>()) {
            Vector2 off = panel->clipOffset();
            // The clip offset moves against the object, so the visible window stays put while the
            // content slides: a move of +10 in x lowers the offset by 10.
            panel->clipOffset({off.x - moved.x, off.y - moved.y});
        }
    }
    if (done) {
        SetEnabled(false);
        if (auto cb = onFinished) cb();
    }
}

}  // namespace engine
