/*
 * Keeps one chest bank alive across scene loads and hands out list entries by index, with null for
 * an index out of range; Awake registers the first bank and OnDestroy clears that entry.
 */
#include "rewards/ChestsBank.h"

#include "engine/ProcessReset.h"

namespace {
engine::Ref<ChestsBank> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return nullptr;
    return list[static_cast<size_t>(id)].get();
}
}  // namespace

ChestsBank* ChestsBank::Instance() {
    return instance.get();
}

engine::GameObject* ChestsBank::GetChestSlot(int32_t id) const {
    return At(listChestsSlot, id);
}

engine::GameObject* ChestsBank::GetChestOpen(int32_t id) const {
    return At(listChestsOpen, id);
}

void ChestsBank::Awake() {
    if (instance && instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ChestsBank::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here, and must not clear the surviving
    // bank's entry.
    if (instance.get() == this) instance = nullptr;
}
