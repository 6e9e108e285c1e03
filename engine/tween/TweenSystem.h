// Runs every tween once a frame on the Update stage: on game time (scaled, stops in a pause) or, for
// tweens set to independent update, on real time. Add it to the engine once; Tweens and the DO...
// shortcuts find it through the running engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem : public EngineSystem {
  public:
    TweenSystem() = default;
    ~TweenSystem() override;

    void Update(float dt) override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Each returns how many tweens it acted on.
    int KillById(const std::string& id, bool complete);
    int KillByTarget(const void* target, bool complete);
    int KillAll(bool complete);
    int CompleteById(const std::string& id, bool withCallbacks);
    [[nodiscard]] bool IsTweening(const void* target) const;
    [[nodiscard]] int TotalPlayingTweens() const;

    // The system of the running engine, or null.
    static TweenSystem* Current();

  private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void Prune();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
