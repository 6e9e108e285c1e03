// The lists of chest templates by chest type, kept across scene loads: the slot models and the
// opening-show controllers. The models themselves are made from the shipped templates by the asset
// director; these lists are only looked up by index. A second bank destroys itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ChestsBank : public engine::Component {
  public:
    // The bank of the running game; null before one woke.
    [[nodiscard]] static ChestsBank* Instance();

    std::vector<engine::Ref<engine::GameObject>> listChestsSlot;
    std::vector<engine::Ref<engine::GameObject>> listChestsOpen;

    // The entry at that index; null outside the list.
    [[nodiscard]] engine::GameObject* GetChestSlot(int32_t id) const;
    [[nodiscard]] engine::GameObject* GetChestOpen(int32_t id) const;

    void Awake() override;
    void OnDestroy() override;
};
