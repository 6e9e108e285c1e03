// The chest model's animation controller. There is no 3D model: the controller takes the named triggers
// ("DoIn", "DoOpen", "DoTap", "DoOut"), plays a short clip for each on the placeholder model (its body
// and its lid) and calls the clip's event on the animated part: the card event at the end of the opening
// and of each tap, the go-out event at the end of the out clip. Tests read the triggers and the clips'
// lengths.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class ChestAnimator;

class ChestModelAnimator : public engine::Component {
  public:
    // Clip lengths in seconds.
    static constexpr float kFallTime = 0.4f;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kTapTime = 0.25f;
    static constexpr float kOutTime = 0.35f;

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<ChestAnimator> events;

    void SetTrigger(const std::string& name);
    [[nodiscard]] const std::vector<std::string>& triggers() const { return triggers_; }

    // The model falls into place when it appears.
    void Start() override;

  private:
    std::vector<std::string> triggers_;
    engine::Sequence clip_;
};
