// The one manager of the pooled match effects: a pool of instances per effect type, made from the
// templates it holds (ordinary, entrance and single effects), and play and stop operations by type. No
// effect is created during play while the pools suffice; a pool grows under load and keeps the extras.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/CorvathPool.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "pitch/FXSettings.h"
#include "pitch/FX_TYPE.h"

class FXManager : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Banks/FXManager";
    // How often a finished effect is looked for, in seconds.
    static constexpr float kCheckInterval = 0.1f;

    // An effect template: its type and how to build it.
    struct FXTemplate {
        FX_TYPE type = FX_TYPE::FX_NONE;
        engine::TemplateBuilder builder;
    };

    std::vector<FXTemplate> effectList;
    std::vector<FXTemplate> entranceList;
    std::vector<FXTemplate> singleList;
    int normalPoolSize = 5;
    int entrancePoolSize = 5;
    int singlePoolSize = 1;
    // One pool per type; built on first need.
    std::optional<std::map<FX_TYPE, CorvathPool::Pool<FXSettings>>> fxDictionary;

    // The manager; on first use it is made from "Banks/FXManager" and kept across scene loads.
    static FXManager* Instance();
    // The manager if one exists, without making one.
    static FXManager* Existing() { return instance_; }
    // Registers "Banks/FXManager" with the game's effects.
    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;

    // Parents the manager under parent (when given), turns it for player 2's view and frees every effect.
    void Setup(engine::GameObject* parent);
    FXSettings* PlayOneShot(FX_TYPE type, engine::Vector3 pos);
    FXSettings* Play(FX_TYPE type, engine::Vector3 pos);
    FXSettings* Play(FX_TYPE type);
    void PlayDuringTime(FX_TYPE type, engine::Vector3 pos, float time);
    void PlayDelayed(FX_TYPE type, engine::Vector3 pos, float time);
    void Stop(FXSettings* fx);
    void StopAtEnd(FXSettings* fx);
    void StopDelayed(FXSettings* fx, float time);
    void StopWithType(FX_TYPE type);

    // Drops an effect destroyed elsewhere from its pool.
    void Forget(FXSettings* fx);
    // The pool of a type, or null.
    [[nodiscard]] CorvathPool::Pool<FXSettings>* PoolOf(FX_TYPE type);

  private:
    void PreparePools();
    void AddPools(const std::vector<FXTemplate>& list, int size);
    FXSettings* Take(FX_TYPE type);
    void Release(FXSettings* fx);
    engine::Routine ReturnWhenStopped(engine::Ref<FXSettings> fx);
    engine::Routine StopAfter(engine::Ref<FXSettings> fx, float time);
    engine::Routine PlayAfter(FX_TYPE type, engine::Vector3 pos, float time);

    static inline FXManager* instance_ = nullptr;
    static const bool resetRegistered_;
};
