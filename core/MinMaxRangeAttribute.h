// Marks a tuning value that is a range; the two limits bound its editor control. No effect in the game.
#pragma once

struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
    constexpr MinMaxRangeAttribute(float minLimit_, float maxLimit_)
        : minLimit(minLimit_), maxLimit(maxLimit_) {}
};
