/*
 * Picks a child of this object and springs the enclosing scroll view until that child is centred.
 * The end of a drag leads to Recenter, which chooses the nearest active child or its neighbour,
 * and CenterOn then turns the distance into a spring target for the panel. The scroll view is
 * looked up lazily and kept, and the drag subscription lasts from OnEnable to OnDisable.
 */
#include "engine/ui/UICenterOnChild.h"

#include "engine/ui/SpringPosition.h"

namespace engine {

void UICenterOnChild::FindScrollView() {
    if (mScrollView || !gameObject()) return;
    mScrollView = gameObject()->GetComponentInParent<UIScrollView>();
}

void UICenterOnChild::OnEnable() {
    FindScrollView();
    // The flag keeps a repeated enable from adding the handler twice, which would recentre twice
    // per drag.
    if (mScrollView && !mSubscribed) {
        mScrollView->onDragFinished.Add(this, &UICenterOnChild::OnDragFinished);
        mSubscribed = true;
    }
}

void UICenterOnChild::OnDisable() {
    if (mScrollView && mSubscribed)
        mScrollView->onDragFinished.Remove(this, &UICenterOnChild::OnDragFinished);
    mSubscribed = false;
}

void UICenterOnChild::Start() {
    if (!mCenteredObject) Recenter();
}

Vector3 UICenterOnChild::PanelCenter() const {
    UIPanel* p = mScrollView ? mScrollView->panel() : nullptr;
    if (!p) return Vector3();
    auto c = p->worldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the middle of the panel.
    return (c[0] + c[2]) * 0.5f;
}

void UICenterOnChild::Recenter() {
    FindScrollView();
    if (!mScrollView || !gameObject()) return;
    Vector3 center = PanelCenter();
    GameObject* closest = nullptr;
    float best = 0.0f;
    int index = 0, closestIndex = 0;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        float d = (child->position() - center).sqrMagnitude();
        if (!closest || d < best) {
            closest = child;
            best = d;
            closestIndex = index;
        }
        // Counts active children only, so closestIndex matches the filtered list built for paging
        // below.
        ++index;
    }
    // A short, quick drag past the threshold moves one page in the drag's direction.
    if (closest && nextPageThreshold > 0.0f && mCenteredObject && mCenteredObject.get() == closest) {
        Vector3 m = mScrollView->currentMomentum();
        // Horizontal momentum is negated because moving the content left brings up the next child.
        // With m.x = -5 and a threshold of 100, along is 5, 5 * 30 = 150 passes, and index 2
        // becomes 3.
        float along = mScrollView->movement == UIScrollView::Movement::Vertical ? m.y : -m.x;
        auto kids = gameObject()->children();
        if (std::fabs(along) * 30.0f > nextPageThreshold) {
            int next = closestIndex + (along > 0 ? 1 : -1);
            std::vector<GameObject*> active;
            for (auto* k : kids) {
                if (k->activeInHierarchy()) active.push_back(k);
            }
            // At either end there is no neighbour, so the view springs back to the current child.
            if (next >= 0 && next < int(active.size())) closest = active[next];
        }
    }
    if (closest) CenterOn(closest, center);
}

void UICenterOnChild::CenterOn(GameObject* target) {
    FindScrollView();
    if (mScrollView && target) CenterOn(target, PanelCenter());
}

void UICenterOnChild::CenterOn(GameObject* target, Vector3 panelCenter) {
    if (!target || !mScrollView || !mScrollView->panel()) return;
    GameObject* panelGo = mScrollView->gameObject();
    Vector3 offset =
        panelGo->InverseTransformPoint(target->position()) - panelGo->InverseTransformPoint(panelCenter);
    if (!mScrollView->canMoveHorizontally()) offset.x = 0.0f;
    if (!mScrollView->canMoveVertically()) offset.y = 0.0f;
    offset.z = 0.0f;
    mScrollView->currentMomentum(Vector3());
    // The panel's local offset is in its parent's space.
    GameObject* parent = panelGo->parent();
    // Subtracting the transformed origin leaves a pure displacement, with rotation and scale
    // applied but no translation.
    Vector3 world = panelGo->TransformPoint(offset) - panelGo->TransformPoint(Vector3());
    Vector3 local =
        parent ? parent->InverseTransformPoint(world) - parent->InverseTransformPoint(Vector3()) : world;
    SpringPanel* sp = SpringPanel::Begin(panelGo, panelGo->localPosition() - local, springStrength);
    Ref<UICenterOnChild> self(this);
    sp->onFinished = [self]() {
        if (UICenterOnChild* c = self.get()) c->onFinished.Raise();
    };
    // Set before the event is raised, so handlers that read centeredObject() see the new target.
    mCenteredObject = target;
    onCenter.Raise(target);
}

}  // namespace engine
