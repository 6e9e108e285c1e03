// The formations the player owns, kept inside the profile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Json.h"

struct AlignmentPlayer {
    int32_t id = -1;  // row id on the web service; -1 for the starting formations
    int32_t idAlignment = 0;
};
KV_JSON_FIELDS(AlignmentPlayer, id, idAlignment)

class AlignmentsManager {
  public:
    std::vector<AlignmentPlayer> listAlignments;

    void AddAlignment(int32_t id, int32_t idAlign) { listAlignments.push_back(AlignmentPlayer{id, idAlign}); }
    [[nodiscard]] bool HasAlignment(int32_t idAlignment) const {
        return std::any_of(listAlignments.begin(), listAlignments.end(),
                           [&](const AlignmentPlayer& a) { return a.idAlignment == idAlignment; });
    }
};
KV_JSON_FIELDS(AlignmentsManager, listAlignments)
