// The layouts of the deck screen's cards, the card panel ("UI/PanelCardStats") with its level-up show, the
// player's level-up popup ("UI/PanelPlayerLevel") and the stat particles ("UI/ParticleStatUpgrade"), on the
// menu's 720 x 1280 virtual screen.
#include <string>

#include "cards/CardItem.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"
#include "rewards/ButtonDeck.h"
#include "rewards/ContainerDeck.h"
#include "rewards/LevelUpCard.h"
#include "rewards/PanelCardStats.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelPlayerLevel.h"
#include "rewards/ProgressCard.h"
#include "rewards/ShowParticles.h"
#include "ui/MenuWidgets.h"
#include "ui/UIGeoModel.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

// Atlas that the Sprite helper below looks in. Sprites of the common or panels atlas go through
// W::Sprite with their atlas named instead.
constexpr const char* kAtlas = "Collection";
// Serves both as the name the builder is registered under and as the name handed to LevelUpCard
// and PanelPlayerLevel, so the two sides stay in step.
constexpr const char* kParticleTemplate = "UI/ParticleStatUpgrade";
const Color kTitleColor = Color::FromBytes(255, 214, 90);
const Color kTextColor = Color::FromBytes(236, 242, 250);
const Color kDimText = Color::FromBytes(170, 190, 215);

// Slicing is the default because boxes and buttons are stretched to the size asked for; arrows,
// icons and other pictures pass false.
UISpriteMOD* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at, int w,
                    int h, int depth, bool sliced = true) {
    return W::Sprite(parent, name, sprite, at, w, h, depth, sliced, kAtlas);
}

// The text colour is set after W::Label has run, so it replaces whatever colour the style brings;
// a caller that wants another colour sets it on the returned label. Labels made here without a key
// are kept in a component's field so that their text can be set later.
UILabelMOD* Label(GameObject* parent, const std::string& name, Vector3 at, int w, int h, int size, int depth,
                  const std::string& key = {}, Style style = Style::BodyText) {
    UILabelMOD* label = W::Label(parent, name, at, w, h, size, depth, key, style);
    label->color(kTextColor);
    return label;
}

// A glow that pulses once where a stat grows.
void BuildStatParticle(GameObject& root) {
    UISpriteMOD* glow = W::Sprite(&root, "Glow", "Particle", {0, 0, 0}, 90, 90, 30, false, W::kCommonAtlas);
    // Fully transparent from the start, so a fresh particle shows nothing until its alpha is
    // raised.
    glow->alpha(0.0f);
    auto* fx = root.AddComponent<ShowParticles>();
    fx->sprite = glow;
    fx->duration = 0.5f;
}

// Makes a glow in place instead of through the template: a holder with ShowParticles on it and the
// transparent sprite as its child. One size serves for width and height. The duration is written
// even when the caller leaves it out, so 0 then replaces any default of the component.
ShowParticles* Glow(GameObject* parent, const std::string& name, Vector3 at, int size, int depth,
                    float duration = 0.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    UISpriteMOD* glow =
        W::Sprite(go, "Glow", "Particle", {0, 0, 0}, size, size, depth, false, W::kCommonAtlas);
    glow->alpha(0.0f);
    auto* fx = go->AddComponent<ShowParticles>();
    fx->sprite = glow;
    fx->duration = duration;
    return fx;
}

// Both panel builders call this first, since either panel may be the first one built. The check
// turns the later call into a no-op.
void RegisterParticle() {
    if (!engine::Resources::HasTemplate(kParticleTemplate))
        engine::Resources::RegisterTemplate(kParticleTemplate, &BuildStatParticle);
}

