// Springs an object's local position to a target (table items, constrained content), optionally on
// real time, optionally keeping the enclosing scroll view's bars in step.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class SpringPosition : public Component {
  public:
    SpringPosition() { EnableTicks(kTickUpdate); }

    Vector3 target;
    float strength = 10.0f;
    bool ignoreTimeScale = false;
    bool updateScrollView = false;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring of go and enables it.
    static SpringPosition* Begin(GameObject* go, Vector3 pos, float strength);
    void Update() override;
};

// Springs a panel's object (and so a scroll view's content) to a local position, moving the panel's
// clip offset with it.
class SpringPanel : public Component {
  public:
    SpringPanel() { EnableTicks(kTickUpdate); }

    Vector3 target;
    float strength = 10.0f;
    std::function<void()> onFinished;

    static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);
    void Update() override;
    // Advances the spring by deltaTime seconds (Update uses the real frame time).
    void AdvanceTowardsPosition(float deltaTime);
};

}  // namespace engine
