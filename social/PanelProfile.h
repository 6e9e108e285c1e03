// The player profile screen's profile part: another player's nickname, flag, picture with the league
// frame, cups, level, stadium, the base cap's stats at the player's level, match statistics, cards found,
// the best cards and the deck's average cost. PanelProfileClub is the form it is shown in. The stadium
// and division badge (stadiumBadge) sits in the slot stadiumIcon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PlayerManagerBase;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class CardItem;
class PlayerImageFB;
class StadiumIcon;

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
    engine::Ref<engine::UISprite> flag;
    engine::Ref<engine::UISprite> profileBack;
    engine::Ref<engine::UISprite> profileOver;
    engine::Ref<engine::UISprite> imageFB;
    engine::Ref<PlayerImageFB> playerImageFB;
    // Where the stadium and division badge goes.
    engine::Ref<engine::GameObject> stadiumIcon;
    engine::Ref<StadiumIcon> stadiumBadge;
    engine::Ref<engine::UILabel> labStamina;
    engine::Ref<engine::UILabel> labPower;
    engine::Ref<engine::UILabel> labTackle;
    engine::Ref<engine::UILabel> labShot;
    engine::Ref<engine::UILabel> labResistance;
    engine::Ref<engine::UILabel> labSize;
    engine::Ref<engine::UILabel> labCardUsed;
    engine::Ref<engine::UILabel> labCardGoals;
    // The slots of the deck preview, filled in deck order.
    std::vector<engine::Ref<CardItem>> listCardsDeck;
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
