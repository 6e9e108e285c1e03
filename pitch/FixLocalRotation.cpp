/*
 * With the parent turned to 30 degrees, each update sets this object to -30, so the two add up to
 * 0; turns further up the hierarchy still show.
 */
#include "pitch/FixLocalRotation.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"

void FixLocalRotation::OnEnable() {
    EventsManager::OnUpdate.Add(this, &FixLocalRotation::DoUpdate);
}

void FixLocalRotation::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &FixLocalRotation::DoUpdate);
}

void FixLocalRotation::DoUpdate() {
    if (const engine::GameObject* parent = gameObject()->parent()) {
        gameObject()->SetLocalRotation(-parent->localRotation());
    }
}
