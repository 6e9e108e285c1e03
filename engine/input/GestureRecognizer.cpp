/*
 * Turns queued pointer events into drags, taps and swipes. The Pointer methods only queue; Input
 * later runs the events in order through Handle, which keeps one Finger per pointer id from press
 * to release. The press picks the object that receives the whole gesture, however far the finger
 * then moves. Reports go to that object's listeners first and to the global events after them.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

// Null is accepted because callers pass a dynamic_cast that fails for a listener that is not a
// Component. A destroyed ancestor silences the component as well.
bool Listening(Component* c) {
    if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) return false;
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) {
        if (g->IsDestroyed()) return false;
    }
    return true;
}

bool HasListener(const GameObject* object) {
    for (GestureListener* l : object->GetComponents<GestureListener>()) {
        if (Listening(dynamic_cast<Component*>(l))) return true;
    }
    return false;
}

}  // namespace

GestureSettings GestureSettings::FromGlobal() {
    // Each built-in default serves as the fallback for its key. layerMask has no key here and
    // keeps its default.
    const Settings& s = Settings::Global();
    GestureSettings g;
    g.dragMinDistance = s.GetFloat("gestures.dragMinDistance", g.dragMinDistance);
    g.tapMaxDistance = s.GetFloat("gestures.tapMaxDistance", g.tapMaxDistance);
    g.tapMaxDuration = s.GetFloat("gestures.tapMaxDuration", g.tapMaxDuration);
    g.swipeMinDistance = s.GetFloat("gestures.swipeMinDistance", g.swipeMinDistance);
    g.swipeMaxDuration = s.GetFloat("gestures.swipeMaxDuration", g.swipeMaxDuration);
    return g;
}

GestureRecognizer::GestureRecognizer(GestureSettings settings) : settings_(settings) {}

GestureRecognizer& GestureRecognizer::Get() {
    Engine& engine = Engine::Get();
    if (auto* g = engine.GetSystem<GestureRecognizer>()) return *g;
    return *engine.AddSystem<GestureRecognizer>();
}

void GestureRecognizer::PointerDown(int id, Vector2 position, double time) {
    if (enabled_) queue_.push_back({Kind::Down, id, position, time});
}

void GestureRecognizer::PointerMove(int id, Vector2 position, double time) {
    if (enabled_) queue_.push_back({Kind::Move, id, position, time});
}

void GestureRecognizer::PointerUp(int id, Vector2 position, double time) {
    if (enabled_) queue_.push_back({Kind::Up, id, position, time});
}

void GestureRecognizer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        queue_.clear();
        fingers_.clear();
    }
}

void GestureRecognizer::Input() {
    std::vector<PointerEvent> events;
    // Swapping first lets handlers queue new events without disturbing this loop; those wait for
    // the next Input.
    events.swap(queue_);
    for (const PointerEvent& e : events) {
        if (!enabled_) return;  // a handler switched recognition off
        Handle(e);
    }
}

GameObject* GestureRecognizer::Pick(Vector2 position) const {
    // A widget hides the world behind it, even if the widget has no listener.
    if (uiHitTest) {
        if (GameObject* widget = uiHitTest(position)) return widget;
    }
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Vector3 w = camera->ScreenToWorldPoint(Vector3(position.x, position.y, 0.0f));
    auto hits = PhysicsSystem::Get().defaultScene().OverlapPointAll({w.x, w.y}, settings_.layerMask);
    // Prefer a collider whose object listens to gestures (a cap's touch area over the pitch below it).
    for (Collider2D* c : hits) {
        if (HasListener(c->gameObject())) return c->gameObject();
    }
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

template <class G, class F>
void GestureRecognizer::Deliver(const G& gesture, const Ref<GameObject>& selection, F call) {
    if (GameObject* target = selection.get()) {
        for (GestureListener* l : target->GetComponents<GestureListener>()) {
            // Checked again right before each call, since an earlier handler may have disabled or
            // destroyed this one.
            if (Listening(dynamic_cast<Component*>(l))) call(*l, gesture);
        }
    }
}

void GestureRecognizer::Handle(const PointerEvent& e) {
    if (e.kind == Kind::Down) {
        Finger f;
        f.start = e.position;
        f.last = e.position;
        f.startTime = e.time;
        f.selection = Pick(e.position);
        // A second press with the same id starts over with a fresh Finger.
        fingers_[e.id] = f;
        return;
    }
    auto it = fingers_.find(e.id);
    if (it == fingers_.end()) return;  // a move or release without a press (or from before a switch-off)
    Finger& f = it->second;
    // Held by value because a handler that switches recognition off clears fingers_, which would
    // leave f dangling during delivery.
    Ref<GameObject> selection = f.selection;
    float moved = Vector2::Distance(e.position, f.start);
    // The flag sticks: a finger that strays too far and comes back no longer taps.
    if (moved > settings_.tapMaxDistance) f.tapPossible = false;

    DragGesture drag;
    drag.fingerId = e.id;
    drag.startPosition = f.start;
    drag.position = e.position;
    drag.deltaMove = e.position - f.last;
    drag.elapsedTime = static_cast<float>(e.time - f.startTime);
    drag.selection = selection.get();
    auto dragCall = [](GestureListener& l, const DragGesture& g) { l.OnDrag(g); };

    if (e.kind == Kind::Move) {
        if (!f.dragging) {
            // Returning without touching f.last makes the first report cover the whole way so far.
            // With a threshold of 5, moves to 3 and then 6 pixels from the start give one Started
            // report with a deltaMove of 6 pixels.
            if (moved < settings_.dragMinDistance) return;
            f.dragging = true;
            drag.phase = GesturePhase::Started;
        } else {
            if (e.position == f.last) return;
            drag.phase = GesturePhase::Updated;
        }
        // Must precede the callbacks, after which f may be gone.
        f.last = e.position;
        Deliver(drag, selection, dragCall);
        onDrag.Raise(drag);
        return;
    }

    // Release: end of a drag, then a tap or a swipe.
    Finger done = f;
    // The finger is forgotten before any handler runs; the rest works on the copy.
    fingers_.erase(it);
    if (done.dragging) {
        drag.phase = GesturePhase::Ended;
        Deliver(drag, selection, dragCall);
        onDrag.Raise(drag);
    }
    float duration = static_cast<float>(e.time - done.startTime);
    // A drag rules out a tap even within the tap distance: with the defaults, a move event 7
    // pixels away starts a drag. It does not rule out a swipe, so a quick 60-pixel stroke can
    // report both a drag's end and a swipe.
    if (!done.dragging && done.tapPossible && duration <= settings_.tapMaxDuration) {
        TapGesture tap{e.id, e.position, selection.get()};
        Deliver(tap, selection, [](GestureListener& l, const TapGesture& g) { l.OnTap(g); });
        onTap.Raise(tap);
    } else if (moved >= settings_.swipeMinDistance && duration <= settings_.swipeMaxDuration) {
        SwipeGesture swipe{e.id, done.start, e.position - done.start, duration, selection.get()};
        Deliver(swipe, selection, [](GestureListener& l, const SwipeGesture& g) { l.OnSwipe(g); });
        onSwipe.Raise(swipe);
    }
}

}  // namespace engine
