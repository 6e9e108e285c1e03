// The hub of one cap of a side: the references to every part of the cap, its set-up at match start, the
// turn auras and card highlights, the one shot entry through which every shot passes (finger, bot and
// opponent's message alike) with its wind-up counted in fixed physics steps, summoning characters onto
// the cap and the rule for a cap whose stamina is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CapDirection;
class CapEffects;
class CapEvents;
class CapModifiers;
class CapParticles;
class CapPhysics;
class CapSimulationCollider;
class CapStamina;
class CapUI;
class CharacterFixRotation;
class ElementsCap;
class PedestalBase;
class PlayerController;

class CapController : public engine::Component {
  public:
    ElementsCap* elements = nullptr;
    engine::Ref<PlayerController> playerController;
    CharacterFixRotation* characterFixRotation = nullptr;
    CapPhysics* capPhysics = nullptr;
    CapDirection* capDirection = nullptr;
    CapStamina* capStamina = nullptr;
    CapUI* capUI = nullptr;
    CapParticles* capParticles = nullptr;
    CapModifiers* capModifiers = nullptr;
    // The cap's view of capModifiers.
    CapEffects* capEffects = nullptr;
    CapEvents* capEvents = nullptr;
    // The cap's twin on the bot's hidden pitch, once that is built.
    engine::Ref<CapSimulationCollider> capSimulationCollider;
    PedestalBase* pedestal = nullptr;
    // The cap's own levelled copy of its character record.
    GameInfoManager::CardCharacterStats characterStats;
    CardPlayer cardPlayer;
    int32_t idElement = 0;
    std::vector<Structs::CapExtraForce> listExtraForce;
    bool isSummoning = false;
    bool abilityForceShot = false;
    float sortvalue = 0.0f;
    // The shot vector during the wind-up, before force scaling; OnShot listeners may rewrite it.
    engine::Vector2 shotDirection;

    // Seconds after a summon until the cap may be aimed again.
    static constexpr float kSummonTime = 1.3f;
    // Turns of the Exhausted state of a generic cap without stamina.
    static constexpr int32_t kExhaustedTurns = 2000;
    static constexpr float kMaxShotForce = 175.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Setup(int32_t id, int32_t currentActions, PlayerController* side);
    void BeginTurn();
    void CardSelected(const GameInfoManager::CardStats* cardStat, bool selected);
    virtual void ShotWithDrag(engine::Vector2 shotDirection);
    virtual void DoShot(engine::Vector2 shotDirection);
    // Puts character idCharacter at level onto the cap. An unknown id or template is logged and changes
    // nothing.
    void SummonCharacter(int32_t idCharacter, int32_t level);
    void OffIsSummoning() { isSummoning = false; }
    void CheckNoStamina();
    void ResetCap();
    // Sends the cap back to a position after a goal: the aim input's setup, the body's tweened move back
    // and the model's animator reset.
    void Restart(engine::Vector2 position);
    void ResetClose();

    // The model is not Stunned.
    [[nodiscard]] bool CanShoot() const;
    [[nodiscard]] bool HasAlteredState(Structs::AlteredStates state) const;
    static float GetRadiusCap(Structs::CapSize capSize);
    // Size factor of the gameplay record for the cap's body size.
    static float SizeFactor(Structs::CapSize capSize);

  protected:
    engine::Routine ShotAfterDelay(engine::Vector2 v);
    void PostShootSound();
    [[nodiscard]] bool LocalSideInTurn() const;
    // Steps 3 to 5 of a shot: OnShot (which may rewrite the vector), OnShootCap, the aim input's shot start.
    engine::Vector2 RaiseShotStart(engine::Vector2 v);
};
