// The touch-gesture recognizer: fed with pointer events (the window's mouse, tests), it reports
// drags with their phases, taps and swipes. Each gesture goes to the GestureListener components of
// the object under the finger when it began (a UI widget found by the UI hit-test hook first, else
// a world collider under the main camera) and to the global events. Events are queued and
// recognised in the frame's input stage. While switched off, events are dropped and a gesture in
// progress is forgotten without further reports.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/input/GestureTypes.h"

namespace engine {

class GameObject;

class GestureRecognizer : public EngineSystem {
  public:
    explicit GestureRecognizer(GestureSettings settings = GestureSettings::FromGlobal());

    // The running engine's recognizer; one is added when the engine has none yet.
    static GestureRecognizer& Get();

    // Pointer input: screen pixels and the time in seconds (any clock that only moves forward).
    void PointerDown(int id, Vector2 position, double time);
    void PointerMove(int id, Vector2 position, double time);
    void PointerUp(int id, Vector2 position, double time);

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] const GestureSettings& settings() const { return settings_; }
    void SetSettings(const GestureSettings& settings) { settings_ = settings; }

    // The UI module's hit test: the widget object at a screen position, or null.
    std::function<GameObject*(Vector2)> uiHitTest;

    // For game code that listens to every gesture.
    Event<const DragGesture&> onDrag;
    Event<const TapGesture&> onTap;
    Event<const SwipeGesture&> onSwipe;

    void Input() override;

  private:
    enum class Kind { Down, Move, Up };
    struct PointerEvent {
        Kind kind;
        int id;
        Vector2 position;
        double time;
    };
    struct Finger {
        Vector2 start;
        Vector2 last;
        double startTime = 0.0;
        bool dragging = false;
        bool tapPossible = true;
        Ref<GameObject> selection;
    };

    void Handle(const PointerEvent& e);
    GameObject* Pick(Vector2 position) const;
    template <class G, class F>
    void Deliver(const G& gesture, const Ref<GameObject>& selection, F call);

    GestureSettings settings_;
    bool enabled_ = true;
    std::vector<PointerEvent> queue_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
