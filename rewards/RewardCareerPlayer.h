// The small icon of a career reward's kind (clubs, leagues, chest, cards, formation, coins, gems): one
// sprite per kind, of which it shows one.
#pragma once

#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class RewardCareerPlayer : public engine::Component {
  public:
    // One icon per Structs::CareerTypeReward value, in its order.
    std::vector<engine::Ref<engine::GameObject>> listIcons;

    // Shows the icon of that kind and hides the others.
    void Setup(Structs::CareerTypeReward typeReward);

    // The widget with an icon per kind under parent, `size` pixels square, drawn from `atlas`'s sprites
    // "CareerReward" + the kind's number.
    static RewardCareerPlayer* Create(engine::GameObject* parent, const std::string& atlas, int size,
                                      int depth);
};
