// A spell's model in the menus (the card panel shows it on a base dressed in the card's rarity), and the
// bank that holds one model per spell id and survives scene loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UISpriteMOD;

class SpellUIStats : public engine::Component {
  public:
    engine::Ref<UISpriteMOD> baseRenderer;
    // The base's look by rarity (Common, Rare, Epic, Legendary).
    std::vector<std::string> listBaseRarity;

    // Puts the rarity's look on the base.
    void Setup(Structs::CardRarity rarity);
};

class SpellUIBank : public engine::Component {
  public:
    [[nodiscard]] static SpellUIBank* instance();

    std::vector<engine::Ref<SpellUIStats>> listSpells;

    // The model of spell id; null when there is none.
    [[nodiscard]] SpellUIStats* GetSpell(int32_t id) const;

    // A second bank that wakes while one exists destroys itself; the first survives scene loads.
    void Awake() override;
    void OnDestroy() override;
};
