// The templates of the chest show: the screen (a 1080 x 1920 layout: the chest low in the middle, the
// revealed card at the upper left with its description at the right, the result grid at the top, the
// buttons at the bottom) and one placeholder chest model per chest type.
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "rewards/ChestAnimator.h"
#include "rewards/ChestController.h"
#include "rewards/ChestModelAnimator.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"
#include "ui/UITableMOD.h"

namespace {

using SpriteType = UIBasicSpriteMOD::Type;

constexpr int kPanelDepth = 40;
const engine::Color kYellow = engine::Color::FromBytes(255, 222, 80);

// The position is local to the parent, so moving the parent carries the point along. The result is
// a bare object with no widget, which suits anchors and containers.
engine::GameObject* Point(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    return go;
}

// A Point with a sized widget on it. The children hang from one object, so a whole block such as
// the skill box can be switched at once.
engine::UIWidget* Group(engine::GameObject* parent, const char* name, engine::Vector3 at, int w, int h) {
    auto* go = Point(parent, name, at);
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(w, h);
    return widget;
}

// The handler keeps a Ref and looks the panel up at the tap, so a tap that comes after the panel
// is gone does nothing. Assigning onClick replaces an earlier handler on the same object.
void OnTap(engine::GameObject* go, engine::Ref<PanelOpenChest> panel, void (PanelOpenChest::*action)()) {
    engine::UIEventListener::Get(go)->onClick = [panel, action](engine::GameObject*) {
        if (PanelOpenChest* p = panel.get()) (p->*action)();
    };
}

// The sprite starts at alpha 0, so the glow stays invisible until something raises it, even though
// its object is active. The size is used for both width and height.
ShowParticles* Glow(engine::GameObject* parent, const char* name, engine::UIAtlas* atlas, engine::Vector3 at,
                    int size, int depth, engine::Color color) {
    UISpriteMOD* sprite =
        ui_build::Sprite(parent, name, atlas, "ChestGlow", size, size, depth, at, SpriteType::Simple);
    sprite->color(color);
    sprite->alpha(0.0f);
    auto* fx = sprite->gameObject()->AddComponent<ShowParticles>();
    fx->sprite = sprite;
    return fx;
}

// A box with a lid and a lock, tinted by type; the cards leave from just above the box.
void BuildChestModel(engine::GameObject& root, int type) {
    // The root holds the controller, "Animated" holds the two animation components, and "Body"
    // holds the sprites. Moving or scaling the body therefore leaves the card points and the
    // glows, which hang from the root, where they are.
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Chests");
    const engine::Color tint = ChestController::BodyColor(static_cast<Structs::ChestType>(type));
    auto* controller = root.AddComponent<ChestController>();
    auto* part = engine::GameObject::Create("Animated", &root);
    auto* body = engine::GameObject::Create("Body", part);
    UISpriteMOD* box = ui_build::Sprite(body, "Box", atlas, "ChestBox", 280, 170, 6, {0, -30, 0});
    box->color(tint);
    UISpriteMOD* lid = ui_build::Sprite(body, "Lid", atlas, "ChestLid", 300, 90, 7, {0, 65, 0});
    lid->color(tint);
    ui_build::Sprite(body, "Lock", atlas, "ChestLock", 54, 62, 8, {0, 15, 0}, SpriteType::Simple);
    // The references form a chain: the controller knows the animator, the animator knows the
    // events component, and that one knows the controller. All three must be set, or a step of the
    // opening cannot reach the next.
    auto* events = part->AddComponent<ChestAnimator>();
    events->chest = controller;
    auto* animator = part->AddComponent<ChestModelAnimator>();
    animator->body = body;
    animator->lid = lid->gameObject();
    animator->events = events;
    controller->animator = animator;
    // With centred sprites the box spans -115 to 55 in height (-30 plus or minus 85), so a start
    // at 60 lies 5 units above its upper edge. A change of the box size needs a new value here.
    controller->initCard = Point(&root, "InitCard", {0, 60, 0});
    controller->positionCardsLeft = Point(&root, "CardsLeft", {230, 120, 0});
    // Depths 5, 4 and 3 keep the three glows behind the box at 6, the lid at 7 and the lock at 8.
    controller->particlesClose = Glow(&root, "GlowClosed", atlas, {0, 0, 0}, 340, 5, tint);
    controller->particlesOpen =
        Glow(&root, "GlowOpen", atlas, {0, 120, 0}, 360, 4, engine::Color::FromBytes(255, 250, 210));
    controller->particlesGlow = Glow(&root, "Glow", atlas, {0, 40, 0}, 460, 3, tint);
}

}  // namespace

