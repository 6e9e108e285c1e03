// Drives the character model's animation by named parameters (bools, floats and triggers). There is no
// animated 3D model here: the parameters are what the window shows on the cap's sprite and what tests read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

class CharacterAnimator : public engine::Component {
public:
    void Reset();
    void DoCharge(bool active) { SetBool("isCharge", active); }
    void DoRun(bool active);
    void DoHit() { SetTrigger("doHit"); }
    void DoUpdateFactorSpeed(float factor) { floats_["factorSpeed"] = factor; }
    void DoDefense(bool /*active*/) {}
    void DoComein() { SetTrigger("doComeIn"); }
    // Fires the idle variation `id` (2 or 3).
    void DoOtherIdle(int id) { SetTrigger("doIdle" + std::to_string(id)); }
    // Fires the come-out and removes the model object 1 s later.
    void DoComeout();
    void DoConfused(bool active) { SetStateFlag("isConfused", active); }
    void DoExhausted(bool active) { SetStateFlag("isExhausted", active); }
    void DoStunned(bool active) { SetStateFlag("isStunned", active); }

    [[nodiscard]] bool GetBool(const std::string& name) const;
    [[nodiscard]] float GetFloat(const std::string& name) const;
    [[nodiscard]] const std::vector<std::string>& triggers() const { return triggers_; }

private:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetTrigger(const std::string& name) { triggers_.push_back(name); }
    void SetStateFlag(const std::string& name, bool active);

    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::vector<std::string> triggers_;
};
