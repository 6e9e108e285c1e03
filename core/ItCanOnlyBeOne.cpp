/*
 * The first object to wake records its address in the static id, and a later one that finds the id
 * taken destroys itself.
 */
#include "core/ItCanOnlyBeOne.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"

namespace {
const bool kReset = engine::OnProcessReset([] { ItCanOnlyBeOne::id = 0; });
}  // namespace

void ItCanOnlyBeOne::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (id != 0) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    id = reinterpret_cast<uintptr_t>(gameObject());
}

void ItCanOnlyBeOne::OnDestroy() {
    // A destroyed duplicate passes through here too; the comparison keeps it from clearing the
    // survivor's id.
    if (id == reinterpret_cast<uintptr_t>(gameObject())) id = 0;
}
