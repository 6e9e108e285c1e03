/*
 * Fills the card panel for one card id and runs its upgrade. Setup copies the card's table row and
 * the player's card, then draws the price area, the level track and either the spell or the
 * character stats. The price area has to be drawn before the stats, because it sets canUpgrade and
 * they show gains only while that holds. Growing stats are registered with the level-up show as
 * they are drawn. A tap on the upgrade button pays first, or goes through the gem conversion, and
 * then DoUpgrade raises the card and starts the show.
 */
#include "rewards/PanelCardStats.h"

#include <cmath>
#include <cstdio>

#include "cards/CardItem.h"
#include "cards/CharacterAnimator.h"
#include "core/AnalyticsManager.h"
#include "core/AssetBundleDirector.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITable.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "menu/TopInfo.h"
#include "rewards/CollectionRules.h"
#include "rewards/ContainerDeck.h"
#include "rewards/LevelUpCard.h"
#include "rewards/PanelDeck.h"
#include "rewards/SpellUIStats.h"
#include "shop/PanelConvertGemsDirector.h"
#include "ui/AndroidBack.h"
#include "ui/PanelInfoText.h"
#include "ui/UIGeoModel.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

using Rarity = Structs::CardRarity;
using Stats = PersistentDataObject;

namespace {

engine::Ref<PanelCardStats> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// The pivot the model is placed under, turned to its starting angle; the holder itself when it turns no
// model.
engine::GameObject* TurnPivot(engine::GameObject* holder, float angleY) {
    UIGeoModel* turn = holder ? holder->GetComponent<UIGeoModel>() : nullptr;
    // A null holder also ends here and comes back as null, which the callers test before they load
    // a model.
    if (!turn || !turn->geoRot) return holder;
    turn->SetAngleY(angleY);
    return turn->geoRot.get();
}

// Null while there is no GameManager or it has no player; drawing then goes on with zero coins and
// gems, while spending and upgrading give up.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Pads with a zero to at least two digits: 7 gives "07", 12 gives "12" and 123 stays "123".
std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

void SetText(const engine::Ref<UILabelMOD>& label, const std::string& text) {
    if (UILabelMOD* l = label.get()) l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives "2" and 3.5 gives
// "4".
std::string Round(float value) {
    return std::to_string(static_cast<int32_t>(std::nearbyint(value)));
}

// The same red as the [ED2939] tag in DrawUpgradeArea: 237, 41, 57 is ED, 29, 39 in hex. Change
// both together.
const engine::Color kRed = engine::Color::FromBytes(237, 41, 57);

}  // namespace

PanelCardStats::PanelCardStats() {
    type = TypeTransitions::Fade;
    FadeTime = 0.2f;
}

// Creates the panel on first use, under the deck panel's object when the menu has one and under
// the popup parent otherwise.
PanelCardStats* PanelCardStats::Instance() {
    engine::GameObject* parent = nullptr;
    if (MenuDirector* menu = MenuDirector::Instance()) {
        PanelMenu* panelMenu = menu->panelMenu.get();
        PanelScreens* screens = panelMenu ? panelMenu->panelScreens.get() : nullptr;
        if (screens && screens->panelDeck) parent = screens->panelDeck->gameObject();
    }
    if (!instance && !parent) parent = MenuDirector::PopupParent();
    // The template has to be registered before the creation below looks for its path; the check
    // keeps later calls from registering it again.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, parent);
}

// Tells whether the panel exists without creating it, as Instance would.
bool PanelCardStats::isValid() {
    return static_cast<bool>(instance);
}

void PanelCardStats::OnEnable() {
    // Listens only while enabled. A language change during the time it is disabled is caught up by
    // the next Setup, which calls LanguageInfo itself.
    EventsManager::OnChangeLanguage.Add(this, &PanelCardStats::LanguageInfo);
}

void PanelCardStats::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &PanelCardStats::LanguageInfo);
}

void PanelCardStats::OnDestroy() {
    // OnClose takes the back action off too; this covers a panel that is destroyed without being
    // closed.
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelCardStats::OnClose);
}

