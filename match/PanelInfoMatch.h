// The match info popup that opens every match: the stadium's name and number, then the two players face to
// face (name, level, flag, picture) with the "VS" mark, and a kick-off caption. The preparation sets it up,
// plays its intro and hides it. League frames and club crests are not drawn (their widgets are not built);
// the opponent's published league is still read, a league that is no number counting as none (-1).
#pragma once

#include <cstdint>
#include <string>

#include "core/PanelTransitions.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class PanelInfoMatch : public PanelTransitions {
  public:
    // The whole intro, in seconds.
    static constexpr float kIntroTime = 4.5f;

    engine::Ref<engine::GameObject> containerPlayer;
    engine::Ref<engine::GameObject> containerOpp;
    engine::Ref<engine::UILabel> labPlayer;
    engine::Ref<engine::UILabel> labOpp;
    engine::Ref<engine::UILabel> labLevelMe;
    engine::Ref<engine::UILabel> labLevelOpp;
    engine::Ref<engine::UISprite> flagMe;
    engine::Ref<engine::UISprite> flagOpp;
    engine::Ref<engine::UISprite> imageFBMe;
    engine::Ref<engine::UISprite> imageFBOpp;
    engine::Ref<engine::GameObject> VS;
    engine::Ref<engine::UIWidget> containerInfoStadium;
    engine::Ref<engine::GameObject> containerLabStadium;
    engine::Ref<engine::UILabel> labNameField;
    engine::Ref<engine::UILabel> labNumStadium;
    engine::Ref<engine::UILabel> labKickOff;
    engine::Vector3 posInitPlayer;
    engine::Vector3 posInitOpp;
    engine::Vector3 posInitVS;
    // The league numbers the frames would show (the local player's and the opponent's, -1 for none).
    int32_t leagueMe = -1;
    int32_t leagueOpp = -1;

    // Fills the popup from the two sides and the profile; a failure is logged with its step and the popup
    // shows what was set so far.
    void Setup();
    // Starts the intro (4.5 s).
    void ShowAndHidePlayersName();

    // A popup with every part, under parent (the match screen).
    static PanelInfoMatch* Create(engine::GameObject* parent);

  private:
    engine::Routine Intro();
};