// One stat box: its name over its value.
UILabelMOD* StatBox(GameObject* parent, const std::string& name, const std::string& key, Vector3 at) {
    // The box is a holder named after the stat, and the label returned is the value's, not the
    // box. A caller that must reach the whole box finds it again by that name, as the ability box
    // does in the card panel.
    GameObject* box = GameObject::Create(name, parent);
    box->SetLocalPosition(at);
    Sprite(box, "Back", "StatBack", {0, 0, 0}, 290, 84, 3);
    UILabelMOD* title = Label(box, "Title", {0.0f, 20.0f, 0.0f}, 270, 34, 24, 4, key);
    title->color(kDimText);
    // The name decides how a count is written: CollectionRules::CountText gives decimals to a
    // label whose name holds "LabEffect". The box "Effect" makes "LabEffect", so 2.5 can show as
    // 2.5; "AbilityEffect" makes "LabAbilityEffect", which doesn't hold that text and counts in
    // whole numbers.
    return Label(box, "Lab" + name, {0.0f, -16.0f, 0.0f}, 270, 40, 32, 4);
}

}  // namespace

// ---------------------------------------------------------------- the deck screen's cards

void ContainerDeck::BuildInto(GameObject* content, PanelDeck* deck) {
    // Container and panel are linked both ways before the parts are made, and every part kept for
    // later is stored in a field or list of one of them.
    auto* container = GameObject::Create("ContainerDeck", content)->AddComponent<ContainerDeck>();
    deck->containerDeck = container;
    container->panelDeck = deck;
    GameObject* root = container->gameObject();
    // Heights in the terms of CollectionRules::ColliderHeight. With 20 owned cards, 12 lie outside
    // the deck and fill three rows, which adds 3 x 190 = 570 to the 750 before the rows of the
    // remaining cards are counted.
    container->initHeighCollider = 750;
    container->heighRowFoundedCollider = 190;
    container->heighRowRestCollider = 190;

    // Buttons stand 170 apart from x = -170, so the first three sit at -170, 0 and 170 with 40
    // free between their 130 wide sprites. The list is filled in this order, so a button's index
    // is its deck's index.
    for (int i = 0; i < PlayerManager::kDeckCount; ++i) {
        auto* button = Sprite(root, "ButtonDeck" + std::to_string(i), "DeckButton",
                              {-170.0f + 170.0f * static_cast<float>(i), 335.0f, 0.0f}, 130, 60, 4)
                           ->gameObject()
                           ->AddComponent<ButtonDeck>();
        GameObject* go = button->gameObject();
        // Eight units larger than the button on each side and one depth lower, so it shows as a
        // rim once its alpha is raised.
        button->back = Sprite(go, "Back", "DeckButtonBack", {0, 0, 0}, 146, 76, 3);
        button->back->alpha(0.0f);
        button->labNum = Label(go, "LabNum", {0, 0, 0}, 100, 50, 34, 5, {}, Style::ButtonGreen);
        button->arrow = Sprite(go, "Arrow", "DeckArrow", {0.0f, 42.0f, 0.0f}, 24, 16, 5, false);
        button->panelDeck = deck;
        // The resting pose repeats the layout above: 335 is the y the button was created at and 42
        // the arrow's. Move them together, or the button will jump when it first changes state.
        // The enabled pose lifts both by 6, and the arrow's resting scale of 0 hides it.
        button->disablePositionY = 335.0f;
        button->enablePositionY = 341.0f;
        button->disableScaleCrest = 0.9f;
        button->enableScaleCrest = 1.05f;
        button->disablePositionArrow = 42.0f;
        button->enablePositionArrow = 48.0f;
        button->disableScaleArrow = 0.0f;
        button->enableScaleArrow = 1.0f;
        button->disableSizeLabel = 30;
        button->enableSizeLabel = 36;
        button->colorDisable = Color::FromBytes(255, 255, 255, 0);
        button->colorEnable = kTitleColor;
        W::Button(go->GetComponent<UISpriteMOD>())->onClick.Add(button, &ButtonDeck::OnClick);
        deck->listButtonsDeck.push_back(button);
    }

    // The eight slots, two rows of four.
    for (int i = 0; i < ContainerDeck::kDeckCards; ++i) {
        // Column is i % 4 and the row changes at 4: slot 5 lands at x = -232 + 155 = -77 and y =
        // -10. The list keeps the slot order, so its index is the slot number.
        CardItem* slot = CardItem::Create(root);
        GameObject* go = slot->gameObject();
        go->SetName("Slot" + std::to_string(i));
        go->SetLocalPosition({-232.0f + 155.0f * static_cast<float>(i % 4), i < 4 ? 205.0f : -10.0f, 0.0f});
        go->SetLocalScale(Vector3::one() * 0.78f);
        container->listCardsDeck.push_back(slot);
    }
    container->labCostAverageElixir =
        Label(root, "LabCostAverageElixir", {-150.0f, -150.0f, 0.0f}, 300, 40, 28, 4);
    container->labCardFounded = Label(root, "LabCardFounded", {-150.0f, -190.0f, 0.0f}, 300, 40, 26, 4);
    container->labCardFounded->color(kDimText);
    // The label has no key of its own because the wording depends on the current sort; the names
    // for it are in CollectionRules::SortTextKey.
    UISpriteMOD* sort = Sprite(root, "ButtonSort", "SortButton", {175.0f, -170.0f, 0.0f}, 250, 70, 4);
    container->labSort =
        Label(sort->gameObject(), "LabSort", {0, 0, 0}, 230, 50, 26, 5, {}, Style::ButtonGreen);
    W::Button(sort)->onClick.Add(container, &ContainerDeck::ChangeSortCards);

    // The collection under them, four cards to a row.
    GameObject* collection = GameObject::Create("CollectionCards", root);
    collection->SetLocalPosition({0.0f, -250.0f, 0.0f});
    UISpriteMOD* back = Sprite(collection, "Back", "CollectionBack", {0.0f, -400.0f, 0.0f}, 650, 820, 1);
    container->backCardCollection = back;
    GameObject* gridGo = GameObject::Create("TableCards", collection);
    // Same first column and same 155 step as the slots above, so the collection's columns line up
    // with the deck's.
    gridGo->SetLocalPosition({-232.0f, -110.0f, 0.0f});
    auto* grid = gridGo->AddComponent<engine::UIGrid>();
    grid->maxPerLine = 4;
    grid->cellWidth = 155.0f;
    grid->cellHeight = 250.0f;
    // The grid orders cards by object name, which is what CollectionRules::SortName is for: "_1_"
    // puts owned cards ahead of "_2_", and the three-digit id puts 007 ahead of 012, where plain
    // 12 would come before 7. A new sort therefore needs new names and then a new layout.
    grid->sorting = engine::UITable::Sorting::Alphabetic;
    // Inactive cards take no cell, so hiding one closes the gap at the next layout.
    grid->hideInactive = true;
    container->tableCards = grid;
    container->collectionCardsContainer = collection;

    // The change mode: the card being placed, with a line saying where it goes.
    GameObject* change = GameObject::Create("ChangeCard", root);
    change->SetLocalPosition({0.0f, -300.0f, 0.0f});
    CardItem* changeCard = CardItem::Create(change);
    changeCard->gameObject()->SetLocalPosition({0.0f, -40.0f, 0.0f});
    container->cardItemChange = changeCard;
    Label(change, "LabChange", {0.0f, 110.0f, 0.0f}, 600, 44, 28, 4, "InventaryChooseSlot");
    // Hidden until a card is being placed; the container keeps the reference needed to switch it
    // on.
    change->SetActive(false);
    container->changeCardContainer = change;
}

