/*
 * Dresses a spell model's base by rarity and keeps a single bank of models reachable through a
 * static pointer. Awake claims the pointer and OnDestroy releases it.
 */
#include "rewards/SpellUIStats.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "ui/UISpriteMOD.h"

namespace {

SpellUIBank* bankInstance = nullptr;
const bool kReset = engine::OnProcessReset([] { bankInstance = nullptr; });

}  // namespace

void SpellUIStats::Setup(Structs::CardRarity rarity) {
    const auto index = static_cast<size_t>(rarity);
    UISpriteMOD* base = baseRenderer.get();
    // A rarity beyond the list leaves the base's sprite as it was.
    if (base && index < listBaseRarity.size()) base->spriteName(listBaseRarity[index]);
}

SpellUIBank* SpellUIBank::instance() {
    return bankInstance;
}

SpellUIStats* SpellUIBank::GetSpell(int32_t id) const {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= listSpells.size()) return nullptr;
    return listSpells[static_cast<size_t>(id)].get();
}

void SpellUIBank::Awake() {
    if (bankInstance && bankInstance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    bankInstance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void SpellUIBank::OnDestroy() {
    // A duplicate being destroyed must not clear the first bank's pointer.
    if (bankInstance == this) bankInstance = nullptr;
}