// The id is stored first because the overload without arguments reads it; that overload can be
// called alone to redraw the same card.
void PanelCardStats::Setup(int32_t id) {
    idCard = id;
    Setup();
}

int32_t PanelCardStats::GetDiferenceStat(float baseStat, float upgradeStat) {
    return CollectionRules::GetDiferenceStat(baseStat, upgradeStat);
}

// gain is the growth, not the target: the show counts from "from" to from + gain, so 100 and 20
// end at 120.
void PanelCardStats::RegisterStat(UILabelMOD* label, float from, float gain) {
    if (LevelUpCard* show = levelUpCard.get()) show->AddStat(label, from, gain);
}

// The show gets the from and gain that CollectionRules returns with the text, not the raw
// arguments, so the count starts from the figures prepared for the label.
void PanelCardStats::SetUpgradeStat(UILabelMOD* label, float baseStat, float upgradeStat) {
    const CollectionRules::StatText shown = CollectionRules::UpgradeStat(baseStat, upgradeStat);
    if (label) label->text(shown.text);
    if (shown.grows) RegisterStat(label, shown.from, shown.gain);
}

void PanelCardStats::SetUpgradeStatFloat(UILabelMOD* label, float baseStat, float upgradeStat) {
    const CollectionRules::StatText shown = CollectionRules::UpgradeStatFloat(baseStat, upgradeStat);
    if (label) label->text(shown.text);
    if (shown.grows) RegisterStat(label, shown.from, shown.gain);
}

void PanelCardStats::Setup() {
    const GameInfoManager* data = GameInfoManager::Instance();
    PlayerManager* player = Player();
    SetActive(buttonHackCards, false);
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(idCard) : nullptr;
    // An id without a row, or missing data, gives a default card instead of stopping the drawing.
    cardStat = row ? row->Clone() : GameInfoManager::CardStats{};
    cardPlayer = player ? player->cardsManager.GetCardPlayer(idCard) : CardPlayer(idCard, 0);
    // A level below 1 is drawn as 1, so the next level used for gains and unlocks is at least 2.
    if (cardPlayer.level < 1) cardPlayer.level = 1;
    const bool isCharacter = cardStat.cardType == Structs::CardType::Character;
    SetActive(modelBase, isCharacter);
    SetActive(containerCharacterStats, isCharacter);
    SetActive(containerSpellStats, !isCharacter);
    // Forgets the stats registered by the previous drawing. It has to run before the draw calls
    // below register new ones: later it would wipe them, and without it the old entries would pile
    // up.
    if (LevelUpCard* show = levelUpCard.get()) show->Hide();
    nextUpgradeSkillUp = 0;

    DrawUpgradeArea();

    for (size_t i = 0; i < listButtonSkills.size(); ++i) {
        // Card 7 gives "Spr_Card07_Skill01" for the first button: the list counts from 0, the
        // sprites from 1.
        if (UISpriteMOD* button = listButtonSkills[i].get())
            button->spriteName("Spr_Card" + TwoDigits(idCard) + "_Skill0" + std::to_string(i + 1));
    }

    if (isCharacter) {
        DrawCharacter();
    } else {
        DrawSpell();
    }

    // Has to follow the draw call above, which sets levelSkill2 and levelSkill3 for this card.
    if (listLabLevelSkills.size() >= 3) {
        const std::string level = Text("InventaryLevelLabel");
        SetText(listLabLevelSkills[0], level + " 1");
        SetText(listLabLevelSkills[1], level + " " + std::to_string(levelSkill2));
        SetText(listLabLevelSkills[2], level + " " + std::to_string(levelSkill3));
    }
    // Compares with the level the upgrade would reach: at card level 4 a levelSkill2 of 5 gives 1.
    // When both skills unlock at that level, skill 2 wins; when neither does, the value stays 0.
    if (levelSkill2 == cardPlayer.level + 1) {
        nextUpgradeSkillUp = 1;
    } else if (levelSkill3 == cardPlayer.level + 1) {
        nextUpgradeSkillUp = 2;
    }

    if (engine::GameObject* arrow = arrowSkill.get();
        arrow && !listButtonSkills.empty() && listButtonSkills[0]) {
        // Only x and z come from the button; the arrow keeps its own height.
        const engine::Vector3 at = listButtonSkills[0]->gameObject()->position();
        arrow->SetPosition({at.x, arrow->position().y, at.z});
    }
    // Every Setup starts on the first skill, whatever was picked before. The value is the digit
    // that goes into the text keys.
    skillSelected = "1";
    if (CardItem* header = cardItem.get()) header->Setup(idCard, Structs::CardUIType::InfoCard);
    UpdateSkillDescription(skillSelected);
    // Has to follow the drawing, because it picks its texts by fields of spellStat and
    // characterStat that are filled there.
    LanguageInfo();
    if (AndroidBack* back = AndroidBack::Instance()) {
        // Setup can run again on a panel that is already open, so the action is removed before it
        // is added and does not build up.
        back->RemoveAction(this, &PanelCardStats::OnClose);
        back->AddAction(this, &PanelCardStats::OnClose);
    }
}

