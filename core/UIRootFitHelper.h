// Switches a UI root between matching the screen's height and its width (the screen-shape helper of the
// menu roots; the class keeps the name the game gives it).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIRoot.h"

class AspectRatioHelper : public engine::Component {
  public:
    engine::Ref<engine::UIRoot> cScaler;

    // true: match the height; false: match the width.
    void isNormalRatio(bool ratioType);
};
