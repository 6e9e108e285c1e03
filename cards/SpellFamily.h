// The spells of the game: three zones that change how far caps slide, stamina spells (instant, zone or
// whole team, with an upgrade that adds a stat buff), the sandstorm that drains a whole team every end of
// turn, whole-team stat spells shown as a cheering or jeering crowd, and the mirror that copies the
// caster's last character onto a cap. Which spell id uses which class is set on the spell bank.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "cards/SpellPhysics.h"

// Caps inside slide less far: their drag rises by amount times the base drag of their character.
class SpellDrag : public SpellPhysics {
  public:
    void ActiveEffect(CapController* cap) override;
    void DeactiveEffect(CapController* cap) override;
};

class SpellMud : public SpellDrag {};

// Caps inside slide farther: their drag falls by amount times the base drag of their character.
class SpellIce : public SpellPhysics {
  public:
    void ActiveEffect(CapController* cap) override;
    void DeactiveEffect(CapController* cap) override;
};

// Stamina up (amount >= 0) or down: every end of turn on the caps inside the zone or on a whole team
// (full-pitch zones), or once on each target cap (instant), with the upgrade's buff of buffStat.
class SpellStamina : public SpellPhysics {
  public:
    static constexpr float kZoneShowTime = 2.0f;

    FX_TYPE fxCap{};
    Structs::Stats buffStat = Structs::Stats::Resistence;

    void EndTurn() override;
    void FinishSpell() override;
    void InstantAction(CapController* cap) override;

  protected:
    // The stamina change of an end of turn on each cap of the list.
    void ChangeStamina(const std::vector<CapController*>& caps);
    engine::Routine ShowZone(float seconds);

  private:
    struct Buff {
        engine::Ref<CapController> cap;
        float amount = 0.0f;
    };
    std::vector<Buff> buffed_;
};

// A full-pitch stamina zone over a whole team, with a sandstorm on the badge of the side it spares.
class SpellSandstorm : public SpellStamina {
  public:
    engine::Ref<engine::ParticleSystem> particlesActived;

    void EndTurn() override;
    void FinishSpell() override;

  protected:
    void PostSetupOK() override;
};

// buffStat + amount on the caps of whole teams from the cast to the end.
class SpellStats : public SpellBase {
  public:
    Structs::Stats buffStat = Structs::Stats::Power;
    FX_TYPE fxCap{};

    void FinishSpell() override;
    void ApplyEffect(CapController* cap) override;
    void DeactiveEffect(CapController* cap) override;
    void StatsReloaded(CapController* cap) override;
    // The cap holds this spell's buff now.
    [[nodiscard]] bool Holds(const CapController* cap) const { return holding_.count(cap) > 0; }

  protected:
    bool Init() override;
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}

  private:
    void Buff(CapController* cap, float sign);
    std::set<const CapController*> holding_;
};

// The crowd cheers: confetti, blue for the local player's team, red for the opponent's.
class SpellOvation : public SpellStats {
  protected:
    void ActivateFX() override;
    void DeactivateFX() override;

  private:
    std::vector<engine::Ref<FXSettings>> crowd_;
};

// The crowd jeers: vuvuzelas, blue aimed at the opponent's team, red at the local player's.
class SpellVuvuzelas : public SpellStats {
  protected:
    void ActivateFX() override;
    void DeactivateFX() override;

  private:
    std::vector<engine::Ref<FXSettings>> crowd_;
};

// Puts a copy of the caster's last character onto the cap. The caster's device sends that character
// with the cast, so the other device summons the same one.
class SpellMirror : public SpellBase {
  public:
    // The card copied (0: the card bar's last character card, read at the action).
    int32_t copiedCard = 0;
    int32_t copiedLevel = 0;

    void InstantAction(CapController* cap) override;
};
