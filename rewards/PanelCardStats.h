// The card panel over the deck screen: a card's picture, name and rarity, its model, its stats at its level
// with the gain of the next level, its three skills on a level track, and below the rarity's last level the
// upgrade, paid in coins or with gems converted into the missing coins, which raises the card a level,
// grants player experience and plays the level-up show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class CardItem;
class LevelUpCard;
class SpellUIStats;
class UILabelMOD;
class UISpriteMOD;

class PanelCardStats : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCardStats";

    // The panel, created on first use under the deck screen; null when it cannot be made.
    [[nodiscard]] static PanelCardStats* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    // ---- header ----
    engine::Ref<UISpriteMOD> backName;
    engine::Ref<UILabelMOD> labCardName;
    engine::Ref<UILabelMOD> labCardSubName;
    engine::Ref<UILabelMOD> labCardRarity;
    engine::Ref<UILabelMOD> labCardSize;
    engine::Ref<UILabelMOD> labInfoCard;
    engine::Ref<CardItem> cardItem;
    // ---- model ----
    engine::Ref<engine::GameObject> modelBase;
    // The holder the model turns in.
    engine::Ref<engine::GameObject> geoModel;
    engine::Ref<UISpriteMOD> baseModel;
    std::vector<std::string> listBaseRarity;
    // ---- character stats ----
    engine::Ref<engine::GameObject> containerCharacterStats;
    engine::Ref<UILabelMOD> labStamina;
    engine::Ref<UILabelMOD> labCharTurns;
    engine::Ref<UILabelMOD> labDistance;
    engine::Ref<UILabelMOD> labTackle;
    engine::Ref<UILabelMOD> labShoot;
    engine::Ref<UILabelMOD> labResistance;
    engine::Ref<UILabelMOD> labAbilityEffect;
    engine::Ref<engine::GameObject> containerAbilityEffect;
    // ---- spell stats ----
    engine::Ref<engine::GameObject> containerSpellStats;
    engine::Ref<UILabelMOD> labEffect;
    engine::Ref<UILabelMOD> labTurns;
    engine::Ref<UILabelMOD> labArea;
    engine::Ref<UILabelMOD> labAffect;
    // ---- level track and skills ----
    engine::Ref<engine::GameObject> tableSkills;
    std::vector<engine::Ref<engine::GameObject>> listWidgetSkills;
    std::vector<engine::Ref<UISpriteMOD>> listButtonSkills;
    std::vector<engine::Ref<UISpriteMOD>> listOverSkills;
    std::vector<engine::Ref<UILabelMOD>> listLabLevelSkills;
    engine::Ref<UISpriteMOD> sprInfoSkill;
    engine::Ref<UILabelMOD> labSkillName;
    engine::Ref<UILabelMOD> labSkillDescrip;
    engine::Ref<engine::GameObject> arrowSkill;
    std::vector<engine::Ref<UISpriteMOD>> listSkillLevels;
    engine::Ref<engine::GameObject> backSkill2;
    engine::Ref<engine::GameObject> backSkill3;
    // ---- upgrade ----
    engine::Ref<UISpriteMOD> buttonUpgrade;
    engine::Ref<UILabelMOD> labCostUpgrade;
    engine::Ref<UILabelMOD> labExpUpgrade;
    engine::Ref<engine::GameObject> containerUpgrade;
    engine::Ref<LevelUpCard> levelUpCard;
    engine::Ref<engine::GameObject> buttonHackCards;

    // ---- state ----
    int32_t idCard = 0;
    CardPlayer cardPlayer;
    engine::Ref<engine::GameObject> character;
    engine::Ref<SpellUIStats> spell;
    GameInfoManager::CardStats cardStat;
    GameInfoManager::CardCharacterStats characterStat;
    GameInfoManager::CardCharacterStats characterStatNextLevel;
    GameInfoManager::CardSpellStats spellStat;
    GameInfoManager::CardSpellStats spellStatNextLevel;
    int32_t amountCards = 0;
    int32_t needCards = 0;
    int32_t needCoins = 0;
    bool canUpgrade = false;
    engine::Tween tweenerSkill;
    int32_t levelSkill2 = 1;
    int32_t levelSkill3 = 1;
    std::string skillSelected = "1";
    int32_t nextUpgradeSkillUp = 0;

    PanelCardStats();

    // Keeps the card and draws the panel for it.
    void Setup(int32_t id);
    // Draws everything for idCard.
    void Setup();

    void OnUpgrade();
    void OnClose();
    void OnTapCharacter();
    // The skill of the button object named "Skill" + n.
    void OnButtonSkill(engine::GameObject* button);

    void DoUpgrade(bool withConvert);
    void DoUpgradeWithConvert() { DoUpgrade(true); }
    // Pays the upgrade's coins; false (nothing paid) when the balance no longer holds them.
    [[nodiscard]] bool SpendCoins();

    // The stat labels with the next level's gain; a growing stat is registered with the level-up show.
    void SetUpgradeStat(UILabelMOD* label, float baseStat, float upgradeStat);
    void SetUpgradeStatFloat(UILabelMOD* label, float baseStat, float upgradeStat);
    [[nodiscard]] static int32_t GetDiferenceStat(float baseStat, float upgradeStat);

    void LanguageInfo();
    void UpdateSkillDescription(const std::string& skill);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void DrawUpgradeArea();
    void DrawSpell();
    void DrawCharacter();
    // One progression entry on the level track: its level, whether its step shows (a stat entry) and the
    // skill (1 to 3) whose marker it places, 0 for none.
    struct TrackEntry {
        int32_t level = 0;
        bool stat = false;
        int32_t skill = 0;
    };
    // The level track: a step per stat entry, skill markers at the entries that bring a skill.
    void DrawTrack(const std::vector<TrackEntry>& entries);
    void RegisterStat(UILabelMOD* label, float from, float gain);
    void DestroyModel();
};