void PanelCardStats::DrawUpgradeArea() {
    const GameInfoManager* data = GameInfoManager::Instance();
    PlayerManager* player = Player();
    const int32_t maxLevel = data ? data->GetMaxLevelByRarity(cardStat.cardRarity) : 0;
    canUpgrade = false;
    // Without data maxLevel is 0 and the level is at least 1, so the card counts as fully grown:
    // the area is hidden and canUpgrade stays false.
    if (cardPlayer.level >= maxLevel) {
        SetActive(containerUpgrade, false);
        return;
    }
    SetActive(containerUpgrade, true);
    CardsManager rules;
    // A card the player does not own counts as zero copies, whatever its amountCards holds.
    amountCards = cardPlayer.owner ? cardPlayer.amountCards : 0;
    needCards = rules.GetCardsNeedToUpdate(cardPlayer.level, cardStat.cardRarity);
    needCoins = rules.GetCostNeedToUpdate(idCard, cardPlayer.level);
    const int32_t coins = player ? player->pCoins() : 0;
    const int32_t gems = player ? player->pGems() : 0;
    // Priced for the missing coins only: a cost of 1000 with 700 coins asks for the gems of 300.
    // With enough coins the argument is zero or negative, but the result is read only when coins
    // are short.
    const int32_t gemPrice = PanelConvertGemsDirector::GemsFor(needCoins - coins);
    const bool cardsThere = amountCards >= needCards;
    const bool coinsThere = coins >= needCoins;
    canUpgrade = cardsThere && coinsThere;
    // Missing coins leave the button yellow, since OnUpgrade can then offer the gem conversion;
    // only missing cards turn it grey.
    if (UISpriteMOD* button = buttonUpgrade.get())
        button->spriteName(cardsThere ? "Spr_ButtonYellow" : "Spr_Grey");
    if (UILabelMOD* price = labCostUpgrade.get()) {
        price->color(cardsThere && !coinsThere ? kRed : engine::Color::white());
        const std::string amount = std::to_string(needCoins);
        // The tag is added only when the player's gems would cover the missing coins; otherwise
        // the label's own colour alone shows the shortage.
        price->text(cardsThere && !coinsThere && gems >= gemPrice ? "[ED2939]" + amount + "[-]" : amount);
    }
    SetText(labExpUpgrade, std::to_string(rules.GetCardExperienceByLevel(idCard, cardPlayer.level)) + " " +
                               Text("InventaryExperienceLabel"));
}

