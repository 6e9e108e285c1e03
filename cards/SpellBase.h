// A spell played in the match: one object at the drop point made from the spell bank's template. It
// acts on caps directly for some ends of turn, as a zone on the caps inside it, or once on each target
// cap; it counts down at every end of turn of either player and ends when the count reaches 0, when the
// match ends or when the match snapshot ends it. Spells of one spell type do not add up on a cap: the
// cap's modifier list lets only the newest act (CapModifiers). The same set-up runs on both devices;
// on the opponent's the side the spell acts on is swapped, so `affect` is always seen from the local
// player.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CapController;
class FXSettings;
enum class FX_TYPE : int32_t;
namespace engine {
class CircleCollider2D;
class ParticleSystem;
}  // namespace engine

class SpellBase : public engine::Component {
  public:
    // Seconds from the cast to an instant spell's action on each cap, and from the actions to its end.
    static constexpr float kInstantDelay = 0.5f;
    static constexpr float kInstantEnd = 3.0f;
    // Seconds from a spell's end to the removal of its object.
    static constexpr float kDestroyDelay = 2.0f;

    // Set on the template.
    FX_TYPE fxAreaType{};  // FX_NONE
    FX_TYPE fxUniqueType{};
    engine::CircleCollider2D* colliderCircle = nullptr;
    float moveZDepth = 0.0f;

    // The spell's own levelled copy of its row.
    GameInfoManager::CardSpellStats stats;
    // The spell's card with amount 0: the card bar asks it which card's spell is on the pitch.
    CardPlayer cardPlayer;
    engine::Ref<FXSettings> fxAreaParticle;
    std::vector<engine::Ref<FXSettings>> listFXUniqueParticle;
    // Ends of turn left.
    int32_t durationTurns = 0;
    std::vector<engine::Ref<CapController>> listCapsAffected;
    engine::Ref<engine::ParticleSystem> particlesPlayer;
    engine::Ref<engine::ParticleSystem> particlesRival;
    // Cast by the local player.
    bool itsMine = false;
    // The card level the spell was cast at.
    int32_t level = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The countdown; every end of turn.
    virtual void EndTurn();
    // Ends the spell (once); subclasses call the base first.
    virtual void FinishSpell();
    virtual void ActiveEffect(CapController* /*cap*/) {}
    virtual void DeactiveEffect(CapController* /*cap*/) {}
    virtual void InstantAction(CapController* /*cap*/) {}
    // ActiveEffect when the side test holds.
    virtual void ApplyEffect(CapController* cap);
    // DeactiveEffect when the side test holds.
    virtual void RemoveEffect(CapController* cap);
    // The cap's stats were loaded afresh (a summon); the modifier list then applies its spells again.
    virtual void StatsReloaded(CapController* /*cap*/) {}
    // The set-up at a point with the target caps; false when the spell ended at once (no target).
    virtual bool Setup(int32_t idCard, engine::Vector2 position, bool mine,
                       const std::vector<CapController*>& caps, int32_t castLevel);
    // False only for a harmful spell and a cap whose character is Sacred.
    [[nodiscard]] virtual bool CheckPlayer(const CapController* cap) const;

    // The cap is on a side the spell acts on (seen from the local player).
    [[nodiscard]] bool CheckAffect(const CapController* cap) const;
    // The cap carries a character, none, or either, as the spell asks.
    [[nodiscard]] bool CheckAffectCharacter(const CapController* cap) const;

    [[nodiscard]] int32_t TurnsLeft() const { return durationTurns; }
    [[nodiscard]] int32_t Level() const { return level; }
    // Sets the turns left; true when that changed them.
    bool ForceUpdateDuration(int32_t turnsLeft);
    void ForceFinish() { FinishSpell(); }
    [[nodiscard]] bool IsFinished() const { return finished_; }

    // The character a cap carries (its record's card id; 0 for none).
    [[nodiscard]] static int32_t CharacterOf(const CapController* cap);

  protected:
    // First step of the spell's own work: false (and the spell ended) when it has nothing to act on.
    virtual bool Init();
    virtual void PostSetupOK() {}
    // One cap's instant action after timeDelay seconds; the spell ends once every cap's has run.
    engine::Routine InstantActionDelay(float timeDelay, engine::Ref<CapController> cap);
    // The caps of a side seen from the local player: mine or the opponent's.
    [[nodiscard]] static std::vector<CapController*> TeamCaps(bool mine);
    static FXSettings* PlayOn(FX_TYPE type, CapController* cap, float scale);

  private:
    void OnEndMatch();
    engine::Routine DestroyLater();
    bool finished_ = false;
    bool endMatchSubscribed_ = false;
    int32_t pendingInstants_ = 0;
};
