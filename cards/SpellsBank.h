// The spell templates, one per spell id (the id is the position in the list), and the bot's mirror
// templates of the spells that change how bodies move (an empty entry has none). Made on first use from
// "Banks/SpellsBank" and kept across scene loads.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

class SpellBase;

// The spell ids of the shipped game data.
namespace SpellIds {
inline constexpr int32_t EnergyDrink = 0;
inline constexpr int32_t YellowCard = 1;
inline constexpr int32_t Ovation = 2;
inline constexpr int32_t Mud = 3;
inline constexpr int32_t Heal = 4;
inline constexpr int32_t Curse = 5;
inline constexpr int32_t Ice = 6;
inline constexpr int32_t Mirror = 7;
inline constexpr int32_t Vuvuzelas = 8;
inline constexpr int32_t Sandstorm = 9;
inline constexpr int32_t Count = 10;
}  // namespace SpellIds

class SpellsBank : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Banks/SpellsBank";

    std::vector<engine::TemplateBuilder> listSpells;
    std::vector<engine::TemplateBuilder> listSpellsIA;

    static SpellsBank* Instance();
    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;

    // Re-parents the bank under parent when one is given.
    void Setup(engine::GameObject* parent);
    // The template of a spell id, or null.
    [[nodiscard]] const engine::TemplateBuilder* GetSpell(int32_t id) const;
    [[nodiscard]] const engine::TemplateBuilder* GetSpellIA(int32_t id) const;
    // A new spell object of that id under parent, or null when the bank holds none.
    [[nodiscard]] SpellBase* Create(int32_t id, engine::GameObject* parent) const;
    // The spell a template makes, built once and kept off the pitch: for the drop zone's target checks.
    [[nodiscard]] SpellBase* Sample(int32_t id);

  private:
    std::vector<engine::GameObject*> samples_;
    static inline SpellsBank* instance_ = nullptr;
    static const bool resetRegistered_;
};