// ---------------------------------------------------------------- the card panel

void PanelCardStats::BuildTemplate(GameObject& root) {
    RegisterParticle();
    // The component is added before the widgets because each part below is stored in its fields as
    // it is made.
    auto* panel = root.AddComponent<PanelCardStats>();
    panel->panel = root.AddComponent<engine::UIPanel>();
    // Lower than the 32 of the level-up popup, so the popup is drawn over this panel when both are
    // open.
    panel->panel->depth(20);
    W::Blocker(&root, 0.6f, 0);
    Sprite(&root, "Background", "PanelCardBack", {0.0f, -5.0f, 0.0f}, 670, 1010, 1);
    panel->backName = Sprite(&root, "BackName", "TitleCommon", {0.0f, 440.0f, 0.0f}, 540, 80, 2);
    panel->labCardName =
        Label(&root, "LabCardName", {0.0f, 442.0f, 0.0f}, 520, 64, 44, 4, {}, Style::Header1);
    panel->labCardSubName = Label(&root, "LabCardSubName", {0.0f, 382.0f, 0.0f}, 600, 40, 28, 4);
    panel->labCardSubName->color(kDimText);
    UISpriteMOD* close =
        W::Sprite(&root, "Close", "Close", {296.0f, 462.0f, 0.0f}, 76, 76, 6, false, W::kCommonAtlas);
    W::Button(close, "Close")->onClick.Add(panel, &PanelCardStats::OnClose);

    // Header card and its level-up flashes.
    CardItem* card = CardItem::Create(&root);
    GameObject* cardGo = card->gameObject();
    cardGo->SetLocalPosition({-170.0f, 245.0f, 0.0f});
    panel->cardItem = card;
    panel->labCardRarity = Label(&root, "LabCardRarity", {-170.0f, 92.0f, 0.0f}, 300, 40, 28, 4);
    // The show hangs under the header card, so its flashes are placed relative to the card and
    // follow it if it moves.
    auto* show = GameObject::Create("LevelUpCard", cardGo)->AddComponent<LevelUpCard>();
    GameObject* showGo = show->gameObject();
    show->panelCardStats = panel;
    // Borrows the progress bar the card already has, so the card must be created first.
    show->progress = card->progressCard;
    // Created disabled, so it catches no touches while the panel is merely open. The show holds
    // the reference for switching it.
    auto* blocker = root.AddComponent<engine::UIBoxCollider>();
    blocker->SetEnabled(false);
    show->boxCollider = blocker;
    show->cardWhite =
        W::Sprite(showGo, "CardWhite", "White", {0.0f, 4.0f, 0.0f}, 126, 158, 14, false, W::kCommonAtlas);
    show->cardWhite->alpha(0.0f);
    show->cardUpLevel = W::Sprite(showGo, "CardUpLevel", "Particle", {0.0f, 4.0f, 0.0f}, 200, 240, 15, false,
                                  W::kCommonAtlas);
    show->cardUpLevel->alpha(0.0f);
    // These two get no duration, so 0 is stored, unlike the 0.8 of the effects below. Both sit at
    // the same height under the card, the moving one further left.
    show->particleCards = Glow(showGo, "ParticleCards", {0.0f, -118.0f, 0.0f}, 70, 16);
    show->particleCardsMove = Glow(showGo, "ParticleCardsMove", {-66.0f, -118.0f, 0.0f}, 46, 17);
    show->fxCardLevelUp = Glow(showGo, "FxCardLevelUp", {0, 0, 0}, 260, 13, 0.8f);
    show->fxCardNewSkill = Glow(showGo, "FxCardNewSkill", {0, 0, 0}, 300, 13, 0.8f);
    // Parented to the panel's root and not to the card, since the skills it belongs with lie on
    // the track further down.
    show->fxNewSkill = Glow(&root, "FxNewSkill", {0, 0, 0}, 120, 12, 0.8f);
    show->particleStatUpgrade = kParticleTemplate;
    panel->levelUpCard = show;

    // The model on its base.
    GameObject* modelBase = GameObject::Create("ModelBase", &root);
    modelBase->SetLocalPosition({150.0f, 250.0f, 0.0f});
    Sprite(modelBase, "Circle", "ModelCircle", {0, 0, 0}, 200, 200, 2, false);
    panel->modelBase = modelBase;
    panel->baseModel = Sprite(&root, "BaseModel", "BaseCommon", {150.0f, 150.0f, 0.0f}, 200, 50, 2, false);
    // The order runs from common to legendary and is the index order of the list, so keep it when
    // adding a sprite.
    panel->listBaseRarity = {"BaseCommon", "BaseRare", "BaseEpic", "BaseLegendary"};
    GameObject* geo = GameObject::Create("GeoModel", &root);
    geo->SetLocalPosition({150.0f, 250.0f, 0.0f});
    // Without a collider the object would get no taps or drags; its size matches the circle behind
    // the model.
    geo->AddComponent<engine::UIBoxCollider>()->size = {200, 200};
    // The handler holds a checked reference, not the raw pointer, so a tap that arrives after the
    // panel is gone is dropped.
    engine::UIEventListener::Get(geo)->onClick = [ref = engine::Ref<PanelCardStats>(panel)](GameObject*) {
        if (ref) ref->OnTapCharacter();
    };
    // A drag across the model turns it.
    geo->AddComponent<UIGeoModel>()->geoRot = GameObject::Create("GeoRot", geo);
    panel->geoModel = geo;
    panel->labCardSize = Label(&root, "LabCardSize", {150.0f, 92.0f, 0.0f}, 300, 40, 26, 4);

    // The stats.
    GameObject* chars = GameObject::Create("ContainerCharacterStats", &root);
    // Character and spell stats are built at the same place, so only one of the two containers can
    // sensibly be active. Boxes are 290 x 84 on a 300 x 88 step, which leaves 10 between columns
    // and 4 between rows.
    chars->SetLocalPosition({0.0f, 30.0f, 0.0f});
    panel->labStamina = StatBox(chars, "Stamina", "InventaryStatStamina", {-150.0f, 0.0f, 0.0f});
    panel->labCharTurns = StatBox(chars, "Turns", "InventaryStatTurns", {150.0f, 0.0f, 0.0f});
    panel->labDistance = StatBox(chars, "Distance", "InventaryStatDistance", {-150.0f, -88.0f, 0.0f});
    panel->labTackle = StatBox(chars, "Tackle", "InventaryStatTackle", {150.0f, -88.0f, 0.0f});
    panel->labShoot = StatBox(chars, "Shoot", "InventaryStatShot", {-150.0f, -176.0f, 0.0f});
    panel->labResistance = StatBox(chars, "Resistance", "InventaryStatResistance", {150.0f, -176.0f, 0.0f});
    panel->labAbilityEffect =
        StatBox(chars, "AbilityEffect", "InventaryStatAbility", {-150.0f, -264.0f, 0.0f});
    // StatBox returned the value label, so the box itself is looked up by name to let it be hidden
    // with its title. The text must equal the name passed just above.
    panel->containerAbilityEffect = chars->FindChild("AbilityEffect");
    panel->containerCharacterStats = chars;
    GameObject* spells = GameObject::Create("ContainerSpellStats", &root);
    spells->SetLocalPosition({0.0f, 30.0f, 0.0f});
    panel->labEffect = StatBox(spells, "Effect", "InventaryStatEffect", {-150.0f, 0.0f, 0.0f});
    panel->labTurns = StatBox(spells, "Turns", "InventaryStatTurns", {150.0f, 0.0f, 0.0f});
    panel->labArea = StatBox(spells, "Area", "InventaryStatArea", {-150.0f, -88.0f, 0.0f});
    panel->labAffect = StatBox(spells, "Affect", "InventaryStatAffectTitle", {150.0f, -88.0f, 0.0f});
    panel->containerSpellStats = spells;
    // Fills the free place right of the ability box: that one is at 30 - 264 = -234 too. It hangs
    // from the root, so it doesn't vanish with either stats container.
    panel->labInfoCard = Label(&root, "LabInfoCard", {150.0f, -234.0f, 0.0f}, 290, 84, 20, 4);
    panel->labInfoCard->color(kDimText);

    // The level track with the three skills, then the chosen skill's texts.
    GameObject* table = GameObject::Create("TableSkills", &root);
    table->SetLocalPosition({-273.0f, -312.0f, 0.0f});
    // A child's place on the track follows from its name and from whether it is active, not from
    // the order of creation below. Steps are 36 wide in cells of 42, so 6 stays free between two
    // of them.
    auto* track = table->AddComponent<engine::UIGrid>();
    track->cellWidth = 42.0f;
    track->cellHeight = 60.0f;
    track->sorting = engine::UITable::Sorting::Alphabetic;
    track->hideInactive = true;
    panel->tableSkills = table;
    for (int i = 0; i < 13; ++i)
        panel->listSkillLevels.push_back(
            Sprite(table, "SkillLevelStep" + std::to_string(i), "BarBack", {0, 0, 0}, 36, 16, 3));
    // Counts from 1 because the object and sprite names do, while the lists count from 0: skill 2
    // is at index 1 in each of the lists filled here.
    for (int k = 1; k <= 3; ++k) {
        GameObject* marker = GameObject::Create("SkillLevelMain" + std::to_string(k), table);
        panel->listWidgetSkills.push_back(marker);
        panel->listOverSkills.push_back(
            Sprite(marker, "Over", "BarBack" + std::to_string(k), {0, 0, 0}, 56, 56, 4, false));
        UISpriteMOD* button = Sprite(marker, "Skill" + std::to_string(k),
                                     "Spr_Card00_Skill0" + std::to_string(k), {0, 0, 0}, 44, 44, 5, false);
        // A lambda is used because OnButtonSkill needs to know which button was pressed. Panel and
        // button are both checked references, and the click is ignored if either is gone.
        W::Button(button)->onClick.Add(
            panel, ("skill" + std::to_string(k)).c_str(),
            [ref = engine::Ref<PanelCardStats>(panel), go = engine::Ref<GameObject>(button->gameObject())] {
                if (ref && go) ref->OnButtonSkill(go.get());
            });
        panel->listButtonSkills.push_back(button);
        panel->listLabLevelSkills.push_back(Label(marker, "LabLevel", {0.0f, -38.0f, 0.0f}, 84, 22, 15, 5));
    }
    // Kept out of the track on purpose of layout: as children of the grid these backs would take
    // up cells.
    panel->backSkill2 = Sprite(&root, "BackSkill2", "StatBack", {0, 0, 0}, 70, 70, 2, true)->gameObject();
    panel->backSkill3 = Sprite(&root, "BackSkill3", "StatBack", {0, 0, 0}, 70, 70, 2, true)->gameObject();
    // Starts under the track's first cell, at the same x = -273, just above the skill text box.
    panel->arrowSkill =
        Sprite(&root, "ArrowSkill", "SkillArrow", {-273.0f, -360.0f, 0.0f}, 28, 20, 6, false)->gameObject();
    // The skill's name and description are children of this box, so they move and hide with it.
    panel->sprInfoSkill = Sprite(&root, "SprInfoSkill", "SkillInfoBack", {0.0f, -400.0f, 0.0f}, 620, 74, 2);
    panel->labSkillName =
        Label(panel->sprInfoSkill->gameObject(), "LabSkillName", {0.0f, 17.0f, 0.0f}, 590, 32, 25, 4);
    panel->labSkillName->color(kTitleColor);
    panel->labSkillDescrip =
        Label(panel->sprInfoSkill->gameObject(), "LabSkillDescrip", {0.0f, -16.0f, 0.0f}, 590, 30, 20, 4);

    // The upgrade, under the panel.
    GameObject* upgrade = GameObject::Create("ContainerUpgrade", &root);
    // The background ends at -5 - 505 = -510; the 66 high button reaches down to -495 and so stays
    // just inside it.
    upgrade->SetLocalPosition({0.0f, -462.0f, 0.0f});
    UISpriteMOD* button =
        Sprite(upgrade, "ButtonUpgrade", "Spr_ButtonYellow", {130.0f, 0.0f, 0.0f}, 280, 66, 4);
    W::Button(button)->onClick.Add(panel, &PanelCardStats::OnUpgrade);
    Label(button->gameObject(), "LabUpgrade", {0.0f, 13.0f, 0.0f}, 260, 34, 27, 5, "InventaryUpgrade",
          Style::ButtonGreen);
    W::Sprite(button->gameObject(), "Coin", "Coin", {-50.0f, -16.0f, 0.0f}, 28, 28, 5, false,
              W::kCommonAtlas);
    panel->labCostUpgrade =
        Label(button->gameObject(), "LabCostUpgrade", {20.0f, -16.0f, 0.0f}, 140, 30, 25, 6);
    panel->buttonUpgrade = button;
    panel->labExpUpgrade = Label(upgrade, "LabExpUpgrade", {-160.0f, 0.0f, 0.0f}, 260, 40, 28, 4);
    panel->containerUpgrade = upgrade;
    panel->buttonHackCards = GameObject::Create("ButtonHackCards", &root);
    // Done last, once the parts are wired: the panel starts switched off and appears when it is
    // activated.
    root.SetActive(false);
}

