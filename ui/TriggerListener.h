// Relays what enters and leaves the trigger area of its object as two events, so code on other objects
// can follow the area without a component of its own there. With no subscriber a notice is dropped.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Collider2D;
}

class TriggerListener : public engine::Component, public engine::CollisionListener {
  public:
    using ActionEventTrigger = engine::Event<engine::Collider2D*>;

    template <class T>
    void AddOnCollisionIn(T* target, void (T::*method)(engine::Collider2D*)) {
        OnCollisionIn.Add(target, method);
    }
    template <class T>
    void RemoveOnCollisionIn(T* target, void (T::*method)(engine::Collider2D*)) {
        OnCollisionIn.Remove(target, method);
    }
    template <class T>
    void AddOnCollisionOut(T* target, void (T::*method)(engine::Collider2D*)) {
        OnCollisionOut.Add(target, method);
    }
    template <class T>
    void RemoveOnCollisionOut(T* target, void (T::*method)(engine::Collider2D*)) {
        OnCollisionOut.Remove(target, method);
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    ActionEventTrigger OnCollisionIn;
    ActionEventTrigger OnCollisionOut;
};
