#include "engine/ui/UIToggle.h"

#include <algorithm>

namespace engine {

UIToggle* UIToggle::current = nullptr;
std::vector<UIToggle*> UIToggle::list;

void UIToggle::Start() {
    // The starting state is shown as set, without the radio rule.
    mIsActive = !startsActive;
    Set(startsActive, true);
}

UIToggle::~UIToggle() { std::erase(list, this); }

void UIToggle::OnEnable() {
    list.push_back(this);
}
void UIToggle::OnDisable() {
    std::erase(list, this);
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : list) {
        if (t->group == group && t->mIsActive) return t;
    }
    return nullptr;
}

void UIToggle::value(bool state) {
    Set(state, false);
}

void UIToggle::Set(bool state, bool force) {
    if (state == mIsActive) return;
    if (!force && !state && group != 0 && !optionCanBeNone) {
        // A radio group keeps one option on unless it may have none.
        bool other = std::any_of(list.begin(), list.end(),
                                 [&](UIToggle* t) { return t != this && t->group == group && t->mIsActive; });
        if (!other) return;
    }
    mIsActive = state;
    if (state && group != 0) {
        for (UIToggle* t : std::vector<UIToggle*>(list)) {
            if (t != this && t->group == group && t->mIsActive) {
                t->mIsActive = false;
                if (t->activeSprite) t->activeSprite->alpha(0.0f);
                UIToggle* previous = current;
                current = t;
                t->onChange.Raise();
                current = previous;
            }
        }
    }
    if (activeSprite) activeSprite->alpha(state ? 1.0f : 0.0f);
    UIToggle* previous = current;
    current = this;
    onChange.Raise();
    current = previous;
}

void UIToggle::OnClick() {
    if (enabled()) value(!mIsActive);
}

}  // namespace engine
