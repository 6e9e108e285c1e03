// The ability templates, one per ability id (the id is the position in the list), each with the bot's
// mirror template where the ability changes how bodies move. Made on first use from "Banks/AbilityBank"
// and kept across scene loads. A template builds the ability's object: its member class with the values
// preset on it (effects, colliders, timings).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

// The ability ids of the shipped game data: the families in the order they are specified, with the
// hologram at 31.
namespace AbilityIds {
inline constexpr int32_t Stun = 0;
inline constexpr int32_t Confuse = 1;
inline constexpr int32_t Poison = 2;
inline constexpr int32_t DoSleep = 3;
inline constexpr int32_t Silence = 4;
inline constexpr int32_t Charge = 5;
inline constexpr int32_t RemoveAlteredState = 6;
inline constexpr int32_t SacredArea = 7;
inline constexpr int32_t Injure = 8;
inline constexpr int32_t KillShot = 9;
inline constexpr int32_t DeathKiss = 10;
inline constexpr int32_t Chili = 11;
inline constexpr int32_t BallFire = 12;
inline constexpr int32_t AddActions = 13;
inline constexpr int32_t StealAction = 14;
inline constexpr int32_t BuffStats = 15;
inline constexpr int32_t IncStatsRecHit = 16;
inline constexpr int32_t IncStatsLastAction = 17;
inline constexpr int32_t ExtraShot = 18;
inline constexpr int32_t Dash = 19;
inline constexpr int32_t Volley = 20;
inline constexpr int32_t WindForce = 21;
inline constexpr int32_t BreakRules = 22;
inline constexpr int32_t DrawTrajectory = 23;
inline constexpr int32_t Inmovable = 24;
inline constexpr int32_t RetentionCap = 25;
inline constexpr int32_t RetentionBall = 26;
inline constexpr int32_t PullCaps = 27;
inline constexpr int32_t Boomerang = 28;
inline constexpr int32_t Trap = 29;
inline constexpr int32_t Damn = 30;
inline constexpr int32_t Hologram = 31;
inline constexpr int32_t DiscardCard = 32;
inline constexpr int32_t AddElixir = 33;
inline constexpr int32_t StealElixir = 34;
inline constexpr int32_t DecreaseCost = 35;
inline constexpr int32_t Anubis = 36;
inline constexpr int32_t Metamorphosis = 37;
inline constexpr int32_t Count = 38;
}  // namespace AbilityIds

class AbilityBank : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Banks/AbilityBank";

    // An empty builder is an id without a class (or, for the mirrors, an ability without a mirror).
    std::vector<engine::TemplateBuilder> listAbilities;
    std::vector<engine::TemplateBuilder> listAbilitiesIA;

    // The bank; on first use it is made from "Banks/AbilityBank" and kept across scene loads.
    static AbilityBank* Instance();
    static AbilityBank* instance() { return instance_; }
    // Registers "Banks/AbilityBank" with the template of every ability id built so far.
    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;

    // Re-parents the bank under parent when one is given (the pitch of a match or of the tutorial).
    void Setup(engine::GameObject* parent);
    // The template of an ability id, or null when the bank holds none for it.
    [[nodiscard]] const engine::TemplateBuilder* GetAbility(int32_t id) const;
    // The mirror template of an ability id, or null.
    [[nodiscard]] const engine::TemplateBuilder* GetAbilityIA(int32_t id) const;

  private:
    static inline AbilityBank* instance_ = nullptr;
    static const bool resetRegistered_;
};
