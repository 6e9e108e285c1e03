// The player profile screen's profile part: another player's nickname, cups, level, stadium, match
// statistics, cards found and the deck's average cost. PanelProfileClub is the form it is shown in.
#pragma once

#include <cstdint>
#include <string>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PlayerManagerBase;
namespace engine {
class UILabel;
}

class PanelProfile : public PanelTransitions {
  public:
    engine::Ref<engine::UILabel> labPlayer;
    engine::Ref<engine::UILabel> labNumCups;
    engine::Ref<engine::UILabel> labID;
    engine::Ref<engine::UILabel> labStadium;
    engine::Ref<engine::UILabel> labLevel;
    engine::Ref<engine::UILabel> labWins;
    engine::Ref<engine::UILabel> labWins3Goals;
    engine::Ref<engine::UILabel> labMaxCups;
    engine::Ref<engine::UILabel> labFounded;
    engine::Ref<engine::UILabel> labAverageCost;
    // The profile shown.
    engine::Ref<PlayerManagerBase> playerData;

    // Fills the profile part from `player` and shows the panel; the back key closes it.
    virtual void Setup(PlayerManagerBase& player);
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // A number with at least two digits, as the per-item text keys use it ("Estadio03").
    [[nodiscard]] static std::string TwoDigits(int32_t n);

  private:
    // The nickname follows the shown record while the panel is open.
    void OnChangePlayerCurrencies();
};
