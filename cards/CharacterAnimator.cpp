/*
 * Turns the character's actions into named animator flags and triggers, with getters to read the
 * recorded values back. Reset clears the movement flags but not the state flags.
 */
#include "cards/CharacterAnimator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"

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
    // The operation is defined before Invoke asks for it by the same name; the whole object goes
    // after the delay, so callers must not keep using it.
    DefineOperation("RemoveModel", [this] { engine::GameObject::Destroy(gameObject()); });
    Invoke("RemoveModel", 1.0f);
}

void CharacterAnimator::DoVictory() {
    Reset();
    SetTrigger("doVictory");
}

void CharacterAnimator::DoDefeat() {
    Reset();
    SetTrigger("doDefeat");
}

void CharacterAnimator::SoundStep() {
    engine::AudioSystem::Post("Game_Player_Steps", gameObject());
}

void CharacterAnimator::SetStateFlag(const std::string& name, bool active) {
    // Clearing all three first keeps them exclusive: setting isStunned while isConfused is on
    // leaves just isStunned.
    for (const char* flag : {"isConfused", "isExhausted", "isStunned"}) SetBool(flag, false);
    SetBool(name, active);
}

// A name that was never set reads as false.
bool CharacterAnimator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float CharacterAnimator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

int CharacterAnimator::TriggerCount(const std::string& name) const {
    return static_cast<int>(std::count(triggers_.begin(), triggers_.end(), name));
}
