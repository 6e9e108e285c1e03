/*
 * Passes the gestures on unchanged and keeps no state of its own; a target assigned beforehand
 * wins over the lookup in Awake, and without a target the gestures are dropped.
 */
#include "pitch/CapDrag.h"

#include "engine/physics/CircleCollider2D.h"
#include "pitch/CapDirection.h"

void CapDrag::Awake() {
    if (!capDirection) capDirection = GetComponent<CapDirection>();
    if (!dragCollider) dragCollider = GetComponent<engine::CircleCollider2D>();
}

void CapDrag::OnDragGesture(const engine::DragGesture& gesture) {
    if (capDirection) capDirection->SetDragGesture(gesture);
}

void CapDrag::OnTap(const engine::TapGesture& gesture) {
    if (capDirection) capDirection->SetTap(gesture);
}

void CapDrag::OnSwipe(const engine::SwipeGesture& gesture) {
    if (capDirection) capDirection->SetSwipe(gesture);
}
