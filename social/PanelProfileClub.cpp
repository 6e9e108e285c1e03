#include "social/PanelProfileClub.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/LabelConfig.h"
#include "core/PlayerManagerBase.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "menu/MenuDirector.h"
#include "ui/UIBuild.h"

namespace {

engine::Ref<PanelProfileClub> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr const char* kAtlas = "Panels";

engine::UILabel* AddLabel(engine::GameObject* parent, const char* name, engine::Vector3 pos, int width,
                          int size, engine::UILabel::Alignment alignment, TextTypes::TEXT_TYPES style,
                          engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(pos);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(width, size + 16);
    label->fontSize(size);
    label->depth(3);
    label->alignment(alignment);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->color(color);
    go->AddComponent<LabelConfig>()->textType = style;
    return label;
}

const engine::Color kCaption = engine::Color::FromBytes(170, 190, 220);
const engine::Color kValue = engine::Color::FromBytes(255, 255, 255);
const engine::Color kTitle = engine::Color::FromBytes(255, 214, 90);

// One row of the statistics: a caption on the left, the value on the right.
engine::UILabel* AddRow(engine::GameObject* parent, const char* name, const char* captionKey, float y) {
    engine::UILabel* caption =
        AddLabel(parent, "Caption", {-130.0f, y, 0.0f}, 300, 32, engine::UILabel::Alignment::Left,
                 TextTypes::TEXT_TYPES::BodyText, kCaption);
    caption->text(EasyLocalizationDataBase::Text(captionKey));
    return AddLabel(parent, name, {160.0f, y, 0.0f}, 220, 34, engine::UILabel::Alignment::Right,
                    TextTypes::TEXT_TYPES::NumberWhite, kValue);
}

void BuildPanel(engine::GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(60);
    auto* screen = root.AddComponent<PanelProfileClub>();
    screen->panel = uiPanel;
    screen->type = PanelTransitions::TypeTransitions::Punch;

    // A dim cover that also takes the taps meant for the menu below.
    ui_build::DimCover(&root);

    auto* back = engine::GameObject::Create("Background", &root)->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas(kAtlas));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(640, 860);
    back->depth(1);

    engine::GameObject* close = engine::GameObject::Create("ButtonClose", &root);
    close->SetLocalPosition({280.0f, 390.0f, 0.0f});
    auto* closeSprite = close->AddComponent<engine::UISprite>();
    closeSprite->atlas(engine::UIResources::GetAtlas(kAtlas));
    closeSprite->spriteName("Spr_ButtonClose");
    closeSprite->SetDimensions(76, 76);
    closeSprite->depth(4);
    close->AddComponent<engine::UIBoxCollider>();
    close->AddComponent<engine::UIButton>()->onClick.Add(static_cast<PanelProfile*>(screen),
                                                         &PanelProfile::OnClose);

    using A = engine::UILabel::Alignment;
    screen->labPlayer = AddLabel(&root, "LabPlayer", {0.0f, 330.0f, 0.0f}, 520, 48, A::Center,
                                 TextTypes::TEXT_TYPES::Header1, kTitle);
    screen->labID = AddLabel(&root, "LabID", {0.0f, 280.0f, 0.0f}, 520, 26, A::Center,
                             TextTypes::TEXT_TYPES::BodyText, kCaption);
    screen->labLevel = AddRow(&root, "LabLevel", "ProfileLevel", 200.0f);
    screen->labNumCups = AddRow(&root, "LabNumCups", "ProfileCups", 140.0f);
    screen->labStadium = AddRow(&root, "LabStadium", "ProfileStadium", 80.0f);
    screen->labWins = AddRow(&root, "LabWins", "ProfileWins", 0.0f);
    screen->labWins3Goals = AddRow(&root, "LabWins3Goals", "ProfileGoals", -60.0f);
    screen->labMaxCups = AddRow(&root, "LabMaxCups", "ProfileMaxCups", -120.0f);
    screen->labFounded = AddRow(&root, "LabFounded", "ProfileCardsFound", -180.0f);
    screen->labAverageCost = AddLabel(&root, "LabAverageCost", {0.0f, -250.0f, 0.0f}, 560, 32, A::Center,
                                      TextTypes::TEXT_TYPES::BodyText, kValue);

    engine::GameObject* clubs = engine::GameObject::Create("ContainerClubs", &root);
    clubs->SetLocalPosition({0.0f, -330.0f, 0.0f});
    AddLabel(clubs, "Caption", {0.0f, 25.0f, 0.0f}, 560, 28, A::Center, TextTypes::TEXT_TYPES::BodyText,
             kCaption)
        ->text(EasyLocalizationDataBase::Text("ProfileClub"));
    screen->labClubName = AddLabel(clubs, "LabClubName", {0.0f, -20.0f, 0.0f}, 560, 36, A::Center,
                                   TextTypes::TEXT_TYPES::Header3, kValue);
    screen->containerClubs = clubs;

    engine::GameObject* buttons = engine::GameObject::Create("ContainerButtons", &root);
    buttons->SetLocalPosition({0.0f, -330.0f, 0.0f});
    screen->labRole = AddLabel(buttons, "LabRole", {0.0f, 0.0f, 0.0f}, 560, 36, A::Center,
                               TextTypes::TEXT_TYPES::Header3, kValue);
    screen->containerButtons = buttons;
    root.SetActive(false);
}

}  // namespace

void PanelProfileClub::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
}

PanelProfileClub* PanelProfileClub::Instance() {
    if (instance) return instance.get();
    RegisterTemplate();
    MenuDirector* menu = MenuDirector::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, menu ? menu->cameraUI.get() : nullptr);
}

void PanelProfileClub::Awake() {
    if (!instance) instance = this;
}

void PanelProfileClub::Setup(bool isPlayerClub, PlayerManagerBase& profile) {
    gameObject()->SetActive(true);
    PanelProfile::Setup(profile);
    if (labID) labID->gameObject()->SetActive(false);
    player = &profile;
    canPromote = canKick = canDemote = false;
    if (containerButtons) containerButtons->SetActive(isPlayerClub);
    if (containerClubs) containerClubs->SetActive(!isPlayerClub);
    if (!isPlayerClub) {
        const std::string name = profile.current_club >= 0 ? profile.clubManager.club.name : "";
        if (labClubName)
            labClubName->text(name.empty() ? EasyLocalizationDataBase::Text("ProfileNoClub") : name);
        return;
    }
    if (labRole)
        labRole->text(EasyLocalizationDataBase::Text("ClubUserRol" + TwoDigits(profile.current_club_role)));
}
