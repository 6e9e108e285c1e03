/*
 * Turns pointer events and enable changes into a look for the target widget. The hover and press
 * handlers and the isEnabled setter pick a state and pass it to SetState, which paints it, while
 * OnClick only raises the event. They call EnsureStarted first, because SetState overwrites the
 * widget's colour and the original must be captured before that.
 */
#include "engine/ui/UIButton.h"

#include "engine/ui/UICurrent.h"

#include "engine/ui/UISprite.h"

namespace engine {

UIButton* UIButton::current() {
    return detail::CurrentOf<UIButton>();
}

UIWidget* UIButton::targetWidget() const {
    GameObject* t = tweenTarget ? tweenTarget.get() : gameObject();
    return t ? t->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Start() {
    EnsureStarted();
}

// Colours and sprite are read once, when the button is first used, after its set-up code ran.
void UIButton::EnsureStarted() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = gameObject();
    if (UIWidget* w = targetWidget()) mDefaultColor = w->color();
    if (auto* s = dynamic_cast<UISprite*>(targetWidget()); s && normalSprite.empty())
        normalSprite = s->spriteName();
}

bool UIButton::isEnabled() const {
    return mEnabled && enabled();
}

void UIButton::isEnabled(bool value) {
    EnsureStarted();
    mEnabled = value;
    if (auto* c = GetComponent<UIBoxCollider>()) c->SetEnabled(value);
    // A button enabled while the pointer is over it goes straight to Hover, using the flag OnHover
    // keeps.
    SetState(value ? (mHovered ? State::Hover : State::Normal) : State::Disabled);
}

void UIButton::SetState(State state) {
    mState = state;
    UIWidget* w = targetWidget();
    if (!w) return;
    Color c = state == State::Hover      ? hover
              : state == State::Pressed  ? pressed
              : state == State::Disabled ? disabledColor
                                         : mDefaultColor;
    // States change only the tint: opacity stays that of the default colour, so a half-transparent
    // button remains so when pressed.
    c.a = mDefaultColor.a;
    w->color(c);
    if (auto* s = dynamic_cast<UISprite*>(w)) {
        const std::string& name = state == State::Hover      ? hoverSprite
                                  : state == State::Pressed  ? pressedSprite
                                  : state == State::Disabled ? disabledSprite
                                                             : normalSprite;
        // A state without its own sprite shows the normal one, which also undoes the previous
        // state's swap.
        s->spriteName(name.empty() ? normalSprite : name);
    }
}

void UIButton::OnClick() {
    EnsureStarted();
    if (!isEnabled()) return;
    detail::RaiseAsCurrent(this, [this] { onClick.Raise(); });
}

void UIButton::OnPress(bool isPressed) {
    EnsureStarted();
    if (!isEnabled()) return;
    SetState(isPressed ? State::Pressed : (mHovered ? State::Hover : State::Normal));
}

void UIButton::OnHover(bool isOver) {
    EnsureStarted();
    // Recorded before the enabled check, so the flag stays right while the button is disabled.
    mHovered = isOver;
    if (!isEnabled()) return;
    SetState(isOver ? State::Hover : State::Normal);
}

}  // namespace engine
