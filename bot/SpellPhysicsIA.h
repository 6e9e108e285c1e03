// The mirror of a zone spell: a trigger circle on the hidden pitch where the real zone lies. Each
// simulated shot starts from the real zone's state: a twin whose real cap is inside the real zone already
// carries the zone's effect through the twins' reset, so only a twin entering it during the shot gets the
// effect, and a twin leaving it loses the effect it carries.
#pragma once

#include <vector>

#include "bot/SpellBaseIA.h"
#include "engine/physics/CollisionListener.h"

class SpellPhysicsIA : public SpellBaseIA, public engine::CollisionListener {
  public:
    void OnDestroy() override;
    void Prepare() override;
    [[nodiscard]] bool CheckPlayer(const CapController* /*cap*/) const override { return true; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // A twin entering or leaving the zone (what the trigger reports).
    void TwinEntered(CapSimulationCollider* twin);
    void TwinLeft(CapSimulationCollider* twin);

  protected:
    // The effect on a twin; value is what ValueFor gave for its real cap.
    virtual void ActiveEffect(CapSimulationCollider* /*twin*/, float /*value*/) {}
    virtual void DeactiveEffect(CapSimulationCollider* /*twin*/, float /*value*/) {}
    // What the effect on the real cap amounts to (main thread).
    [[nodiscard]] virtual float ValueFor(const CapController* /*cap*/) const { return 0.0f; }

  private:
    struct TwinState {
        // The real cap passes the spell's side and character tests.
        bool affected = false;
        // The real cap is inside the real zone / the real zone acts on it (so the twin carries it).
        bool insideAtStart = false;
        bool actingAtStart = false;
        bool inside = false;
        bool acting = false;
        float value = 0.0f;
    };
    void OnReset();
    TwinState* StateOf(CapSimulationCollider* twin);
    void Subscribe(bool on);

    std::vector<TwinState> twins_;
    std::vector<engine::Ref<CapSimulationCollider>> subscribed_;
};

// A zone that changes how far caps slide: a twin inside gets factor × amount × its character's base drag
// added to its drag (mud raises it, ice lowers it).
class SpellDragIA : public SpellPhysicsIA {
  public:
    float factor = 1.0f;

  protected:
    void ActiveEffect(CapSimulationCollider* twin, float value) override;
    void DeactiveEffect(CapSimulationCollider* twin, float value) override;
    [[nodiscard]] float ValueFor(const CapController* cap) const override;
};