// Works in two passes: entry i drives step i of listSkillLevels, while the skill markers are found
// through entry.skill. One entry can therefore feed both a step and a marker.
void PanelCardStats::DrawTrack(const std::vector<TrackEntry>& entries) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t maxLevel = data ? data->GetMaxLevelByRarity(cardStat.cardRarity) : 0;
    const std::string rarity = Structs::ToString(cardStat.cardRarity);
    for (size_t i = 0; i < listSkillLevels.size(); ++i) {
        UISpriteMOD* step = listSkillLevels[i].get();
        if (!step) continue;
        // Steps past the end of the entries are hidden, and so are those whose entry is not a
        // stat.
        const bool isStat = i < entries.size() && entries[i].stat;
        step->gameObject()->SetActive(isStat);
        if (!isStat) continue;
        const int32_t level = entries[i].level;
        // Two digits keep the names in level order when compared as text: "SkillLevel09Step" sorts
        // before "SkillLevel10Step".
        step->gameObject()->SetName("SkillLevel" + TwoDigits(level) + "Step");
        // A stat above the highest level of this rarity can't be reached, so its step is hidden
        // again: with a maximum of 5, an entry at level 7 shows nothing.
        if (maxLevel < level) {
            step->gameObject()->SetActive(false);
        } else {
            step->spriteName(cardPlayer.level < level ? "BarBack" : "Bar" + rarity);
        }
    }
    for (const TrackEntry& entry : entries) {
        // Only skills 1 to 3 have a marker; they sit at indexes 0 to 2 of the lists.
        if (entry.skill < 1 || entry.skill > 3) continue;
        const int32_t k = entry.skill;
        const auto index = static_cast<size_t>(k - 1);
        if (index >= listWidgetSkills.size()) continue;
        const bool locked = cardPlayer.level < entry.level;
        if (engine::GameObject* marker = listWidgetSkills[index].get())
            marker->SetName("SkillLevel" + TwoDigits(entry.level) + "Main");
        // Skill 2 takes "BarBack2" while the card is below its level, and "Bar" + rarity + "2"
        // from that level on.
        if (index < listOverSkills.size() && listOverSkills[index])
            listOverSkills[index]->spriteName(locked ? "BarBack" + std::to_string(k)
                                                     : "Bar" + rarity + std::to_string(k));
        if (index < listButtonSkills.size() && listButtonSkills[index])
            listButtonSkills[index]->color(locked ? engine::Color::gray() : engine::Color::white());
    }
    // Runs once the steps have been shown or hidden and named. The two backs below copy marker
    // positions, so they have to be placed after the grid has moved things.
    if (engine::GameObject* table = tableSkills.get()) {
        if (auto* grid = table->GetComponent<engine::UIGrid>()) grid->Reposition();
    }
    if (listOverSkills.size() >= 3) {
        if (engine::GameObject* back = backSkill2.get(); back && listOverSkills[1])
            back->SetPosition(listOverSkills[1]->gameObject()->position());
        if (engine::GameObject* back = backSkill3.get(); back && listOverSkills[2])
            back->SetPosition(listOverSkills[2]->gameObject()->position());
    }
}