// The enum value is the index into the table, so the order of the colors must follow the order of
// the chest types.
engine::Color ChestController::BodyColor(Structs::ChestType type) {
    static const engine::Color kColors[] = {
        engine::Color::FromBytes(176, 120, 60), engine::Color::FromBytes(190, 200, 212),
        engine::Color::FromBytes(240, 190, 50), engine::Color::FromBytes(70, 170, 100),
        engine::Color::FromBytes(140, 80, 220), engine::Color::FromBytes(210, 80, 50),
        engine::Color::FromBytes(230, 70, 170), engine::Color::FromBytes(60, 120, 220),
        engine::Color::FromBytes(250, 215, 70)};
    const int index = static_cast<int>(type);
    // The bound 9 is the number of entries above and has to grow with them. A type of -1 or 9
    // gives gray instead of a read outside the table.
    return index >= 0 && index < 9 ? kColors[index] : engine::Color::gray();
}

void ChestController::RegisterTemplates() {
    for (int type = 0; type < 9; ++type) {
        const std::string path = TemplatePath(static_cast<Structs::ChestType>(type));
        // A template already registered under this path stays in place, so a second call changes
        // nothing and a model registered earlier wins over the placeholder.
        if (engine::Resources::HasTemplate(path)) continue;
        engine::Resources::RegisterTemplate(
            path, [type](engine::GameObject& root) { BuildChestModel(root, type); });
    }
}

