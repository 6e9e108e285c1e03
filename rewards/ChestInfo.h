// The chest picture of the chest info popup with its small entrance: the shadow grows, the picture pops
// up to its height and back once.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class UISpriteMOD;

class ChestInfo : public engine::Component {
  public:
    engine::Ref<UISpriteMOD> textureChest;
    engine::Ref<engine::GameObject> shadow;
    // Local heights the picture moves between.
    float fromPos = 0.0f;
    float toPos = 30.0f;

    // Shows the picture "ChestTexture_" + the chest type as two digits.
    void Show(int idChest);

  private:
    std::vector<engine::Tween> tweens_;
};
