// One entry of the list of all leagues on the league tab: its icon and name, the reward of its first place,
// and a mark on the player's own league.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UILabelMOD;
class UISpriteMOD;

class LeagueItem : public engine::Component {
  public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 150;

    engine::Ref<UISpriteMOD> iconLeague;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<engine::GameObject> currentBackground;
    engine::Ref<UILabelMOD> labPrize;
    engine::Ref<UISpriteMOD> iconPrize;
    engine::Ref<UISpriteMOD> iconCards;
    engine::Ref<UILabelMOD> labCards;
    engine::Ref<engine::GameObject> arrow;

    static LeagueItem* Build(engine::GameObject* parent, const std::string& name, int depth);

    void Setup(int32_t idLeague);
};
