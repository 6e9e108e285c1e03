// The touch target of a cap: receives the gesture recognizer's drags, swipes and taps that began on the
// cap's touch area and hands them to the cap's aim input.
#pragma once

#include "engine/Component.h"
#include "engine/input/GestureTypes.h"

class CapDirection;
namespace engine {
class CircleCollider2D;
}

class CapDrag : public engine::Component, public engine::GestureListener {
  public:
    CapDirection* capDirection = nullptr;
    engine::CircleCollider2D* dragCollider = nullptr;

    void Awake() override;
    void OnDrag(const engine::DragGesture& gesture) override { OnDragGesture(gesture); }
    void OnTap(const engine::TapGesture& gesture) override;
    void OnSwipe(const engine::SwipeGesture& gesture) override;
    void OnDragGesture(const engine::DragGesture& gesture);
};
