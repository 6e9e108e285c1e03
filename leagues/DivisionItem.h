// One season division's row of the arena ladder: its icon, number, name and the cups it needs; the
// player's division is highlighted and the divisions above it are greyed. The row's button shows the
// division's Season chest.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UILabelMOD;
class UISpriteMOD;

class DivisionItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> backPanel;
    engine::Ref<UISpriteMOD> iconDivision;
    engine::Ref<UILabelMOD> labDivisionNumber;
    engine::Ref<UILabelMOD> labDivisionNumber2;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labCups;

    static DivisionItem* Create(engine::GameObject* parent);

    void Setup(int32_t id);
    void SetDesign();
    void ShowInfoChest();
    void ChangeLanguage();
    [[nodiscard]] int32_t idDivision() const { return idDivision_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    int32_t idDivision_ = 0;
};
