// The kits of the two teams: which pattern and which colour set the local team and the rival wear. The
// characters of each team are drawn with the chosen kit; every change applies to all of them at once.
// There is no kit art: a kit is the name of its pattern and of its colour set, chosen from two lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

class TeamColorsSetter : public engine::Component {
  public:
    // Kit patterns by pattern id and colour sets by colour id (both lists hold at least one entry).
    std::vector<std::string> listPatterns;
    std::vector<std::string> listColors;
    std::string teamPlayerMask;
    std::string teamPlayerColors;
    std::string teamRivalMask;
    std::string teamRivalColors;

    TeamColorsSetter();

    // The registered setter; null when none exists.
    static TeamColorsSetter* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // Each id is clamped to its list.
    void SetPlayer(int32_t idPattern, int32_t idColor);
    void SetPlayerPattern(int32_t idPattern);
    void SetPlayerColor(int32_t idColor);
    void SetRival(int32_t idPattern, int32_t idColor);

  private:
    [[nodiscard]] const std::string& Pattern(int32_t id) const;
    [[nodiscard]] const std::string& Colors(int32_t id) const;

    static inline TeamColorsSetter* instance_ = nullptr;
};
