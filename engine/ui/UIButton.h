// A button: tints its target widget by state (normal, hover, pressed, disabled), optionally swaps the
// target sprite, and raises onClick. A disabled button switches its collider off, so it gets no events.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"

namespace engine {

class UIButton : public Component, public UIEventHandler {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The object whose widget is tinted; the button's own object when unset.
    Ref<GameObject> tweenTarget;
    Color hover = Color::FromBytes(225, 200, 150);
    Color pressed = Color::FromBytes(183, 163, 123);
    Color disabledColor = Color::gray();
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    Event<> onClick;
    // The button whose onClick is being raised.
    [[nodiscard]] static UIButton* current();

    [[nodiscard]] bool isEnabled() const;
    void isEnabled(bool value);
    [[nodiscard]] State state() const { return mState; }
    void SetState(State state);
    [[nodiscard]] Color defaultColor() const { return mDefaultColor; }
    void defaultColor(Color value) { mDefaultColor = value; }

    void Start() override;
    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

  private:
    class UIWidget* targetWidget() const;
    void EnsureStarted();
    bool mStarted = false;
    State mState = State::Normal;
    Color mDefaultColor = Color::white();
    bool mEnabled = true;
    bool mHovered = false;
};

}  // namespace engine