// ---------------------------------------------------------------- the player's level-up popup

void PanelPlayerLevel::BuildTemplate(GameObject& root) {
    RegisterParticle();
    auto* popup = root.AddComponent<PanelPlayerLevel>();
    popup->panel = root.AddComponent<engine::UIPanel>();
    // Above the card panel's 20, so the popup covers it.
    popup->panel->depth(32);
    W::Blocker(&root, 0.7f, 0);
    Sprite(&root, "Background", "PanelCardBack", {0, 0, 0}, 620, 900, 1);
    Label(&root, "Title", {0.0f, 380.0f, 0.0f}, 560, 70, 48, 3, "PlayerLevelTitle", Style::Header1)
        ->color(kTitleColor);
    Sprite(&root, "Star", "LevelStar", {0.0f, 230.0f, 0.0f}, 190, 190, 2, false);
    popup->labLevel = Label(&root, "LabLevel", {0.0f, 232.0f, 0.0f}, 160, 100, 84, 4, {}, Style::Header1);
    popup->labLevelUp = Label(&root, "LabLevelUp", {0.0f, 100.0f, 0.0f}, 560, 56, 40, 4, "PlayerLevelUp");
    popup->labLevelUp->color(kTitleColor);
    // One depth below the star and twice its size, so the glow stands out 95 units around it. It
    // also has the longest duration of the effects built here.
    popup->fxLevelUpParticle = Glow(&root, "FxLevelUp", {0.0f, 230.0f, 0.0f}, 380, 1, 2.0f);
    GameObject* stats = GameObject::Create("ContainerStats", &root);
    stats->SetLocalPosition({0.0f, 10.0f, 0.0f});
    popup->labStamina = StatBox(stats, "Stamina", "InventaryStatStamina", {-150.0f, 0.0f, 0.0f});
    // The box is named "Power" but its title is the distance text, the same key the card panel
    // uses for its distance stat.
    popup->labPower = StatBox(stats, "Power", "InventaryStatDistance", {150.0f, 0.0f, 0.0f});
    popup->labTackle = StatBox(stats, "Tackle", "InventaryStatTackle", {-150.0f, -88.0f, 0.0f});
    popup->labShot = StatBox(stats, "Shot", "InventaryStatShot", {150.0f, -88.0f, 0.0f});
    popup->labResistence = StatBox(stats, "Resistence", "InventaryStatResistance", {0.0f, -184.0f, 0.0f});
    popup->containerStats = stats;
    popup->particleStatUpgrade = kParticleTemplate;
    popup->labUnlocked = Label(&root, "LabUnlocked", {0.0f, -250.0f, 0.0f}, 560, 44, 30, 4);
    // League icon, crest and chest share one place under the unlock text, so at most one should be
    // active for a given reward. All three are left active here.
    popup->iconLeage = Sprite(&root, "IconLeague", "League00", {0.0f, -330.0f, 0.0f}, 96, 96, 4, false);
    // A child of the icon, so the league's name disappears together with it.
    popup->labLeague =
        Label(popup->iconLeage->gameObject(), "LabLeague", {0.0f, -60.0f, 0.0f}, 300, 30, 24, 5);
    popup->crestCustom =
        Sprite(&root, "Crest", "CrestSample", {0.0f, -330.0f, 0.0f}, 90, 104, 4, false)->gameObject();
    popup->chestIcon =
        Sprite(&root, "ChestIcon", "ChestTexture_00", {0.0f, -330.0f, 0.0f}, 120, 104, 4, false);
    // Sits below the background, which ends at -450, while the button's top edge is at -475. Its
    // sprite is in the panels atlas, hence W::Sprite.
    UISpriteMOD* ok = W::Sprite(&root, "ButtonOk", "Spr_ButtonGreen", {0.0f, -520.0f, 0.0f}, 260, 90, 5, true,
                                W::kPanelsAtlas);
    Label(ok->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 240, 60, 36, 6, "ButtonOK", Style::ButtonGreen);
    W::Button(ok)->onClick.Add(popup, &PanelPlayerLevel::OnClose);
    popup->buttonOk = ok->gameObject();
    root.SetActive(false);
}
