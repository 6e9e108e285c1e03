// The developers' cheat service, kept across scene loads. Its grants are empty: a debug run changes no
// profile through it.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class HackTool : public engine::Component {
  public:
    static HackTool* instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddCards(int32_t /*cardId*/, int32_t /*cardAmount*/) {}
    void AddCups(int32_t /*amount*/) {}
    void UnlockAllCards() {}
    // The player owns at least one copy of the card.
    [[nodiscard]] bool CheckCardIsUnlocked(int32_t cardId) const;
};
