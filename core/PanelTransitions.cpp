/*
 * Shows and hides a panel by switching its object, fading its alpha or punching its scale, and
 * starts a list of timed special moves after a show. Delayed hide steps are named operations
 * scheduled with Invoke, and Show cancels them first. The moves run in a routine that may be
 * hosted by the game manager, so it holds a Ref to the panel and tests it again after each wait.
 * Errors thrown while showing or hiding are caught and logged.
 */
#include "core/PanelTransitions.h"

#include <cmath>
#include <stdexcept>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"

namespace {

constexpr const char* kDeactivate = "DesactiveInTime";
constexpr const char* kHide = "Hide";
// A Fade hide that leaves the object active ends here: the panel is no longer on screen.
constexpr const char* kEndShowing = "EndShowing";
// Delays are floats: a step is due when the clock is within this of its time.
constexpr double kDueTolerance = 1e-6;

}  // namespace

PanelTransitions::PanelTransitions() {
    // Invoke and CancelInvoke find these operations by name, so a new delayed step needs a
    // definition here and, if it hides, a line in CancelPendingHides.
    DefineOperation(kDeactivate, [this] { DesactiveInTime(); });
    DefineOperation(kHide, [this] { Hide(); });
    DefineOperation(kEndShowing, [this] { isShowing = false; });
}

// Throws when the panel is unset, so it belongs inside the try blocks of Show and Hide, which turn
// the exception into a log line.
engine::UIPanel& PanelTransitions::RequirePanel() const {
    engine::UIPanel* p = panel.get();
    if (!p) throw std::runtime_error("the panel of '" + gameObject()->name() + "' is not set");
    return *p;
}

// Disables a fade that may still be running, so that it cannot overwrite the alpha the caller sets
// next.
void PanelTransitions::StopAlphaTween() const {
    if (engine::UIPanel* p = panel.get()) {
        if (auto* tween = p->gameObject()->GetComponent<engine::TweenAlpha>()) tween->SetEnabled(false);
    }
}

void PanelTransitions::CancelPendingHides() {
    CancelInvoke(kDeactivate);
    CancelInvoke(kHide);
    CancelInvoke(kEndShowing);
}

void PanelTransitions::Punch(float delay) {
    // A punch still swinging ends first, so the new one starts from the object's own scale.
    punch_.Kill(true);
    punch_ = engine::DOPunchScale(gameObject(), engine::Vector3(kPunchSize, kPunchSize, kPunchSize), FadeTime,
                                  0, 1.0f);
    // The same delay goes to the alpha tween in Show, so fade and punch start together.
    punch_.SetDelay(delay);
}

void PanelTransitions::Show(float delay) {
    if (IsDestroyed() || !gameObject()) return;
    try {
        // Without this, a hide scheduled earlier could switch off the panel that is being shown
        // now.
        CancelPendingHides();
        gameObject()->SetActive(true);
        isShowing = true;
        switch (type) {
            case TypeTransitions::None:
                break;
            case TypeTransitions::Fade: {
                engine::UIPanel& p = RequirePanel();
                p.alpha(0.0f);
                engine::TweenAlpha::Begin(p.gameObject(), FadeTime, 1.0f, delay);
                break;
            }
            case TypeTransitions::Punch: {
                engine::UIPanel& p = RequirePanel();
                p.alpha(0.0f);
                // The panel is opaque halfway through the punch: with a FadeTime of 0.4 the alpha
                // takes 0.2 seconds and the scale 0.4.
                engine::TweenAlpha::Begin(p.gameObject(), FadeTime * 0.5f, 1.0f, delay);
                Punch(delay);
                break;
            }
        }
        // Reached only when the transition was set up without an exception, so a Fade or Punch
        // whose panel is unset plays no moves.
        StartSpecialShow();
    } catch (const std::exception& e) {
        CorvathUtils::LogError(std::string("PANEL SHOW: ") + e.what() + "-");
    }
}

void PanelTransitions::Hide() {
    Hide(false, 0.0f);
}

void PanelTransitions::Hide(bool obligue, float delay) {
    if (IsDestroyed() || !gameObject() || !panel) return;
    try {
        engine::UIPanel& p = RequirePanel();
        switch (type) {
            case TypeTransitions::None:
                gameObject()->SetActive(false);
                isShowing = false;
                break;
            // Punch has no closing animation: the object goes off at once, and obligue and delay
            // are ignored, as they are for None.
            case TypeTransitions::Punch:
                StopAlphaTween();
                p.alpha(0.0f);
                gameObject()->SetActive(false);
                isShowing = false;
                break;
            case TypeTransitions::Fade:
                if (!obligue) {
                    // With FadeTime 0.3 and delay 0.5 the fade ends at 0.8 seconds, and the
                    // closing step follows kDeactivateMargin later, so the object is not switched
                    // off in mid-fade.
                    engine::TweenAlpha::Begin(p.gameObject(), FadeTime, 0.0f, delay);
                    // isShowing stays set through the fade.
                    Invoke(DesactiveWhenHide ? kDeactivate : kEndShowing,
                           FadeTime + delay + kDeactivateMargin);
                } else {
                    // The forced hide makes the panel invisible at once; delay only postpones
                    // switching the object off. Without DesactiveWhenHide the object stays active
                    // at alpha zero.
                    StopAlphaTween();
                    p.alpha(0.0f);
                    if (DesactiveWhenHide) {
                        if (delay > 0.0f) {
                            Invoke(kDeactivate, delay);
                        } else {
                            DesactiveInTime();
                        }
                    }
                    isShowing = false;
                }
                break;
        }
    } catch (const std::exception& e) {
        CorvathUtils::LogError(std::string("PANEL HIDE: ") + e.what() + "-");
    }
}

