// The player's level-up popup: it counts the level up, shows how much the basic cap's stats grew, says what
// the new level unlocks (clubs at level 2, leagues at level 3, a level chest from level 4 on), opens that
// chest when it is closed, and moves the career past the new level's own step.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameInfoManager.h"
#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "rewards/LevelUpCard.h"

class ShowParticles;
class UILabelMOD;
class UISpriteMOD;

class PanelPlayerLevel : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelPlayerLevel";

    // The popup, created on first use under the menu panel; null when it cannot be made.
    [[nodiscard]] static PanelPlayerLevel* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<UILabelMOD> labLevel;
    engine::Ref<UILabelMOD> labLevelUp;
    engine::Ref<engine::GameObject> containerStats;
    engine::Ref<UILabelMOD> labStamina;
    engine::Ref<UILabelMOD> labPower;
    engine::Ref<UILabelMOD> labTackle;
    engine::Ref<UILabelMOD> labShot;
    engine::Ref<UILabelMOD> labResistence;
    engine::Ref<engine::GameObject> buttonOk;
    engine::Ref<ShowParticles> fxLevelUpParticle;
    // The template (a resource path) of the particles played on a growing stat.
    std::string particleStatUpgrade;
    engine::Ref<UILabelMOD> labUnlocked;
    engine::Ref<UISpriteMOD> iconLeage;
    engine::Ref<UILabelMOD> labLeague;
    engine::Ref<engine::GameObject> crestCustom;
    engine::Ref<UISpriteMOD> chestIcon;

    GameInfoManager::CardCharacterStats prevStats;
    GameInfoManager::CardCharacterStats afterStats;
    std::vector<LevelUpCard::UpgradeStat> listUpgradeStat;
    // The level step of the new level; none when the level has none.
    std::optional<GameInfoManager::Career> career;

    PanelPlayerLevel();

    // Shows the popup for the player's current (new) level.
    void Setup();
    // The OK button.
    void OnClose();

  private:
    // Where the level chest went in the rescue list.
    size_t rescueAt_ = 0;
    engine::Routine LevelUpRoutine(int32_t level);
    int32_t level_ = 0;
};
