// The character model standing on a cap: the generic character (id 0) or a character card's. It wears the
// kit colour of its side, binds its altered states and abilities to the cap, arrives (at once, or 0.7 s
// after a summon, growing in 0.3 s), plays an idle variation every 10 to 30 s, flashes when the cap is hit
// and is drawn grey while the cap is Exhausted. The model is a sprite; its "materials" are tints.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/MaterialPropertyBlock.h"

class AbilityController;
class CapController;
class CharacterAlteredStates;
class CharacterAnimator;
namespace engine {
class SpriteRenderer;
}

class CharacterBase : public engine::Component {
  public:
    // Seconds from a summon to the arrival, and the arrival's growth.
    static constexpr float kComeinDelay = 0.7f;
    static constexpr float kGrowTime = 0.3f;
    // The first idle variation after an arrival: after a summon, and for the model placed at match start.
    static constexpr float kFirstIdleSummonMin = 5.0f;
    static constexpr float kFirstIdleSummonMax = 20.0f;
    static constexpr float kIdleMin = 10.0f;
    static constexpr float kIdleMax = 30.0f;

    int32_t idCharacter = 0;
    CharacterAlteredStates* characterAlteredState = nullptr;
    AbilityController* abilityController = nullptr;
    CharacterAnimator* characterAnimator = nullptr;
    // The body, and the hair (flashed only on the generic character).
    engine::SpriteRenderer* renderElement = nullptr;
    engine::SpriteRenderer* hair = nullptr;
    // The kit of the local side and of the opponent's side.
    engine::Color materialP1 = engine::Color::white();
    engine::Color materialP2 = engine::Color::white();

    // Finds the parts of the model on its object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Stores the values, dresses the body in the side's kit, binds states and abilities to the cap, sets
    // the scale to 0 and comes in at once or, with the summon effect, 0.7 s later.
    void Setup(int32_t idCharacter, bool mine, CapController* capController, bool withFX);
    // Grows to full size in 0.3 s (with the summon's particles and start sound after a summon), starts the
    // idle chain, fits the pedestal to the cap size and raises the cap's OnSummon.
    void DoComein();
    // Waits delay seconds, plays idle variation 2 or 3 unless the cap is Stunned, Confused or Exhausted,
    // and goes on with a new delay of 10 to 30 s.
    engine::Routine ChangeIdle(float delay);
    // A hit flashes the body, and on the generic character the hair; other uses do nothing.
    void DoFlash(Structs::StaminaUseType useType, float speed);
    // "_FlashColor" from black to grey over speed seconds and back, ending black.
    engine::Routine FlashAction(engine::SpriteRenderer* renderer, float speed);
    // The grey look follows the cap's Exhausted state.
    void CheckStatesVFX();
    // Sets "_Gray" to 1 at the end of every frame until stopped.
    engine::Routine doExhaustedVFX();
    // Clears the model's abilities.
    void Reset();

    [[nodiscard]] bool canUseSuperShoot() const { return idCharacter > 0; }
    [[nodiscard]] bool mine() const { return mine_; }
    [[nodiscard]] bool isExhausted() const { return isExhausted_; }

    // The grey of a hit flash.
    static constexpr engine::Color kFlashGrey{0.5f, 0.5f, 0.5f, 1.0f};

  private:
    void StopGrey();

    engine::Ref<CapController> capController_;
    bool mine_ = false;
    bool withFX_ = false;
    bool isExhausted_ = false;
    engine::MaterialPropertyBlock mPropBlock;
    engine::RoutineHandle greyRoutine_;
};
