#include "pitch/TeamColorsSetter.h"

#include <algorithm>
#include <cstdio>

#include "core/CorvathUtils.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"

namespace {

// The kit ids of the game: four patterns and twenty colour sets.
constexpr int32_t kPatterns = 4;
constexpr int32_t kColors = 20;

std::vector<std::string> Names(const char* prefix, int32_t count) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%02d", prefix, i);
        names.emplace_back(name);
    }
    return names;
}

const std::string& Clamped(const std::vector<std::string>& list, int32_t id) {
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(std::clamp(id, 0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

TeamColorsSetter::TeamColorsSetter()
    : listPatterns(Names("KitPattern", kPatterns)), listColors(Names("KitColors", kColors)) {}

void TeamColorsSetter::Awake() {
    if (instance_ && instance_ != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    instance_ = this;
    PlayerManager::hooks.setTeamPlayer = [](int32_t idPattern, int32_t idColor) {
        if (instance_) instance_->SetPlayer(idPattern, idColor);
    };
}

void TeamColorsSetter::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    PlayerManager::hooks.setTeamPlayer = nullptr;
}

const std::string& TeamColorsSetter::Pattern(int32_t id) const {
    return Clamped(listPatterns, id);
}

const std::string& TeamColorsSetter::Colors(int32_t id) const {
    return Clamped(listColors, id);
}

void TeamColorsSetter::SetPlayer(int32_t idPattern, int32_t idColor) {
    CorvathUtils::Log("SET PLAYER TEAM KIT " + std::to_string(idPattern) + " COLOR " +
                      std::to_string(idColor));
    SetPlayerPattern(idPattern);
    SetPlayerColor(idColor);
}

void TeamColorsSetter::SetPlayerPattern(int32_t idPattern) {
    teamPlayerMask = Pattern(idPattern);
}

void TeamColorsSetter::SetPlayerColor(int32_t idColor) {
    teamPlayerColors = Colors(idColor);
}

void TeamColorsSetter::SetRival(int32_t idPattern, int32_t idColor) {
    teamRivalMask = Pattern(idPattern);
    teamRivalColors = Colors(idColor);
}
