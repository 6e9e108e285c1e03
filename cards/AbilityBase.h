// The base of every ability a character carries on its cap. An ability answers the triggers in its list
// (events of its owner cap and of the match), picks its target caps from the event's cap by its targeting
// rule and its side, character and effect filters, and acts on each (DoAction). The members override
// DoAction and, where their effect lasts on other caps, ApplyEffect and RemoveEffect (called by those
// caps' modifier lists when they get a new character) and FinishAbility (when the ability ends).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

enum class FX_TYPE : int32_t;
class CapController;
class CharacterAlteredStates;
class CharacterAnimator;
class CharacterBase;
class FXSettings;
namespace engine {
class GameObject;
}

class AbilityBase : public engine::Component {
  public:
    // Physics layers of the two sides' caps, which the area rules scan.
    static constexpr int kLayerCaps1 = 9;
    static constexpr int kLayerCaps2 = 18;
    // The character ids of the three chickens a transformation leaves on a cap.
    static constexpr int32_t kChickens[3] = {21, 26, 27};

    int32_t idAbility = 0;
    // The triggers the ability answers: those preset on its template, plus one appended by each Setup.
    std::vector<Structs::AbilityTrigger> listTriggers;
    Structs::AbilityTarget target = Structs::AbilityTarget::Myself;
    Structs::Affect affect = Structs::Affect::Friends;
    Structs::AffectCharacter affectChar = Structs::AffectCharacter::OnlyGeneral;
    Structs::EffectType effectType = Structs::EffectType::None;
    float amount = 0.0f;
    float radius = 0.0f;
    int32_t abilityLevel = 0;
    // Times DoAction has run since the last Setup.
    int32_t amountActions = 0;

    // Wires the handlers of the owner's cap events and the match events; members add their own after
    // calling the base.
    virtual void SubscribeEvents();
    // Removes exactly what SubscribeEvents added.
    virtual void UnsubscribeEvents();
    // The effect on one target cap. The base only counts it.
    virtual void DoAction(CapController* cap);
    // Takes the values of the progression step, appends its trigger and subscribes (again, when the same
    // ability is set up a second time).
    virtual void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression);
    // Undoes what lasts when the ability ends.
    virtual void FinishAbility() {}
    // Puts the lasting effect on a cap again (the cap got a new character), and takes it off.
    virtual void ApplyEffect(CapController* /*element*/) {}
    virtual void RemoveEffect(CapController* /*element*/) {}

    // The handlers of the triggers: each acts, through CheckTarget, when its trigger is in the list.
    void OnSummon();
    void OnDead();
    void OnHitPlayer(CapController* cap);
    void OnHitPlayerDefense(CapController* cap);
    void OnHitBall();
    void OnHitBallDefense();
    void OnBallHitPlayer(CapController* cap);
    void OnReceiveHit(CapController* cap);
    void OnChangeActions();
    void OnMeGoal();
    void OnTeamGoal();
    void OnTeamReceiveGoal();
    void OnTrajectory(CapController* cap);
    void OnBeginTurn();
    void OnEndTurn();
    void OnHitOtherPlayer(CapController* cap);
    void OnAllCapsStopped();
    void OnShootCap(CapController* cap);
    void OnPlayerCollision(CapController* cap);

    // Applies the targeting rule from the centre cap and acts on every cap it selects.
    void CheckTarget(CapController* targetCap);
    // The side filter between two caps; the character filter of a cap; the side filter plus, for a harmful
    // effect, that the cap is not Sacred.
    [[nodiscard]] bool CheckAffect(const CapController* cap1, const CapController* cap2) const;
    [[nodiscard]] bool CheckAffectCharacter(const CapController* cap2) const;
    [[nodiscard]] bool CheckEffectType(const CapController* cap1, const CapController* cap2) const;
    // Makes up the actions the match state counts and this device missed: DoAction on the owner as many
    // times as newAmountActions exceeds amountActions, whatever disableForSync says.
    void ForceActionAmount(int32_t newAmountActions);

    // Ends the ability for good: FinishAbility, then no handler acts any more. The controller calls it
    // before destroying the ability's object.
    void EndAbility();
    [[nodiscard]] bool IsFinished() const { return finished_; }
    [[nodiscard]] CapController* Owner() const;
    [[nodiscard]] bool DisabledForSync() const { return disableForSync; }

    void OnDestroy() override;

    // The character on a cap and its parts (null when the cap holds none), and its character id (0 for
    // none).
    static CharacterBase* CharacterOf(const CapController* cap);
    static CharacterAlteredStates* StatesOf(const CapController* cap);
    static CharacterAnimator* AnimatorOf(const CapController* cap);
    static int32_t CharacterId(const CapController* cap);
    // A received state snapshot is being applied.
    static bool IsSyncing();
    // The cap's side has the turn now.
    static bool SideHasTurn(const CapController* cap);
    // The local player has the turn now.
    static bool LocalHasTurn();

  protected:
    // When true, targeting never calls DoAction. Set by the members that must not act on their creation
    // while a snapshot is applied; the owner's entrance that completes that creation clears it again.
    bool disableForSync = false;
    engine::Ref<CapController> capController;

    [[nodiscard]] bool HasTrigger(Structs::AbilityTrigger trigger) const;
    // Calls DoAction unless disabled.
    void ActOn(CapController* cap);
    // The caps of the owner's side and of the other side, as copies of the sides' lists.
    [[nodiscard]] std::vector<CapController*> OwnSideCaps() const;
    [[nodiscard]] std::vector<CapController*> OtherSideCaps() const;
    // The owner's ability-effect stat now (0 without an owner).
    [[nodiscard]] float EffectValue() const;
    // `amount` rounded to the nearest whole number, a half to the even one.
    [[nodiscard]] int32_t RoundedAmount() const;
    // Runs fn after `seconds` of game time, unless the ability has ended meanwhile.
    engine::RoutineHandle After(float seconds, std::function<void()> fn);

    // Pooled effects (null when the effects manager has none of that type).
    static engine::Vector3 PositionOf(const CapController* cap);
    static FXSettings* PlayOneShot(FX_TYPE type, engine::Vector3 position);
    static FXSettings* Play(FX_TYPE type, engine::Vector3 position);
    // A one-shot effect at the cap, scaled by `scale` in all axes and carried along by the cap.
    static FXSettings* PlayOneShotOn(FX_TYPE type, CapController* cap, float scale = 1.0f);
    // Parents an effect under an object, keeping where it stands.
    static void Attach(FXSettings* fx, engine::GameObject* parent);
    static void Scale(FXSettings* fx, float scale);
    // Puts a held effect back under the effects manager, stops it at once and forgets it.
    static void StopHeld(engine::Ref<FXSettings>& fx);
    // The same, stopping it `seconds` later.
    static void StopHeldDelayed(engine::Ref<FXSettings>& fx, float seconds);
    // The same, letting its particles finish first.
    static void StopHeldAtEnd(engine::Ref<FXSettings>& fx);

  private:
    engine::Routine AfterRoutine(float seconds, std::function<void()> fn);

    bool finished_ = false;
    // Sets of handlers wired by SubscribeEvents and not yet removed.
    int32_t subscriptions_ = 0;
};
