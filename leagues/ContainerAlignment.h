// The formation view of the deck screen, with the switch of its cap markers, which the kit tab uses. Not
// built: the formations.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ContainerAlignment : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> listCaps;

    void ActiveCaps(bool state) {
        for (auto& cap : listCaps) {
            if (cap) cap->SetActive(state);
        }
    }
};