void PanelCardStats::DrawSpell() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t idSpell = cardStat.idType;
    const bool known = data && idSpell >= 0 && static_cast<size_t>(idSpell) < data->listCardSpells.size();
    // An unknown spell id stops here, before the table is indexed with it.
    if (!known) return;
    CardsManager rules;
    // This level and the next each start from a fresh copy of the table row, because
    // CalculateSpellProgress writes its result into the object it is given.
    spellStat = data->listCardSpells[static_cast<size_t>(idSpell)].Clone();
    rules.CalculateSpellProgress(idSpell, cardPlayer.level, spellStat);
    spellStatNextLevel = data->listCardSpells[static_cast<size_t>(idSpell)].Clone();
    rules.CalculateSpellProgress(idSpell, cardPlayer.level + 1, spellStatNextLevel);
    // From here on spellStatNextLevel holds the gains over spellStat, not totals: 10 now and 12
    // next leave 2. That is why the tests below ask for values above zero and pass them on as
    // gains.
    spellStatNextLevel.SetDiferenceStats(spellStat);
    levelSkill2 = data->GetLevelForSpellSkill(idSpell, 2);
    levelSkill3 = data->GetLevelForSpellSkill(idSpell, 3);

    // The first entry brings skill 1 and each upgrade entry the next one; a stat entry shows its step
    // whether or not it brings a skill.
    std::vector<TrackEntry> entries;
    int32_t marker = 0;
    const auto& progression = data->listCardSpells[static_cast<size_t>(idSpell)].progression;
    for (size_t i = 0; i < progression.size(); ++i) {
        TrackEntry entry;
        entry.level = progression[i].level;
        entry.stat = progression[i].type == Structs::ProgressSpellType::Stat;
        // The marker rises on the first entry and on upgrades only: Stat, Upgrade, Stat, Upgrade
        // give skills 1, 2, none and 3.
        if (i == 0 || progression[i].type == Structs::ProgressSpellType::Upgrade) entry.skill = ++marker;
        entries.push_back(entry);
    }
    DrawTrack(entries);

    // Loaded only while no model is held, so the redraw after an upgrade keeps the one on screen.
    if (!spell) {
        if (engine::GameObject* holder = TurnPivot(geoModel.get(), -150.0f)) {
            if (auto path = AssetBundleDirector::LoadSpellUI(idSpell)) {
                if (engine::GameObject* model = engine::Resources::Instantiate(*path, holder)) {
                    spell = model->GetComponent<SpellUIStats>();
                    if (spell) spell->Setup(cardStat.cardRarity);
                }
            }
        }
    }

    const CollectionRules::StatText effect =
        CollectionRules::SpellEffect(idSpell, spellStat.amount, spellStatNextLevel.amount, canUpgrade);
    SetText(labEffect, effect.text);
    if (effect.grows) RegisterStat(labEffect.get(), effect.from, effect.gain);

    if (spellStat.type != Structs::SpellType::InstantAction) {
        // With 3 turns and a gain of 1 the label reads 3 followed by 1 between the gain marks, and
        // the show receives 3 and 1, so it counts to 4.
        if (canUpgrade && spellStatNextLevel.turns > 0) {
            SetText(labTurns, std::to_string(spellStat.turns) + CollectionRules::kGainOpen +
                                  std::to_string(spellStatNextLevel.turns) + CollectionRules::kGainClose);
            RegisterStat(labTurns.get(), static_cast<float>(spellStat.turns),
                         static_cast<float>(spellStatNextLevel.turns));
        } else {
            SetText(labTurns, CollectionRules::Fixed(static_cast<float>(spellStat.turns), 0));
        }
    }
    if (spellStat.target == Structs::SpellAmountTarget::Area) {
        if (canUpgrade && spellStatNextLevel.radiusEffect > 0.0f) {
            SetText(labArea, CollectionRules::Fixed(spellStat.radiusEffect, 1) + CollectionRules::kGainOpen +
                                 CollectionRules::Fixed(spellStatNextLevel.radiusEffect, 1) +
                                 CollectionRules::kGainClose);
            RegisterStat(labArea.get(), std::nearbyint(spellStat.radiusEffect),
                         std::nearbyint(spellStatNextLevel.radiusEffect));
        } else {
            SetText(labArea, CollectionRules::Fixed(spellStat.radiusEffect, 1));
        }
    }
}

