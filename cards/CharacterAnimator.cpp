#include "cards/CharacterAnimator.h"

#include "engine/GameObject.h"

void CharacterAnimator::Reset() {
    SetBool("isCharge", false);
    SetBool("isRun", false);
}

void CharacterAnimator::DoRun(bool active) {
    SetBool("isCharge", false);
    SetBool("isRun", active);
}

void CharacterAnimator::DoComeout() {
    SetTrigger("doComeOut");
    DefineOperation("RemoveModel", [this] { engine::GameObject::Destroy(gameObject()); });
    Invoke("RemoveModel", 1.0f);
}

void CharacterAnimator::SetStateFlag(const std::string& name, bool active) {
    for (const char* flag : {"isConfused", "isExhausted", "isStunned"}) SetBool(flag, false);
    SetBool(name, active);
}

bool CharacterAnimator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float CharacterAnimator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}
