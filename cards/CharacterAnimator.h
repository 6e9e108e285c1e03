// Drives the character model's animation by named parameters (bools, floats and triggers). There is no
// animated 3D model here: the parameters are what the window shows on the cap's sprite and what tests read.
// The menu panels that show a character model use the same driver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

class CharacterAnimator : public engine::Component {
  public:
    // "isCharge" and "isRun" off.
    void Reset();
    void DoCharge(bool active) { SetBool("isCharge", active); }
    // "isCharge" off, then "isRun".
    void DoRun(bool active);
    void DoForceIdle() { SetTrigger("doForceIdle"); }
    void DoForceUIIdle() { SetTrigger("doForceUIIdle"); }
    // "doIdle" followed by the variation's number.
    void DoOtherIdle(int id) { SetTrigger("doIdle" + std::to_string(id)); }
    void DoComein() { SetTrigger("doComeIn"); }
    void DoComeinUI() { SetTrigger("doComeInUI"); }
    void DoComeinOfferMaxVictoryUI() { SetTrigger("doOfferMaxVictory"); }
    void DoComeinOfferMaxDefeatUI() { SetTrigger("doOfferMaxDefeat"); }
    // Fires the come-out and removes the model object 1 s later.
    void DoComeout();
    void DoUpdateFactorSpeed(float factor) { floats_["factorSpeed"] = factor; }
    void DoHit() { SetTrigger("doHit"); }
    void DoAbility() { SetTrigger("doAbility"); }
    void DoUpgradeUI() { SetTrigger("doUpgradeUI"); }
    void DoTapUI() { SetTrigger("doTapUI"); }
    // "isRun" and "isCharge" off, then the trigger.
    void DoVictory();
    void DoDefeat();
    // The named state flag on, or off; the other two state flags off in every case.
    void DoConfused(bool active) { SetStateFlag("isConfused", active); }
    void DoExhausted(bool active) { SetStateFlag("isExhausted", active); }
    void DoStunned(bool active) { SetStateFlag("isStunned", active); }
    // The footstep event of the run animation.
    void SoundStep();
    void Setup(int /*idCharacter*/) {}
    // A trigger of its own name, for models with their own animations (the hologram's "DoComeIn" and
    // "DoDestroy").
    void DoTrigger(const std::string& name) { SetTrigger(name); }
    void DoDefense(bool /*active*/) {}

    [[nodiscard]] bool GetBool(const std::string& name) const;
    [[nodiscard]] float GetFloat(const std::string& name) const;
    // Every trigger fired, oldest first.
    [[nodiscard]] const std::vector<std::string>& triggers() const { return triggers_; }
    // How often a trigger was fired.
    [[nodiscard]] int TriggerCount(const std::string& name) const;

  private:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetTrigger(const std::string& name) { triggers_.push_back(name); }
    void SetStateFlag(const std::string& name, bool active);

    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::vector<std::string> triggers_;
};