void PanelCardStats::DrawCharacter() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t idCharacter = cardStat.idType;
    const bool known =
        data && idCharacter >= 0 && static_cast<size_t>(idCharacter) < data->listCardCharacters.size();
    if (!known) return;
    const auto rarityIndex = static_cast<size_t>(cardStat.cardRarity);
    // The rarity's numeric value picks the base sprite; one past the end of the list leaves the
    // sprite as it was.
    if (UISpriteMOD* base = baseModel.get(); base && rarityIndex < listBaseRarity.size())
        base->spriteName(listBaseRarity[rarityIndex]);
    CardsManager rules;
    const GameInfoManager::CardCharacterStats& row =
        data->listCardCharacters[static_cast<size_t>(idCharacter)];
    characterStat = row.Clone();
    (void)rules.CalculateCharacterProgress(idCharacter, cardPlayer.level, characterStat);
    characterStatNextLevel = row.Clone();
    (void)rules.CalculateCharacterProgress(idCharacter, cardPlayer.level + 1, characterStatNextLevel);
    // As with spells, the next-level object now holds growth only, so a stat that stays the same
    // has a gain of 0 and is drawn as a plain number.
    characterStatNextLevel.SetDiferenceStats(characterStat);
    if (engine::GameObject* base = modelBase.get()) {
        const float scale = row.capSize == Structs::CapSize::Big      ? 1.5f
                            : row.capSize == Structs::CapSize::Medium ? 1.25f
                                                                      : 1.0f;
        // The scale is set outright rather than multiplied, so repeated drawing doesn't make the
        // base grow.
        base->SetLocalScale(engine::Vector3::one() * scale);
    }
    levelSkill2 = data->GetLevelForCharacterSkill(idCharacter, 2);
    levelSkill3 = data->GetLevelForCharacterSkill(idCharacter, 3);

    std::vector<TrackEntry> entries;
    for (const GameInfoManager::CharacterProgression& step : row.progression) {
        TrackEntry entry;
        entry.level = step.level;
        entry.stat = step.type == Structs::ProgressCharType::Stat;
        // Here the table names the skill itself, unlike the counted markers of spells: an ability
        // step with abilityLevel 2 drives marker 2.
        if (step.type == Structs::ProgressCharType::Ability) entry.skill = step.abilityLevel;
        entries.push_back(entry);
    }
    DrawTrack(entries);

    // The entrance animation belongs to a newly loaded model, so a redraw with the model in place
    // does not play it again.
    if (!character) {
        if (engine::GameObject* holder = TurnPivot(geoModel.get(), 180.0f)) {
            if (auto path = AssetBundleDirector::LoadCharacter(idCharacter)) {
                if (engine::GameObject* model = engine::Resources::Instantiate(*path, holder)) {
                    // Clears the model's own turn, leaving the starting angle to the pivot from
                    // TurnPivot.
                    model->SetLocalRotation(0.0f);
                    character = model;
                    if (auto* animator = model->GetComponentInChildren<CharacterAnimator>())
                        animator->DoComeinUI();
                }
            }
        }
    }

    SetText(labCharTurns, std::to_string(characterStat.turns));
    const GameInfoManager::CardCharacterStats& gain = characterStatNextLevel;
    // Pairs each label with its current value and its gain, so one loop draws them all. The labels
    // are held by reference to the panel's members.
    const struct {
        engine::Ref<UILabelMOD>& label;
        float value;
        float gain;
    } rows[] = {
        {labStamina, characterStat.stamina, gain.stamina},
        {labDistance, characterStat.force, gain.force},
        {labTackle, characterStat.hitPlayer, gain.hitPlayer},
        {labShoot, characterStat.shotBall, gain.shotBall},
        {labResistance, characterStat.resistencePlayer, gain.resistencePlayer},
        {labAbilityEffect, characterStat.abilityEffect, gain.abilityEffect},
    };
    for (const auto& stat : rows) {
        // Gains appear only when the upgrade can be paid right now; otherwise even a growing stat
        // shows just its rounded value.
        if (canUpgrade && stat.gain > 0.0f) {
            SetUpgradeStat(stat.label.get(), stat.value, stat.gain);
        } else {
            SetText(stat.label, Round(stat.value));
        }
    }
    // Decided by the value at the current level, not by the gain: an effect of 0 hides the row.
    SetActive(containerAbilityEffect, characterStat.abilityEffect > 0.0f);
}

// Rewrites names and descriptions for Setup and for a language change. It registers no stats, so a
// language change adds nothing to the level-up show.
void PanelCardStats::LanguageInfo() {
    const std::string rarity = Structs::ToString(cardStat.cardRarity);
    if (UISpriteMOD* title = backName.get()) title->spriteName("Title" + rarity);
    SetText(labCardRarity, Text("InventaryRarity" + rarity));
    UpdateSkillDescription(skillSelected);
    // The text keys use idType, the index into the spell or character table, not idCard: spell 4
    // reads "Spell04Name".
    const std::string id = TwoDigits(cardStat.idType);
    if (cardStat.cardType == Structs::CardType::Spell) {
        SetText(labCardName, Text("Spell" + id + "Name"));
        SetText(labCardSubName, Text("Spell" + id + "Subname"));
        SetText(labInfoCard, Text("Spell" + id + "Description"));
        // An instant spell has no turns to show, so a word stands where DrawSpell writes the
        // number for other types. The labArea texts below do the same for targets other than Area.
        if (spellStat.type == Structs::SpellType::InstantAction)
            SetText(labTurns, Text("InventaryStatInstant"));
        if (spellStat.target == Structs::SpellAmountTarget::Unique) {
            SetText(labArea, Text("InventaryStatUnique"));
        } else if (spellStat.target == Structs::SpellAmountTarget::FullCourt) {
            SetText(labArea, Text("InventaryStatFullCourt"));
        }
        SetText(labAffect, Text("InventaryStatAffect" + Structs::ToString(spellStat.affect)));
    } else {
        SetText(labCardName, Text("Character" + id + "Name"));
        SetText(labCardSubName, Text("Character" + id + "Subname"));
        SetText(labInfoCard, Text("Character" + id + "Description"));
        SetText(labCardSize, Text("InventaryCapSize" + Structs::ToString(characterStat.capSize)));
    }
}

