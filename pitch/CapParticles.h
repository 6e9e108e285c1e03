// The particle effects of one cap: the turn auras (can shoot, can defend, a card can be played on it, a
// character can be summoned on it, the opponent's turn; one at a time), the defence arrow, the shot and
// walk trails, the full-force glow, the summon entrance, and the lasting effects abilities and spells put
// on the cap, kept while at least one request for them is alive.
#pragma once

#include <map>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "pitch/FX_TYPE.h"

class CapController;
class FXSettings;
namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class CapParticles : public engine::Component {
  public:
    // The aura shown now.
    enum class Aura { None, Playable, TurnEnemy, Defensable, Selectable, Sumonable };

    engine::GameObject* fxParent = nullptr;
    engine::ParticleSystem* particlesShoot = nullptr;
    engine::ParticleSystem* particlesWalk = nullptr;
    engine::GameObject* pedestalParticles = nullptr;
    engine::ParticleSystem* particlesPlayable = nullptr;
    engine::ParticleSystem* particlesDefensable = nullptr;
    engine::ParticleSystem* particlesSelectable = nullptr;
    engine::ParticleSystem* particlesSumonable = nullptr;
    engine::ParticleSystem* particlesAttackMax = nullptr;
    engine::ParticleSystem* particlesTurnEnemy = nullptr;
    engine::ParticleSystem* particlesArrowDefense = nullptr;
    // Lasting effects on the cap, one list entry per request.
    std::map<FX_TYPE, std::vector<FXSettings*>> fxActives;

    Aura aura = Aura::None;
    bool defenseArrow = false;
    int shots = 0;
    static constexpr float kFlashPeriod = 1.0f;
    static constexpr float kFlashSpeed = 0.3f;

    // Builds the particle systems the cap's template did not set.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Setup(CapController* cap);
    void Stop();
    void StopAuras();
    virtual void DoPlayable();
    virtual void DoDefensable();
    void DoSelectable();
    void DoSumonable();
    void DoTurnEnemy();
    void DoArrowDefense(float angle);
    void UpdateDefenseArrow();
    void DoDefense();
    void DoShot();
    void DoAttackMax(bool active);
    void DoSummon();
    void ChangePedestalParticlesScale(Structs::CapSize capSize);
    void AddFXActive(FX_TYPE type);
    void RemoveFXActive(FX_TYPE type);

    [[nodiscard]] bool hasFlash() const { return hasFlash_; }

  protected:
    CapController* capController = nullptr;
    void ShowAura(engine::ParticleSystem* particles, Aura which);

  private:
    engine::Routine FlashRoutine();
    void ReleaseAllActives();
    [[nodiscard]] float AuraScale() const;

    bool hasFlash_ = false;
};
