// The animated hint hand of the tutorial screens and the chest slots, as a tap hint: the hand fades in
// over its spot, presses and fades out, over and over, until it is stopped.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class UIWidget;
}

class HandTutorial : public engine::Component {
  public:
    // The whole hand: its alpha shows and hides it.
    engine::Ref<engine::UIWidget> handContainer;

    // Starts the tap hint where the hand is, after `delay` seconds in every cycle.
    void SetHandClick(float delay);
    // Stops the running hints where they are.
    void KillAllTween();
    // The hand's alpha 0 at once; running hints are not stopped.
    void ForceHide();
    [[nodiscard]] bool isClicking() const { return handSeqClick.IsActive(); }

  private:
    engine::Sequence handSeqClick;
};
