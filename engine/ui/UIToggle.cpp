/*
 * Keeps an on/off state and the rule for its group. Clicks, the public setter and start-up all go
 * through Set, which stores the state, switches off other group members, sets the sprite's alpha
 * and raises onChange last. Members find one another in a per-engine list of enabled toggles, so a
 * disabled toggle neither counts nor gets switched off.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/ui/UICurrent.h"

namespace engine {

namespace {
struct EnabledToggles {
    std::vector<UIToggle*> list;
};
}  // namespace

UIToggle* UIToggle::current() {
    return detail::CurrentOf<UIToggle>();
}

std::vector<UIToggle*>& UIToggle::list() {
    return Engine::Get().State<EnabledToggles>().list;
}

void UIToggle::Start() {
    // The starting state is shown as set, without the radio rule.
    mIsActive = !startsActive;
    Set(startsActive, true);
}

UIToggle::~UIToggle() {
    if (Engine* e = Engine::Current()) {
        if (auto* toggles = e->FindState<EnabledToggles>()) std::erase(toggles->list, this);
    }
}

void UIToggle::OnEnable() {
    list().push_back(this);
}
void UIToggle::OnDisable() {
    std::erase(list(), this);
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : list()) {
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
        const std::vector<UIToggle*>& toggles = list();
        bool other = std::any_of(toggles.begin(), toggles.end(),
                                 [&](UIToggle* t) { return t != this && t->group == group && t->mIsActive; });
        if (!other) return;
    }
    // Stored before the others go off, so their handlers already see this toggle on.
    mIsActive = state;
    if (state && group != 0) {
        // Walks a copy, since an onChange handler may enable or disable toggles and so change the
        // list.
        for (UIToggle* t : std::vector<UIToggle*>(list())) {
            if (t != this && t->group == group && t->mIsActive) {
                t->mIsActive = false;
                if (t->activeSprite) t->activeSprite->alpha(0.0f);
                detail::RaiseAsCurrent(t, [t] { t->onChange.Raise(); });
            }
        }
    }
    if (activeSprite) activeSprite->alpha(state ? 1.0f : 0.0f);
    detail::RaiseAsCurrent(this, [this] { onChange.Raise(); });
}

void UIToggle::OnClick() {
    if (enabled()) value(!mIsActive);
}

}  // namespace engine
