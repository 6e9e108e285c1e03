// A scroll view on a clipping panel's object: drags move the content (the panel's object, with the clip
// offset moved the other way), with momentum after release and a spring back inside the limits.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"

namespace engine {

class UIScrollView : public Component {
  public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    UIScrollView() { EnableTicks(kTickLateUpdate); }

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    Vector2 customMovement{1, 0};

    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    Event<> onStoppedMoving;

    [[nodiscard]] UIPanel* panel() const;
    // Bounds of the content in the panel's local space.
    [[nodiscard]] UIBounds bounds() const;
    [[nodiscard]] bool isDragging() const { return mPressed && mDragStarted; }
    [[nodiscard]] bool canMoveHorizontally() const;
    [[nodiscard]] bool canMoveVertically() const;
    [[nodiscard]] Vector3 currentMomentum() const { return mMomentum; }
    void currentMomentum(Vector3 value) { mMomentum = value; }

    // Pointer pressed or released on an item of the view.
    void Press(bool pressed);
    // Pointer moved by delta (UI units) while pressed on an item.
    void Drag(Vector2 delta);
    void MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    // Brings the content back inside the panel (springing unless instant); true when it had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void ResetPosition();
    void UpdateScrollbars(bool recalculateBounds);
    void DisableSpring();

    void LateUpdate() override;

  private:
    bool mPressed = false;
    bool mDragStarted = false;
    bool mMoving = false;
    Vector3 mMomentum;
};

// Forwards the presses and drags of an item to the scroll view above it.
class UIDragScrollView : public Component, public UIEventHandler {
  public:
    UIScrollView* scrollView = nullptr;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace engine
