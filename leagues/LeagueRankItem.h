// One row of the player's league table: place, player, goals, the promotion or relegation mark of the place
// and the reward of that place in the player's current league. Used by the league tab of the rankings, the
// rise popup and the end-of-league popup.
#pragma once

#include <string>

#include "core/LeaguePositions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UILabelMOD;
class UISpriteMOD;
class PlayerImageFB;
namespace engine {
class UIGrid;
}

class LeagueRankItem : public engine::Component {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 84;

    engine::Ref<UISpriteMOD> background;
    engine::Ref<UISpriteMOD> backgroundCups;
    engine::Ref<UILabelMOD> labPosition;
    engine::Ref<engine::GameObject> upPosition;
    engine::Ref<engine::GameObject> downPosition;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UISpriteMOD> imageFB;
    engine::Ref<UISpriteMOD> flag;
    engine::Ref<UILabelMOD> labGoals;
    engine::Ref<engine::UIGrid> gridRewards;
    engine::Ref<engine::GameObject> containerCards;
    engine::Ref<UISpriteMOD> cardType;
    engine::Ref<UILabelMOD> labCardAmount;
    engine::Ref<engine::GameObject> containerResources;
    engine::Ref<UISpriteMOD> resourceType;
    engine::Ref<UILabelMOD> labResourceAmount;
    // The social-network picture loader, when the row has one.
    engine::Ref<PlayerImageFB> playerImageFB;

    LeaguePosition leagePosition;

    // A row under parent, its widgets from depth on.
    static LeagueRankItem* Build(engine::GameObject* parent, const std::string& name, int depth);

    void Setup(const LeaguePosition& positionLeague);
    // The same player at another place: zones, reward and background follow the given place.
    void ForcePosition(int32_t position);
};
