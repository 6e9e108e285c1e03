#include "core/UpdateManager.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"

UpdateManager::UpdateManager() {
    EnableTicks(engine::kTickUpdate | engine::kTickFixedUpdate | engine::kTickLateUpdate);
}

void UpdateManager::Awake() {
    // The directors' object carries a copy of this relay in some scenes; only one may tick the hub.
    if (gameObject()->name() == "Directors") {
        relays_ = false;
        engine::GameObject::Destroy(this);
    }
}

// A copy on an object that is being removed (the second persistent object) must not tick the hub twice.
bool UpdateManager::Relays() const {
    return relays_ && !IsDestroyed() && !gameObject()->IsDestroyed();
}

void UpdateManager::Update() {
    if (Relays()) EventsManager::CastUpdate();
}

void UpdateManager::FixedUpdate() {
    if (Relays()) EventsManager::CastFixedUpdate();
}

void UpdateManager::LateUpdate() {
    if (Relays()) EventsManager::CastLateUpdate();
}
