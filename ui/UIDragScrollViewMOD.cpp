/*
 * Lets one item drive two nested scroll views, sending each drag to the view whose movement
 * matches the gesture. A press goes to both, the first drag fixes the direction until release, and
 * the release goes to the views that were dragged. Unless both views are found, neither gets
 * presses or drags.
 */
#include "ui/UIDragScrollViewMOD.h"

#include <cmath>

void UIDragScrollViewMOD::FindScrollViews() {
    mScroll1 = gameObject()->GetComponentInParent<engine::UIScrollView>();
    // The outer search starts at the inner view's parent, because a search from the inner view's
    // own object would find that same view again.
    engine::GameObject* above = mScroll1 ? mScroll1->gameObject()->parent() : nullptr;
    mScroll2 = above ? above->GetComponentInParent<engine::UIScrollView>() : nullptr;
}

void UIDragScrollViewMOD::Start() {
    mStarted = true;
    FindScrollViews();
}

void UIDragScrollViewMOD::OnEnable() {
    currentMovement = Movement::Custom;
    amountDelta = {};
    mScroll1Pressed = mScroll2Pressed = pressedCorrect = false;
    // Before Start has run the search is left to Start.
    if (mStarted && (mAutoFind || !mScroll1 || !mScroll2)) FindScrollViews();
}

void UIDragScrollViewMOD::OnDisable() {
    if (!mPressed || !mScroll1 || !mScroll2) return;
    // Disabled in mid-press, so both views are let go at once, dragged or not. Clearing the
    // references makes the next enable search again.
    mScroll1->Press(false);
    mScroll2->Press(false);
    mScroll1 = nullptr;
    mScroll2 = nullptr;
}

void UIDragScrollViewMOD::OnPress(bool pressed) {
    mPressed = pressed;
    if (pressed) {
        if (mScroll1 && mScroll2 && isActiveAndEnabled()) {
            mScroll1->Press(true);
            mScroll2->Press(true);
            pressedCorrect = true;
        }
        return;
    }
    if (!pressedCorrect) return;
    amountDelta = {};
    currentMovement = Movement::Custom;
    // Only a view that took drags during the press is released.
    if (mScroll1Pressed && mScroll1) mScroll1->Press(false);
    if (mScroll2Pressed && mScroll2) mScroll2->Press(false);
    mScroll1Pressed = mScroll2Pressed = pressedCorrect = false;
}

void UIDragScrollViewMOD::OnDrag(engine::Vector2 delta) {
    amountDelta = amountDelta + delta;
    if (currentMovement == Movement::Custom) {
        // A first drag of (3, -5) locks the gesture to vertical, and so does a tie; later drags do
        // not change it.
        currentMovement = std::fabs(delta.x) > std::fabs(delta.y) ? Movement::Horizontal : Movement::Vertical;
    }
    if (!mScroll1 || !mScroll2 || !isActiveAndEnabled()) return;
    if (mScroll1->movement == currentMovement) {
        mScroll1->Drag(delta);
        mScroll1Pressed = true;
    } else if (mScroll2->movement == currentMovement) {
        mScroll2->Drag(delta);
        mScroll2Pressed = true;
    }
}
