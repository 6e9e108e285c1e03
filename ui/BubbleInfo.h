// One tooltip bubble: a short text in a speech bubble beside its target, with a pointer on the side that
// faces the target. The side comes from where the target sits on the screen (top 40%: the bubble opens
// below it; bottom 40%: above; between: beside it, toward the screen's middle). The bubble slides along
// its side to stay on screen while the pointer keeps pointing at the target, hides its contents while the
// target is off screen (and tries again after the next menu page change), and closes at the next press
// anywhere, or in close-by-target mode when the target itself is tapped.
#pragma once

#include <cstdint>
#include <string>

#include "core/PanelTransitions.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UILabel;
class UIRoot;
class UISprite;
class UIWidget;
}  // namespace engine

class UICenterOnChildMOD;

class BubbleInfo : public PanelTransitions {
  public:
    enum class Pointers { up = 0, down = 1, left = 2, right = 3 };

    // Screen fractions that choose the side: above kUpperBand the target is near the top, below
    // kLowerBand near the bottom; in between the screen's halves decide.
    static constexpr float kUpperBand = 0.6f;
    static constexpr float kLowerBand = 0.4f;
    // The pointer stays within these fractions of the bubble's side.
    static constexpr float kPointerMin = 0.1f;
    static constexpr float kPointerMax = 0.9f;
    static constexpr float kContainerZ = -500.0f;
    static constexpr float kRetryDelay = 0.5f;

    BubbleInfo();

    engine::Ref<engine::GameObject> target;
    std::string textInfo;
    Pointers pointer = Pointers::up;
    engine::Ref<engine::UIRoot> uiRoot;
    engine::Ref<engine::UILabel> labInfo;
    engine::Ref<engine::UIWidget> bubbleContainer;
    engine::Ref<engine::UISprite> bubble;
    engine::Ref<engine::UISprite> pointerUp;
    engine::Ref<engine::UISprite> pointerDown;
    engine::Ref<engine::UISprite> pointerLeft;
    engine::Ref<engine::UISprite> pointerRight;
    bool isEnabled = false;
    // Close by identity: a bubble whose target has that identity closes.
    static inline engine::Event<int> CloseBubble;
    bool hide = false;

    void SetMessage(const std::string& msg, engine::GameObject* newTarget, bool byTarget);
    void Setup();
    void ButtonClose();
    // Hides the contents and marks them hidden.
    void ActiveHideProtocol();
    // Moves the container back under the bubble, waits for the end of the frame and shows the bubble.
    engine::Routine WaitShow();
    [[nodiscard]] bool closeByTarget() const { return closeByTarget_; }

    static void NotifyCloseBubble(int id);

    // The side of a target at screen fractions (u from the left, v from the bottom).
    [[nodiscard]] static Pointers PointerFor(float u, float v);
    // Half the screen in UI units: the root's pixel-size adjustment times half the screen's pixels.
    [[nodiscard]] static engine::Vector2 HalfScreen(const engine::UIRoot* root);
    // The container's offset from the target's facing edge after keeping a container of `size` on the
    // screen of half-size `half` at `anchor` (the target's position in its panel plus `offset`). The side
    // that carries the pointer is never moved.
    [[nodiscard]] static engine::Vector2 KeepOnScreen(Pointers side, engine::Vector2 anchor,
                                                      engine::Vector2 offset, engine::Vector2 size,
                                                      engine::Vector2 half);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DecidePointer();
    // False when the target lies off screen (the contents are hidden then).
    bool PlaceContainer();
    void PlacePointer();
    void SetContentsActive(bool active);
    [[nodiscard]] engine::UISprite* PointerSprite(Pointers side) const;
    void DoUpdate();
    void OnPageCentred(engine::GameObject* page);
    void OnCloseBubble(int id);
    void TakeSceneRoot();
    void FitContainerToText();

    bool closeByTarget_ = false;
    // Height of the background around the text, from the template.
    int textMargin_ = 0;
    uint64_t pressesSeen_ = 0;
    engine::Ref<UICenterOnChildMOD> centring_;
};
