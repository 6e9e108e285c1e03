/*
 * Keeps the single live bank in a static pointer, which waking, destruction and a process reset
 * hold in step.
 */
#include "cards/CharacterBank.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"

const bool CharacterBank::resetRegistered_ = engine::OnProcessReset([] { instance_ = nullptr; });

void CharacterBank::Awake() {
    if (instance_ && instance_ != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CharacterBank::OnDestroy() {
    // A rejected duplicate is destroyed too, so the pointer is cleared only by its holder.
    if (instance_ == this) instance_ = nullptr;
}

std::string CharacterBank::GetCharacter(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= listCharacters.size()) return {};
    return listCharacters[static_cast<size_t>(id)];
}
