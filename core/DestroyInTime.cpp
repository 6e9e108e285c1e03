/*
 * Waits timeToDestroy seconds in a routine begun by Start, then destroys the owning object.
 */
#include "core/DestroyInTime.h"

#include "engine/GameObject.h"

void DestroyInTime::Start() {
    StartRoutine(DestroyLater());
}

engine::Routine DestroyInTime::DestroyLater() {
    co_await engine::WaitForSeconds(timeToDestroy);
    engine::GameObject::Destroy(gameObject());
}