// Builds the hierarchy and fills the fields of PanelOpenChest as it goes. The component is added
// near the start because the tap handlers and the field assignments below need it.
void PanelOpenChest::BuildTemplate(engine::GameObject& root) {
    engine::UIAtlas* chests = engine::UIResources::GetAtlas("Chests");
    engine::UIAtlas* cards = engine::UIResources::GetAtlas("Cards");
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(kPanelDepth);
    auto* show = root.AddComponent<PanelOpenChest>();
    show->panel = uiPanel;
    show->type = PanelTransitions::TypeTransitions::Fade;
    engine::Ref<PanelOpenChest> self(show);
    auto* tapArea = root.AddComponent<engine::UIBoxCollider>();
    // With autoFit off the collider keeps the size given here, the full layout, so a tap on the
    // free area of the screen leads to OnNext.
    tapArea->autoFit = false;
    tapArea->size = {1080, 1920};
    OnTap(&root, self, &PanelOpenChest::OnNext);

    // Larger than the 1080 x 1920 layout: it reaches 160 units past the left and right edges and
    // 140 past the top and bottom, which covers screens of other proportions.
    ui_build::Sprite(&root, "Background", chests, "ChestBackground", 1400, 2200, 0, {}, SpriteType::Simple);

    // Both heights are set before GeoChest is made, since its starting position reads the first
    // one. The finish lies 260 units lower.
    show->posYInitChest = -480.0f;
    show->posYFinishChest = -740.0f;
    show->geoChest = Point(&root, "GeoChest", {0, show->posYInitChest, 0});
    // The glow sits on the same spot as FinishPos below, where the revealed card comes to rest.
    // Moving one means moving the other.
    show->fxNewCard = Glow(&root, "FxNewCard", chests, {-230, 330, 0}, 760, 2, kYellow);
    // GeoCard sits at the origin of the root, so the positions of its children read as screen
    // layout positions. An offset here would shift the four card points away from the glow.
    auto* geoCard = Point(&root, "GeoCard", {});
    show->geoCard = geoCard;
    show->midPos = Point(geoCard, "MidPos", {0, 150, 0});
    show->midChangePos = Point(geoCard, "MidChangePos", {0, 300, 0});
    show->finishPos = Point(geoCard, "FinishPos", {-230, 330, 0});
    show->legendaryFinishPos = Point(geoCard, "LegendaryFinishPos", {0, 560, 0});

    auto* info = Point(&root, "CardInfo", {190, 330, 0});
    show->cardInfo = info;
    // Read back from the placed object, so a new position for CardInfo needs changing in one
    // place.
    show->cardInfoHome = info->localPosition();
    show->labNewCard = ui_build::Label(info, "New", 440, 60, 44, 20, {0, 170, 0}, kYellow);
    show->labNameCard = ui_build::Label(info, "Name", 440, 70, 56, 20, {0, 90, 0});
    show->labRarityCard = ui_build::Label(info, "Rarity", 440, 50, 38, 20, {0, 30, 0});
    show->labLevelCard = ui_build::Label(info, "Level", 440, 46, 34, 20, {0, -25, 0});
    // Progress and Resource below occupy the same spot under the card's texts, so they are
    // alternatives: showing both at once would draw one over the other.
    engine::UIWidget* progress = Group(info, "Progress", {0, -95, 0}, 360, 50);
    show->progressWidget = progress;
    // The depths 20, 21 and 22 stack the back, the filled part and the count text in that order.
    UISpriteMOD* barBack =
        ui_build::Sprite(progress->gameObject(), "Back", cards, "Spr_BarBack", 360, 46, 20);
    UISpriteMOD* barFront =
        ui_build::Sprite(progress->gameObject(), "Front", cards, "Spr_BarBlue", 360, 46, 21);
    auto* bar = progress->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->backgroundWidget = barBack;
    bar->foregroundWidget = barFront;
    show->progressCard = bar;
    show->labProgressCard = ui_build::Label(progress->gameObject(), "Count", 340, 40, 32, 22);
    engine::UIWidget* resource = Group(info, "Resource", {0, -95, 0}, 360, 80);
    show->resourceWidget = resource;
    // The coin and the gem share one position as well, to the left of the amount, so one of them
    // has to be hidden.
    show->iconCoin = ui_build::Sprite(resource->gameObject(), "Coin", chests, "Spr_IconCoin", 76, 76, 20,
                                      {-130, 0, 0}, SpriteType::Simple);
    show->iconGem = ui_build::Sprite(resource->gameObject(), "Gem", chests, "Spr_IconGem", 76, 76, 20,
                                     {-130, 0, 0}, SpriteType::Simple);
    show->labResourcesAmount = ui_build::Label(resource->gameObject(), "Amount", 260, 70, 56, 21, {40, 0, 0});

    engine::UIWidget* skill = Group(&root, "SkillBox", {0, -120, 0}, 760, 220);
    show->panelInfoSkill = skill;
    // The labels are created before the back but lie above it, because depth 24 against 23 decides
    // the order. The panel has no fields for them, so whatever fills them must reach them through
    // the box.
    ui_build::Label(skill->gameObject(), "Description", 700, 110, 30, 24, {0, -30, 0});
    ui_build::Label(skill->gameObject(), "Name", 700, 56, 40, 24, {0, 60, 0}, kYellow);
    ui_build::Sprite(skill->gameObject(), "Back", chests, "Spr_SkillBox", 760, 220, 23);
    skill->gameObject()->SetActive(false);

    auto* left = Point(&root, "CardsLeft", {230, -340, 0});
    show->containerCardsLeft = left;
    ui_build::Sprite(left, "Back", chests, "Spr_CardsLeft", 240, 240, 25, {}, SpriteType::Simple);
    show->labCardsLeft = ui_build::Label(left, "Count", 220, 160, 120, 26);
    left->SetActive(false);

    auto* table = Point(&root, "TableResult", {0, 640, 0})->AddComponent<UITableMOD>();
    // Four results fill a row, so the fifth starts the second one.
    table->columns = 4;
    table->padding = {12, 12};
    table->pivot = engine::UIPivot::TopLeft;
    table->cellAlignment = engine::UIPivot::Center;
    table->standardBound = false;
    show->tableResult = table;
    show->labObtained = ui_build::Label(&root, "Obtained", 900, 90, 70, 20, {0, 790, 0}, kYellow);
    show->labInfoVideo = ui_build::Label(&root, "InfoVideo", 900, 60, 40, 20, {0, -820, 0});

    // The two buttons are 400 wide and centred at -250 and 250, so they span -450 to -50 and 50 to
    // 450, with a gap of 100 between them.
    UISpriteMOD* video =
        ui_build::Sprite(&root, "ButtonVideo", chests, "Spr_ButtonVideo", 400, 100, 30, {-250, -950, 0});
    ui_build::Label(video->gameObject(), "Label", 360, 80, 50, 31);
    video->gameObject()->AddComponent<engine::UIBoxCollider>();
    OnTap(video->gameObject(), self, &PanelOpenChest::OnVideo);
    show->buttonVideo = video;
    UISpriteMOD* close =
        ui_build::Sprite(&root, "ButtonClose", chests, "Spr_ButtonClose", 400, 100, 30, {250, -950, 0});
    ui_build::Label(close->gameObject(), "Label", 360, 80, 50, 31);
    close->gameObject()->AddComponent<engine::UIBoxCollider>();
    OnTap(close->gameObject(), self, &PanelOpenChest::ClosePanel);
    show->buttonClose = close;

    // Switched off last, so a new copy of the screen starts hidden until it is shown.
    root.SetActive(false);
}
