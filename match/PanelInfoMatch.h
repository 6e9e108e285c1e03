// The match info popup that opens every match: the stadium's name and number, then the two players face to
// face (name, level, flag, picture, league frame, club crest) with the "VS" mark, and a kick-off caption.
// Beside the stadium's name, the icon of the stadium and the player's division.
// The preparation sets it up, plays its intro and hides it. An opponent's published league that is no
// number shows the default frame (league -1).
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
class CrestCustomizer;
class StadiumIcon;

class PanelInfoMatch : public PanelTransitions {
  public:
    // The whole intro, in seconds.
    static constexpr float kIntroTime = 4.5f;
    // The league frames' scale and its step per outer range.
    static constexpr float kFrameScale = 0.83f;
    static constexpr float kFrameOffset = 0.041f;
    // The atlases of its pictures and flags, and of the league frames.
    static constexpr const char* kAtlas = "Match";
    static constexpr const char* kFrameAtlas = "PlayerCard";
    // The crests' base picture is tinted with the club's colour.
    static constexpr const char* kCrestAtlas = "Collection";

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
    engine::Ref<engine::UISprite> backProfilePlayer;
    engine::Ref<engine::UISprite> overProfilePlayer;
    engine::Ref<engine::UISprite> backProfileOpp;
    engine::Ref<engine::UISprite> overProfileOpp;
    engine::Ref<CrestCustomizer> crestMe;
    engine::Ref<CrestCustomizer> crestOpp;
    engine::Ref<engine::GameObject> VS;
    engine::Ref<engine::UIWidget> containerInfoStadium;
    engine::Ref<engine::GameObject> containerLabStadium;
    engine::Ref<engine::UILabel> labNameField;
    engine::Ref<engine::UILabel> labNumStadium;
    engine::Ref<StadiumIcon> stadiumIcon;
    engine::Ref<engine::UILabel> labKickOff;
    engine::Vector3 posInitPlayer;
    engine::Vector3 posInitOpp;
    engine::Vector3 posInitVS;
    // The league numbers the frames show (the local player's and the opponent's, -1 for none).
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
