/*
 * Lets a pool treat a particle system as one reusable object. Build makes an instance and stores
 * its type, builder and parent in it, so Generate can repeat the build from any instance. The
 * stored parent is also how a destroyed instance finds its manager and leaves the pool.
 */
#include "pitch/FXSettings.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "pitch/FXManager.h"

void FXSettings::Awake() {
    if (!particles) particles = GetComponent<engine::ParticleSystem>();
}

void FXSettings::OnDestroy() {
    engine::GameObject* parent = poolParent.get();
    // When the parent is going away too, its pools go with it and there is nothing to leave.
    if (!parent || parent->IsDestroyed()) return;
    if (auto* manager = parent->GetComponent<FXManager>()) manager->Forget(this);
}

void FXSettings::Play() {
    // A system that is already playing is not restarted.
    if (particles && !particles->isPlaying()) particles->Play();
}

void FXSettings::Stop() {
    if (particles) particles->Stop();
}

// Switches emission only; the system itself keeps running, so StartEmission can resume it.
void FXSettings::StopEmission() {
    if (particles) particles->SetEmissionEnabled(false);
}

void FXSettings::StartEmission() {
    if (particles) particles->SetEmissionEnabled(true);
}

bool FXSettings::IsPlaying() const {
    // False without a particle system, so a routine waiting for the end doesn't wait forever.
    return particles && particles->IsAlive();
}

FXSettings* FXSettings::Build(FX_TYPE type, const engine::TemplateBuilder& builder,
                              engine::GameObject* parent) {
    engine::GameObject* object =
        engine::Resources::Build("FX" + std::to_string(static_cast<int>(type)), builder, parent);
    if (!object) return nullptr;
    auto* fx = object->GetComponent<FXSettings>();
    // A builder may already have added the component; a second one would split the effect's state.
    if (!fx) fx = object->AddComponent<FXSettings>();
    if (!fx->particles) fx->particles = object->GetComponent<engine::ParticleSystem>();
    fx->type = type;
    fx->builder = builder;
    fx->poolParent = parent;
    object->SetActive(false);
    return fx;
}

CorvathPool::IPooleableObject* FXSettings::Generate() {
    if (!builder) {
        engine::Log::Error("FXSettings.Generate: the effect has no template to copy");
        return nullptr;
    }
    return Build(type, builder, poolParent.get());
}

void FXSettings::DestroyObject() {
    engine::GameObject::Destroy(gameObject());
}
