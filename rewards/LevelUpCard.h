// The card level-up show inside the card panel: the card's bar drains by the cards spent, the card flashes
// to its new level, every growing stat counts up to its new value, a newly unlocked skill lights up, and the
// panel is drawn again; then the player's level-up popup opens when the upgrade levelled the player up, or
// the new skill is selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PanelCardStats;
class ProgressCard;
class ShowParticles;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIBoxCollider;
}

class LevelUpCard : public engine::Component {
  public:
    // One growing stat: its label counts from initStat to endStat.
    struct UpgradeStat {
        engine::Ref<UILabelMOD> labStat;
        float initStat = 0.0f;
        float endStat = 0.0f;
        engine::Ref<ShowParticles> particleStat;
    };

    engine::Ref<ProgressCard> progress;
    engine::Ref<engine::UIBoxCollider> boxCollider;
    float timeBarDown = 0.8f;
    engine::Ref<ShowParticles> particleCards;
    engine::Ref<ShowParticles> particleCardsMove;
    float posInitFXCard = -66.0f;
    float posEndFXCard = 66.0f;
    engine::Ref<ShowParticles> fxCardLevelUp;
    engine::Ref<ShowParticles> fxCardNewSkill;
    engine::Ref<ShowParticles> fxNewSkill;
    engine::Ref<UISpriteMOD> cardWhite;
    engine::Ref<UISpriteMOD> cardUpLevel;
    // The template (a resource path) of the particles played on a growing stat, copied per stat.
    std::string particleStatUpgrade;
    float timeUpgradeStat = 0.5f;
    engine::Ref<PanelCardStats> panelCardStats;

    std::vector<UpgradeStat> listUpgradeStat;
    // Every duration of the show is multiplied by it.
    float timeMultiplier = 1.0f;

    // Registers a growing stat: it counts from initStat to initStat + endStat.
    void AddStat(UILabelMOD* labStat, float initStat, float endStat);
    // Tap blocker off, the flashes transparent, the card particles stopped, the stats forgotten.
    void Hide();
    // nextUpgradeSkill: 0, or the index (1 or 2) of the skill the new level unlocks.
    void Show(bool playerLevelUp, int32_t nextUpgradeSkill);
    [[nodiscard]] bool isRunning() const { return running_; }

  private:
    engine::Routine ShowRoutine(bool playerLevelUp, int32_t nextUpgradeSkill);
    bool running_ = false;
};
