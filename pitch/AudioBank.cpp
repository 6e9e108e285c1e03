/*
 * Keeps the first bank that wakes as the one instance() returns; a later one destroys its own
 * object and leaves the registration as it was.
 */
#include "pitch/AudioBank.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"

namespace {
engine::Ref<AudioBank> registered;
const bool kReset = engine::OnProcessReset([] { registered = nullptr; });
}  // namespace

AudioBank* AudioBank::instance() {
    return registered.get();
}

void AudioBank::Awake() {
    if (registered && registered.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    registered = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}