// The keys differ by card type. For skill 2, spell 4 reads "SpellSkillUpgrade2", a title shared
// between spells, and "Spell04Skill2"; character 4 reads "Character04Skill2Name" and
// "Character04Skill2Description".
void PanelCardStats::UpdateSkillDescription(const std::string& skill) {
    const std::string id = TwoDigits(cardStat.idType);
    if (cardStat.cardType == Structs::CardType::Spell) {
        SetText(labSkillName, Text("SpellSkillUpgrade" + skill));
        SetText(labSkillDescrip, Text("Spell" + id + "Skill" + skill));
    } else {
        SetText(labSkillName, Text("Character" + id + "Skill" + skill + "Name"));
        SetText(labSkillDescrip, Text("Character" + id + "Skill" + skill + "Description"));
    }
}

void PanelCardStats::OnButtonSkill(engine::GameObject* button) {
    if (!button) return;
    std::string name = button->name();
    // The button's object name carries the skill: dropping the five letters of "Skill" turns
    // "Skill2" into "2".
    if (const size_t at = name.find("Skill"); at != std::string::npos) name.erase(at, 5);
    if (name != skillSelected) {
        // A punch still running is stopped and the scale put back to one; otherwise the new punch
        // would start from a half-changed size and settle there.
        if (tweenerSkill.IsActive()) tweenerSkill.Kill();
        if (UISpriteMOD* info = sprInfoSkill.get()) {
            info->gameObject()->SetLocalScale(engine::Vector3::one());
            tweenerSkill = engine::DOPunchScale(info->gameObject(), engine::Vector3::one() * 0.1f, 0.3f);
        }
        if (engine::GameObject* arrow = arrowSkill.get()) {
            const engine::Vector3 at = button->position();
            arrow->SetPosition({at.x, arrow->position().y, at.z});
        }
        // Any other name leaves the description and the selection as they were.
        if (name == "1" || name == "2" || name == "3") {
            UpdateSkillDescription(name);
            skillSelected = name;
        }
    }
    // Stands outside the change test, so tapping a locked skill that is already selected shows the
    // notice again. Skill 1 has no lock, and a locked skill's description is still shown.
    int32_t locked = 0;
    if (name == "2" && cardPlayer.level < levelSkill2) locked = levelSkill2;
    if (name == "3" && cardPlayer.level < levelSkill3) locked = levelSkill3;
    if (locked > 0) {
        MenuDirector* menu = MenuDirector::Instance();
        if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr)
            notice->ShowText(Text("CharacterSkillLocked") + " " + std::to_string(locked));
    }
}

void PanelCardStats::OnUpgrade() {
    // Taps are ignored while the show runs; canUpgrade and the prices still belong to the old
    // level until the panel is drawn again.
    if (LevelUpCard* show = levelUpCard.get(); show && show->isRunning()) return;
    PlayerManager* player = Player();
    if (canUpgrade) {
        // Coins spent meanwhile elsewhere: the upgrade is not given below its price.
        if (SpendCoins()) DoUpgrade(false);
        return;
    }
    const bool cardsShort = amountCards < needCards;
    const bool coinsThere = player && player->pCoins() >= needCoins;
    // Only a lack of coins alone goes on to the conversion: 10 of 20 cards ends here with the
    // notice, while 20 of 20 cards with 700 of 1000 coins passes.
    if (cardsShort || coinsThere) {
        MenuDirector* menu = MenuDirector::Instance();
        if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr)
            notice->ShowText(Text("ShopNoCards"));
        return;
    }
    PanelConvertGemsDirector* converter = PanelConvertGemsDirector::Instance();
    if (!converter) return;
    // The callback may run after the panel is gone, so it holds a Ref and tests it instead of
    // capturing the bare pointer.
    engine::Ref<PanelCardStats> self(this);
    converter->ShowConvert(needCoins, [self] {
        if (self) self->DoUpgradeWithConvert();
    });
}

