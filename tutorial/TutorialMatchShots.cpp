/*
 * Turns a shot that falls into a scoring range to that range's exact angle, and lists where a
 * side's caps stand. SnapShot works from fixed tables of angle ranges and CapPositions from the
 * side's cap list; both return new values and change nothing they are given.
 */
#include "tutorial/TutorialMatchShots.h"

#include <cmath>

#include "engine/GameObject.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"

namespace tutorial_match {

namespace {

struct Range {
    float low, high, to;
};

// Angles are measured from the shot to +x, clockwise positive: a shot straight up is -90.
constexpr Range kFirst[] = {{-70.1f, -60.1f, -70.1f}, {-85.3f, -75.3f, -75.3f}};
constexpr Range kSecond[] = {{-103.5f, -98.0f, -103.5f}, {-113.0f, -108.0f, -108.0f}};

}  // namespace

engine::Vector2 SnapShot(engine::Vector2 shotDirection, ShotWindow window) {
    const float m = shotDirection.magnitude();
    if (m <= 0.0f) return shotDirection;
    const float a = -std::atan2(shotDirection.y, shotDirection.x) * 180.0f / static_cast<float>(M_PI);
    // Both tables must keep the same length, or one reference could not bind to either. In First,
    // a shot at -65 leaves at -70.1.
    const auto& ranges = window == ShotWindow::First ? kFirst : kSecond;
    for (const Range& r : ranges) {
        if (a > r.low && a < r.high) {
            const float rad = r.to * static_cast<float>(M_PI) / 180.0f;
            return {m * std::cos(rad), -m * std::sin(rad)};
        }
    }
    return shotDirection;
}

std::vector<engine::Vector3> CapPositions(const PlayerController* side) {
    std::vector<engine::Vector3> positions;
    if (!side) return positions;
    for (const auto& cap : side->listCaps) {
        // A null entry still takes its slot, so indexes match listCaps.
        positions.push_back(cap ? cap->gameObject()->position() : engine::Vector3());
    }
    return positions;
}

}  // namespace tutorial_match
