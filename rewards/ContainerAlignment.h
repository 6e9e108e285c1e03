// The formation view of the deck screen, with the switch of its cap markers, which the kit tab uses. Not
// built: the formations.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ContainerAlignment : public engine::Component {
  public:
    // The deck screen's set-up, and the formation of deck idDeck (nothing to show yet).
    void Setup() {}
    void ChangeDeck(int32_t /*idDeck*/) {}
    std::vector<engine::Ref<engine::GameObject>> listCaps;

    void ActiveCaps(bool state) {
        for (auto& cap : listCaps) {
            if (cap) cap->SetActive(state);
        }
    }
};
