// Pointer events of the UI. A component that implements UIEventHandler receives the events of the
// object it sits on when that object's collider is hit; UIEventListener forwards them to callbacks.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class UIEventHandler {
  public:
    virtual ~UIEventHandler() = default;
    virtual void OnClick() {}
    // true when the pointer goes down on the object, false when it is released.
    virtual void OnPress(bool /*pressed*/) {}
    // Movement of a drag that began on the object, in UI units.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragStart() {}
    virtual void OnDragEnd() {}
    virtual void OnHover(bool /*isOver*/) {}
    // The object became (or stopped being) the one that takes typed text.
    virtual void OnSelect(bool /*selected*/) {}
};

class UIEventListener : public Component, public UIEventHandler {
  public:
    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*, bool)> onPress;
    std::function<void(GameObject*, Vector2)> onDrag;
    std::function<void(GameObject*, bool)> onHover;
    std::function<void(GameObject*, bool)> onSelect;

    // The listener of that object, added when it has none.
    static UIEventListener* Get(GameObject* go);

    void OnClick() override {
        if (onClick) onClick(gameObject());
    }
    void OnPress(bool pressed) override {
        if (onPress) onPress(gameObject(), pressed);
    }
    void OnDrag(Vector2 delta) override {
        if (onDrag) onDrag(gameObject(), delta);
    }
    void OnHover(bool over) override {
        if (onHover) onHover(gameObject(), over);
    }
    void OnSelect(bool selected) override {
        if (onSelect) onSelect(gameObject(), selected);
    }
};

// The box the pointer hits: the widget's rectangle on the same object (autoFit), or center and size.
class UIBoxCollider : public Component {
  public:
    bool autoFit = true;
    Vector2 center;
    Vector2 size{100, 100};
    [[nodiscard]] bool Contains(Vector3 worldPos) const;
};

}  // namespace engine
