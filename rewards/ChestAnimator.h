// Sits on the animated part of a chest model and takes the animation's events to the model's controller.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class ChestController;

class ChestAnimator : public engine::Component {
  public:
    engine::Ref<ChestController> chest;

    // A card is to come out (after the opening and after each tap animation).
    void ShowCard();
    // The end of the out animation: the model goes.
    void GoOut();
};
