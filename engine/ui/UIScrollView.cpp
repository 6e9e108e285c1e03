/*
 * Scrolls a panel's content by pointer drags and then by the momentum they leave. Press starts and
 * ends a drag, Drag moves the content and feeds the momentum, and LateUpdate spends it once the
 * pointer is up, then has the content brought back inside the limits. Drags, momentum and instant
 * corrections all go through MoveRelative, which keeps object and clip offset in step; springing
 * corrections are handed to SpringPanel.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/SpringPosition.h"

namespace engine {

UIPanel* UIScrollView::panel() const {
    return gameObject() ? gameObject()->GetComponent<UIPanel>() : nullptr;
}

UIBounds UIScrollView::bounds() const {
    return UIMath::CalculateRelativeWidgetBounds(gameObject(), gameObject());
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

void UIScrollView::DisableSpring() {
    if (auto* sp = gameObject()->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        mPressed = true;
        mDragStarted = false;
        // Leftover momentum and a running spring are both stopped, or they would move the content
        // against the pointer.
        mMomentum = Vector3();
        DisableSpring();
        return;
    }
    bool wasDragging = mDragStarted;
    mPressed = false;
    mDragStarted = false;
    // Only a release with hardly any momentum (length under 0.1) springs back here. Otherwise
    // LateUpdate does it when the motion has died down.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
        mMomentum.sqrMagnitude() < 0.01f) {
        RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
    }
    if (wasDragging) onDragFinished.Raise();
}

void UIScrollView::Drag(Vector2 delta) {
    if (!mPressed || !isActiveAndEnabled()) return;
    if (disableDragIfFits) {
        UIBounds b = bounds();
        Vector2 view = panel() ? panel()->GetViewSize() : Vector2();
        // Leaving before mDragStarted is set means that content which fits raises no drag events
        // either.
        if (b.size().x <= view.x && b.size().y <= view.y) return;
    }
    if (!mDragStarted) {
        mDragStarted = true;
        onDragStarted.Raise();
    }
    Vector3 offset(delta.x, delta.y, 0.0f);
    if (movement == Movement::Horizontal) offset.y = 0.0f;
    if (movement == Movement::Vertical) offset.x = 0.0f;
    if (movement == Movement::Custom)
        offset = {offset.x * customMovement.x, offset.y * customMovement.y, 0.0f};
    // Past the limits the content follows the pointer at half speed.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && panel()) {
        UIBounds b = bounds();
        if (panel()->CalculateConstrainOffset(b.min.xy(), b.max.xy()).sqrMagnitude() > 1.0f)
            offset = offset * 0.5f;
    }
    if (dragEffect != DragEffect::None) {
        // Each move pulls the momentum 67% of the way to the newest offset, so the last few moves
        // decide it. With momentumAmount 35, a first move of 10 units aims at 3.5 and gives 2.345.
        mMomentum = Vector3::LerpUnclamped(mMomentum, offset * (momentumAmount * 0.01f), 0.67f);
    }
    MoveRelative(offset);
}

void UIScrollView::MoveRelative(Vector3 relative) {
    GameObject* go = gameObject();
    go->SetLocalPosition(go->localPosition() + relative);
    if (UIPanel* p = panel()) {
        // Object and clip offset change by opposite amounts: moving the object by 30 takes an
        // offset of 0 to -30. Changing one without the other would move the visible window along
        // with the content.
        Vector2 off = p->clipOffset();
        p->clipOffset({off.x - relative.x, off.y - relative.y});
    }
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    GameObject* go = gameObject();
    // Subtracting the transformed origin cancels the object's own position, so the argument acts
    // as a world-space displacement, not as a point.
    Vector3 a = go->InverseTransformPoint(absolute), b = go->InverseTransformPoint(Vector3());
    MoveRelative(a - b);
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (!p) return false;
    UIBounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset(b.min.xy(), b.max.xy());
    // An axis the view can't scroll is left alone even if the content overhangs there. What
    // remains counts as inside up to a length of 0.1.
    if (!horizontal || !canMoveHorizontally()) c.x = 0.0f;
    if (!vertical || !canMoveVertically()) c.y = 0.0f;
    if (c.sqrMagnitude() <= 0.01f) return false;
    if (instant) {
        MoveRelative(c);
        mMomentum = Vector3();
    } else {
        SpringPanel::Begin(gameObject(), gameObject()->localPosition() + c, 13.0f);
    }
    return true;
}

void UIScrollView::ResetPosition() {
    // Spring and momentum are stopped first, so neither can carry the content off after the
    // instant correction.
    DisableSpring();
    mMomentum = Vector3();
    RestrictWithinBounds(true);
}

void UIScrollView::UpdateScrollbars(bool) {}

void UIScrollView::LateUpdate() {
    if (mPressed || dragEffect == DragEffect::None) return;
    float dt = Time::unscaledDeltaTime();
    if (mMomentum.sqrMagnitude() > 0.0001f) {
        mMoving = true;
        // Momentum is distance per 1/30 second, which makes the speed independent of the frame
        // rate: 3.5 moves 105 units a second. Unscaled time keeps it going when game time is
        // slowed.
        MoveRelative(mMomentum * (dt * 30.0f));
        // At strength 9 and a frame of 0.02 s, 82% is kept. The lower bound of 0 stops a long
        // frame from reversing the direction.
        mMomentum = mMomentum * std::max(0.0f, 1.0f - dampenStrength * dt);
        onMomentumMove.Raise();
        if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && panel()) {
            UIBounds b = bounds();
            if (panel()->CalculateConstrainOffset(b.min.xy(), b.max.xy()).sqrMagnitude() > 1.0f) {
                // mMoving stays set, so the next LateUpdate takes the branch below, which starts
                // the spring back and raises onStoppedMoving.
                mMomentum = Vector3();
            }
        }
    } else if (mMoving) {
        mMoving = false;
        mMomentum = Vector3();
        if (restrictWithinPanel) RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        onStoppedMoving.Raise();
    }
}

void UIDragScrollView::Start() {
    if (!scrollView && gameObject()) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (scrollView) scrollView->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (scrollView) scrollView->Drag(delta);
}

}  // namespace engine
