// An aura around the owner: a second after it acts, every cap inside its trigger circle that passes the
// side and character filters is Sacred (harmful effects and hits pass it by) for as long as it stays
// inside; a cap leaving keeps Sacred while another aura of the same ability still holds it. The aura ends
// with the owner's character. The circle lies on the owner's body, so the owner itself is not inside.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class CircleCollider2D;
}

class AbilitySacredArea : public AbilityBase, public engine::CollisionListener {
  public:
    static constexpr int32_t kSacredTurns = 100000;
    static constexpr float kAuraDelay = 1.0f;

    std::vector<engine::Ref<CapController>> listCapsAffected;
    engine::Ref<FXSettings> sacredArea;
    // The trigger circle on the ability's object, disabled until the aura starts.
    engine::CircleCollider2D* circleCollider = nullptr;
    bool isInitingFX = true;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void ApplyEffect(CapController* element) override;
    void RemoveEffect(CapController* element) override;
    void FinishAbility() override;
    // The owner's character is replaced: every cap held loses this aura.
    void RemoveAbility();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    [[nodiscard]] bool Holds(const CapController* cap) const;
};
