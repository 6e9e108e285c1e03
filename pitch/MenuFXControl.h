// Chooses between an object's menu effects and its match effects when it starts: the match ones while a
// match runs or no menu is loaded, else the menu ones.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class MenuFXControl : public engine::Component {
  public:
    engine::Ref<engine::GameObject> menuVFX;
    engine::Ref<engine::GameObject> inGameVFX;

    void Start() override;
};