void PanelTransitions::ShowWithHide(float timeToHide, float delay) {
    // Show has to come first, because it cancels pending hides and would remove the one scheduled
    // next. timeToHide counts from this call, not from the end of delay: with delay 1 and
    // timeToHide 3, the hide starts 2 seconds after the show animation does.
    Show(delay);
    if (!IsDestroyed()) Invoke(kHide, timeToHide);
}

void PanelTransitions::DesactiveInTime() {
    gameObject()->SetActive(false);
    isShowing = false;
}

void PanelTransitions::CreateFirstElement() {
    // The default step goes to the front, so the existing steps move up by one index.
    listSpecialMoves.insert(listSpecialMoves.begin(), SpecialMove{});
}

void PanelTransitions::StartSpecialShow() {
    GameManager* gm = GameManager::Instance();
    // An active game manager hosts the routine; otherwise the panel hosts it itself.
    engine::Component* runner = gm && gm->isActiveAndEnabled() ? static_cast<engine::Component*>(gm) : this;
    runner->StartRoutine(SpecialShow());
}

engine::Routine PanelTransitions::SpecialShow() {
    return PlaySpecialMoves(engine::Ref<PanelTransitions>(this));
}

engine::Routine PanelTransitions::PlaySpecialMoves(engine::Ref<PanelTransitions> self) {
    self->isSpecialMoves = true;
    // Each step is due at the sum of the delays so far, so waiting for whole frames adds no drift.
    double due = engine::Time::timeAsDouble();
    for (size_t i = 0; self && i < self->listSpecialMoves.size(); ++i) {
        // Delays of 0.5 and 0.25 make the steps due 0.5 and 0.75 seconds after the start, even
        // when the first one ran a frame late.
        due += static_cast<double>(self->listSpecialMoves[i].delay);
        co_await engine::WaitUntil([due] { return engine::Time::timeAsDouble() + kDueTolerance >= due; });
        // The panel may be gone, and a subclass may have changed the list, while this step waited.
        if (!self || i >= self->listSpecialMoves.size()) co_return;
        // Copied, because a callback run by the step may change the list and invalidate a
        // reference into it.
        const SpecialMove move = self->listSpecialMoves[i];
        // A step that fails ends the sequence; the later steps do not run.
        if (!self->RunSpecialMove(move)) co_return;
    }
    if (self) self->isSpecialMoves = false;
}

bool PanelTransitions::RunSpecialMove(const SpecialMove& move) {
    // Logs the reason and answers false, which stops the sequence in PlaySpecialMoves.
    auto fail = [this](const std::string& why) {
        engine::Log::Error("PanelTransitions '" + gameObject()->name() + "': " + why);
        return false;
    };
    const SpecialActions action = move.specialAction;
    // The step's delay has already been waited for, so a None step works as a plain pause. None,
    // PlaySound and Action are handled before the element check because they need no element.
    if (action == SpecialActions::None) return true;
    if (action == SpecialActions::PlaySound) {
        engine::AudioSystem::Post(move.valueStr, gameObject());
        return true;
    }
    if (action == SpecialActions::Action) {
        // The callback index is stored as a float and cut toward zero, so 2.9 picks callback 2.
        // The range is tested as a double, before the cast to size_t, because casting an
        // out-of-range value is undefined.
        const double index = std::trunc(static_cast<double>(move.value));
        if (index < 0.0 || index >= static_cast<double>(listActions.size())) {
            return fail("an action step names callback " + std::to_string(static_cast<int64_t>(index)) +
                        " of " + std::to_string(listActions.size()));
        }
        try {
            // The callback is copied before the call, so it survives a change to listActions made
            // while it runs. An empty callback is skipped and the step still succeeds.
            if (auto callback = listActions[static_cast<size_t>(index)]) callback();
        } catch (const std::exception& e) {
            return fail(std::string("an action step failed: ") + e.what());
        }
        return true;
    }
    engine::GameObject* element = move.element.get();
    if (!element) return fail("a step has no element");
    switch (action) {
        case SpecialActions::Active:
            element->SetActive(true);
            break;
        // Switches the element on and falls through to the plain fade, which moves its alpha to
        // move.value; ActivePunch shares the Punch code in the same way.
        case SpecialActions::ActiveFade:
            element->SetActive(true);
            [[fallthrough]];
        case SpecialActions::Fade:
            engine::TweenAlpha::Begin(element, move.duration, move.value);
            break;
        case SpecialActions::ActivePunch:
            element->SetActive(true);
            [[fallthrough]];
        case SpecialActions::Punch:
            engine::DOPunchScale(element, engine::Vector3(move.value, move.value, move.value), move.duration,
                                 10, 1.0f);
            break;
        case SpecialActions::PlayTweenScale:
        case SpecialActions::PlayTweenColor: {
            engine::UITweener* tweener = nullptr;
            if (action == SpecialActions::PlayTweenScale) {
                tweener = element->GetComponent<engine::TweenScale>();
            } else {
                tweener = element->GetComponent<engine::TweenColor>();
            }
            if (!tweener) return fail("'" + element->name() + "' has no tweener of the step's kind");
            // Rewinds first, so a tweener that has already finished plays again from its start.
            tweener->ResetToBeginning();
            tweener->PlayForward();
            break;
        }
        // An action without a case here does nothing and counts as done.
        default:
            break;
    }
    return true;
}
