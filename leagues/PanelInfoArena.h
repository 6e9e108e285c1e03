// A stadium's info popup on the arena ladder: how many cards each chest type gives at that stadium and
// the coins of a victory there; its chest buttons open the chest info read-only for its stadium.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Object.h"

class UILabelMOD;

class PanelInfoArena : public PanelTransitions {
  public:
    engine::Ref<UILabelMOD> labArena;
    // One label per chest type, by chest type number.
    std::vector<engine::Ref<UILabelMOD>> labChestCardAmount;
    engine::Ref<UILabelMOD> labVictoryGold;
    int32_t stadiumId = 0;

    // The popup under parent, hidden, its panel at depth.
    static PanelInfoArena* Build(engine::GameObject* parent, int depth);
    // The cards a chest of that type gives at that stadium (commons, rares and epics); 0 outside the table.
    [[nodiscard]] static int32_t ChestCards(int32_t chestType, int32_t idStadium);

    using PanelTransitions::Show;
    void Show(float delay) override;
    void Setup(int32_t id);
    void OnClose();
    // The arena screen's chest info popup shows that chest at this stadium.
    void ShowInfoChest(Structs::ChestType chestType);
};
