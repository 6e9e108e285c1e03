// The base of every screen and popup of the game: it owns one UI panel and shows and hides it with its
// transition (none, a fade, or a fade with a scale punch), keeps the flag that tells whether the panel is
// showing, deactivates the panel's object once it is hidden, and plays the panel's scripted steps each time
// it is shown (elements that appear, fade or punch one after another, tweeners that replay, sounds and the
// subclass's callbacks).
//
// It lives beside the game core because the screens of every subsystem derive from it.
// A subclass that overrides one of the two Hide forms brings the other back with `using
// PanelTransitions::Hide;`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIPanel.h"

class PanelTransitions : public engine::Component {
  public:
    enum class TypeTransitions { None = 0, Fade = 1, Punch = 2 };
    enum class SpecialActions {
        None = 0,
        Active = 1,
        Fade = 2,
        Punch = 3,
        ActivePunch = 4,
        ActiveFade = 5,
        Action = 6,
        PlayTweenScale = 7,
        PlayTweenColor = 8,
        PlaySound = 9,
    };

    // One scripted step: after `delay` seconds (counted from the end of the step before), act on element.
    struct SpecialMove {
        float delay = 0.0f;
        engine::Ref<engine::GameObject> element;
        SpecialActions specialAction = SpecialActions::None;
        // Seconds of a fade or punch step.
        float duration = 0.0f;
        // Target alpha of a fade, size of a punch, index into listActions of an Action step.
        float value = 0.0f;
        // Audio event of a PlaySound step.
        std::string valueStr;
    };

    // How far a Punch show's scale punch swings on each axis.
    static constexpr float kPunchSize = 0.1f;
    // Extra wait after a fade-out before the object is deactivated.
    static constexpr float kDeactivateMargin = 0.1f;

    PanelTransitions();

    engine::Ref<engine::UIPanel> panel;
    TypeTransitions type = TypeTransitions::None;
    float FadeTime = 0.3f;
    bool DesactiveWhenHide = true;
    std::vector<SpecialMove> listSpecialMoves;
    bool isShowing = false;
    bool isSpecialMoves = false;

    // Shows the panel with its transition starting after `delay` seconds and starts its scripted steps.
    // A hide still pending from an earlier Hide or ShowWithHide is cancelled, so the panel stays shown.
    virtual void Show(float delay);
    // Hide(false, 0).
    virtual void Hide();
    // `obligue` cuts a fade short: alpha 0 at once.
    virtual void Hide(bool obligue, float delay);
    // Shows, then hides timeToHide seconds after this call (the wait does not add `delay`).
    virtual void ShowWithHide(float timeToHide, float delay);

    // Deactivates the panel's object and clears isShowing.
    void DesactiveInTime();
    // The routine that plays listSpecialMoves; it runs on the game manager, so hiding the panel does not
    // stop it, and it ends early when the panel is destroyed.
    engine::Routine SpecialShow();
    // Puts an empty step at the head of listSpecialMoves.
    void CreateFirstElement();

    // A popup kept in `instance`, made on first use from its template (for instance "UI/PanelSettings")
    // under parent; null when the template is missing or holds no T.
    template <class T>
    static T* CreateOnFirstUse(engine::Ref<T>& instance, const std::string& templatePath,
                               engine::GameObject* parent) {
        if (instance) return instance.get();
        engine::GameObject* go = engine::Resources::Instantiate(templatePath, parent);
        if (!go) return nullptr;
        if (!instance) instance = go->GetComponent<T>();
        return instance.get();
    }

    // Registers, when the path has none, a template of an empty T on a fresh UI panel, hidden until shown:
    // the popups that other subsystems reach before their own screens are built.
    template <class T>
    static void RegisterEmptyTemplate(const std::string& templatePath, TypeTransitions transition) {
        if (engine::Resources::HasTemplate(templatePath)) return;
        engine::Resources::RegisterTemplate(templatePath, [transition](engine::GameObject& root) {
            auto* popup = root.AddComponent<T>();
            popup->panel = root.AddComponent<engine::UIPanel>();
            popup->type = transition;
            root.SetActive(false);
        });
    }

  protected:
    // Callbacks that Action steps run by index; subclasses fill it.
    std::vector<std::function<void()>> listActions;

  private:
    static engine::Routine PlaySpecialMoves(engine::Ref<PanelTransitions> self);
    // Performs one step; false when it cannot (the routine then ends there).
    bool RunSpecialMove(const SpecialMove& move);
    void StartSpecialShow();
    void CancelPendingHides();
    // The panel to fade; throws when the field is empty.
    engine::UIPanel& RequirePanel() const;
    void Punch(float delay);
    void StopAlphaTween() const;

    engine::Tween punch_;
};
