// A shield that gives caps one free shot: a target without a shield that is not Exhausted gets the extra
// shot of its stamina, shown on its stamina bars and on the cap. The shield goes when the cap spends the
// free shot or gets a new character, and all of them when the owner's character is replaced; the owner
// glows while any shield it gave lasts. The match state carries the shielded caps.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"

namespace engine {
class ParticleSystem;
}

class AbilityExtraShot : public AbilityBase {
  public:
    static constexpr float kAreaDisplayDelay = 1.0f;
    // How far right of a stamina bar its shield effects sit (left on player 2's device).
    static constexpr float kBarOffset = 0.41f;
    static constexpr float kShieldOffset = 0.8f;
    static constexpr const char* kLeftShine = "ShieldLShine";
    static constexpr const char* kRightShine = "ShieldRShine";

    // Parallel lists: entry i of each belongs to the cap at entry i of listCapsAffected.
    std::vector<engine::Ref<CapController>> listCapsAffected;
    std::vector<std::vector<engine::Ref<FXSettings>>> listGUIFxs;
    std::vector<engine::Ref<FXSettings>> listCharFxs;
    std::vector<engine::Ref<engine::ParticleSystem>> shieldLShines;
    std::vector<engine::Ref<engine::ParticleSystem>> shieldRShines;
    engine::Ref<FXSettings> ownFX;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
    // The stamina display reports whether the aimed shot would spend the free shot.
    void ActivateShine(CapController* cap, bool condition);
    // The cap spent its free shot or is getting a new character.
    void RemoveExtraShot(CapController* cap);
    // The owner's character is replaced.
    void RemoveExtraShots();
    // A shield the match state lists and this device lacks.
    void AddCapExtraShot(CapController* cap) { DoAction(cap); }
    [[nodiscard]] const std::vector<engine::Ref<CapController>>& ListCapsAffected() const {
        return listCapsAffected;
    }

  private:
    [[nodiscard]] int IndexOf(const CapController* cap) const;
};
