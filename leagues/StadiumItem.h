// One stadium's row of the arena ladder: its icon, number, name, the cups it needs and the cards it
// unlocks; the player's stadium is highlighted and the stadiums above it are greyed. The row's button
// opens the stadium's info popup. The new-stadium popup shows one too, first without name, cups or cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CardItem;
class PanelInfoArena;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UITable;
}

class StadiumItem : public engine::Component {
  public:
    // The cards a row of the card table holds, and their scale.
    static constexpr int kCardColumns = 5;
    static constexpr float kCardScale = 0.42f;

    engine::Ref<engine::GameObject> backPanel;
    engine::Ref<UISpriteMOD> iconStadium;
    engine::Ref<UILabelMOD> labStadiumNumber;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labCups;
    engine::Ref<engine::UITable> tableCards;
    std::vector<engine::Ref<CardItem>> listCardsUnlocks;
    engine::Ref<PanelInfoArena> infoArena;

    // A row under parent; the new-stadium popup's has no button.
    static StadiumItem* Create(engine::GameObject* parent, bool withButton);
    // "EstadioNumber" and the number, or "Tutorial" for stadium 0.
    [[nodiscard]] static std::string NumberText(int32_t idStadium);

    void Setup(int32_t id, bool createCards);
    void SetDesign();
    void KillCards();
    void OpenInfoArena();
    void ChangeLanguage();
    [[nodiscard]] int32_t idStadium() const { return idStadium_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    int32_t idStadium_ = 0;
    bool named_ = false;
    // The cups' icon, shown with the cups.
    engine::Ref<engine::GameObject> iconCups;
};
