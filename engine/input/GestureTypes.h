// Gesture reports and the component interface that receives them. Positions are screen pixels
// (origin bottom-left, y up); `selection` is the object under the finger when the gesture began.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

enum class GesturePhase { None = 0, Started = 1, Updated = 2, Ended = 3 };

struct DragGesture {
    GesturePhase phase = GesturePhase::None;
    int fingerId = 0;
    Vector2 startPosition;
    Vector2 position;
    Vector2 deltaMove;  // since the previous report of this drag
    float elapsedTime = 0.0f;
    GameObject* selection = nullptr;
};

struct TapGesture {
    int fingerId = 0;
    Vector2 position;
    GameObject* selection = nullptr;
};

struct SwipeGesture {
    int fingerId = 0;
    Vector2 startPosition;
    Vector2 move;  // from where the finger went down to where it came up
    float duration = 0.0f;
    GameObject* selection = nullptr;
};

// Inherited by components beside engine::Component; called for gestures that began on their object.
class GestureListener {
  public:
    virtual ~GestureListener() = default;
    virtual void OnDrag(const DragGesture& /*gesture*/) {}
    virtual void OnTap(const TapGesture& /*gesture*/) {}
    virtual void OnSwipe(const SwipeGesture& /*gesture*/) {}
};

// Recognition thresholds, in pixels and seconds. Defaults come from the settings keys
// "gestures.dragMinDistance", "gestures.tapMaxDistance", "gestures.tapMaxDuration",
// "gestures.swipeMinDistance", "gestures.swipeMaxDuration" when they are set.
struct GestureSettings {
    float dragMinDistance = 5.0f;      // movement before a drag starts
    float tapMaxDistance = 10.0f;      // a tap never moved farther than this
    float tapMaxDuration = 0.3f;       // and was released within this time
    float swipeMinDistance = 40.0f;    // a swipe moved at least this far
    float swipeMaxDuration = 0.5f;     // within this time
    uint32_t layerMask = 0xFFFFFFFFu;  // world colliders that can be touched

    static GestureSettings FromGlobal();
};

}  // namespace engine
