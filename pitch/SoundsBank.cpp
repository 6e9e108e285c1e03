/*
 * Keeps the waking bank's object across scene loads and registers it, replacing an earlier bank
 * without destroying it.
 */
#include "pitch/SoundsBank.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"

namespace {
engine::Ref<SoundsBank> registered;
const bool kReset = engine::OnProcessReset([] { registered = nullptr; });
}  // namespace

SoundsBank* SoundsBank::Instance() {
    return registered.get();
}

void SoundsBank::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    registered = this;
}
