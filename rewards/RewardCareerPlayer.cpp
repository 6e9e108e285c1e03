/*
 * Builds one sprite per career reward kind and switches between them by index. Create makes every
 * icon hidden, so the widget stays blank until Setup picks a kind. The kind's number ties the list
 * position to the sprite name, so the order of creation matters.
 */
#include "rewards/RewardCareerPlayer.h"

#include <string>

#include "engine/ui/UIResources.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace {
// Counts on Gems being the last kind; a kind added after it would get no icon, and Setup would
// then hide them all.
constexpr int kKinds = static_cast<int>(Structs::CareerTypeReward::Gems) + 1;
}

void RewardCareerPlayer::Setup(Structs::CareerTypeReward typeReward) {
    const auto shown = static_cast<size_t>(typeReward);
    for (size_t i = 0; i < listIcons.size(); ++i)
        if (listIcons[i]) listIcons[i]->SetActive(i == shown);
}

RewardCareerPlayer* RewardCareerPlayer::Create(engine::GameObject* parent, const std::string& atlas, int size,
                                               int depth) {
    auto* go = engine::GameObject::Create("RewardCareerPlayer", parent);
    auto* reward = go->AddComponent<RewardCareerPlayer>();
    engine::UIAtlas* icons = engine::UIResources::GetAtlas(atlas);
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string name = "CareerReward" + std::to_string(kind);
        UISpriteMOD* icon =
            ui_build::Sprite(go, name, icons, name, size, size, depth, {}, UIBasicSpriteMOD::Type::Simple);
        icon->gameObject()->SetActive(false);
        reward->listIcons.emplace_back(icon->gameObject());
    }
    return reward;
}