// Takes the price as one transaction and reports true only when it was applied; on false OnUpgrade
// leaves the card as it is.
bool PanelCardStats::SpendCoins() {
    PlayerManager* player = Player();
    if (!player) return false;
    GoodsTransaction change;
    change.reason = "card upgrade";
    change.coins = -needCoins;
    // The callback gets its own copy of the price, so it does not depend on the panel or on a
    // later change of needCoins.
    const int32_t cost = needCoins;
    change.analytics = [cost] {
        Stats::Stage(Stats::INT_PARAMS::itemCost, cost);
        Stats::Stage(Stats::INT_PARAMS::productCost, 0);
    };
    return player->Apply(change) == GoodsResult::Applied;
}

// Takes no coins itself: OnUpgrade calls it only after SpendCoins succeeded. withConvert changes
// nothing but the staging of itemCost.
void PanelCardStats::DoUpgrade(bool withConvert) {
    PlayerManager* player = Player();
    if (!player) return;
    // Worked out before UpgradeCard receives cardPlayer, so the reported level is one above the
    // old one even if that call changes the card.
    const int32_t newLevel = cardPlayer.level + 1;
    const bool playerLevelUp = player->UpgradeCard(cardPlayer, needCards);
    // nextUpgradeSkillUp comes from the last Setup and so matches this level step. It is passed by
    // value, so the redraw during the show can set the member for the following level.
    if (LevelUpCard* show = levelUpCard.get()) show->Show(playerLevelUp, nextUpgradeSkillUp);
    // These values are staged before the analytics call below, so they are in place when it
    // reports the upgrade.
    Stats::Stage(Stats::STRING_PARAMS::itemName, cardStat.cardName);
    Stats::Stage(Stats::STRING_PARAMS::itemRarity, Structs::ToString(cardStat.cardRarity));
    Stats::Stage(Stats::INT_PARAMS::nivelCarta, newLevel);
    if (!withConvert) Stats::Stage(Stats::INT_PARAMS::itemCost, needCoins);
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->UpgradeCard();
    if (MenuDirector* menu = MenuDirector::Instance(); menu && menu->topInfo)
        menu->topInfo->UpdateCurrencies();
    engine::AudioSystem::Post("UI_Character_Upgrade", gameObject());
    if (MenuDirector* menu = MenuDirector::Instance()) {
        PanelMenu* panelMenu = menu->panelMenu.get();
        PanelScreens* screens = panelMenu ? panelMenu->panelScreens.get() : nullptr;
        if (screens && screens->panelDeck && screens->panelDeck->containerDeck)
            screens->panelDeck->containerDeck->UpdateAverageCost();
    }
}

void PanelCardStats::DestroyModel() {
    if (engine::GameObject* model = character.get()) engine::GameObject::Destroy(model);
    // spell refers to a component, so its game object is what gets destroyed; character is the
    // object itself.
    if (SpellUIStats* model = spell.get()) engine::GameObject::Destroy(model->gameObject());
    // Clearing both lets the next DrawCharacter or DrawSpell load a model again, since each loads
    // only when it holds none.
    character = nullptr;
    spell = nullptr;
}

void PanelCardStats::OnClose() {
    // Setup adds the action again when the panel is next filled.
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelCardStats::OnClose);
    DestroyModel();
    Hide(true, 0.0f);
}

void PanelCardStats::OnTapCharacter() {
    engine::GameObject* model = character.get();
    // Null for a spell card or when the model did not load; the tap then does nothing.
    if (!model) return;
    if (auto* animator = model->GetComponentInChildren<CharacterAnimator>()) animator->DoTapUI();
}
