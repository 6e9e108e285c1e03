// One pooled effect instance: its type and its particle system. New instances of the same effect are
// built from the builder of the effect's template, under the effects manager.
#pragma once

#include "core/IPooleableObject.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "pitch/FX_TYPE.h"

namespace engine {
class ParticleSystem;
}

class FXSettings : public engine::Component, public CorvathPool::IPooleableObject {
  public:
    FX_TYPE type = FX_TYPE::FX_NONE;
    engine::ParticleSystem* particles = nullptr;
    // Builds the effect's object (set by the manager on the copies it makes).
    engine::TemplateBuilder builder;
    // Where new copies are made.
    engine::Ref<engine::GameObject> poolParent;

    void Awake() override;
    // An effect destroyed with another object (a cap) leaves its pool.
    void OnDestroy() override;

    void Play();
    void Stop();
    void StopEmission();
    void StartEmission();
    // Playing, or its particles still alive.
    [[nodiscard]] bool IsPlaying() const;

    CorvathPool::IPooleableObject* Generate() override;
    void DestroyObject() override;

    // Builds an instance of an effect template under parent, inactive.
    static FXSettings* Build(FX_TYPE type, const engine::TemplateBuilder& builder,
                             engine::GameObject* parent);
};
