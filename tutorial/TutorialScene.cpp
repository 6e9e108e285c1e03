/*
 * Builds the drill's scene in code: the pitch with its walls, goals, one cap a side and ball, and
 * the screen laid over it. Register ties the cap path to BuildCap and the scene name to Build;
 * Build calls Register again, then creates the director first, because the wall helper and later
 * steps store their pieces in it. The same pieces are then copied into the pitch's GameScene,
 * where they are looked up during play. BuildScreen assembles the interface from the dialog, hand
 * and card builders, with its parts in their hidden starting state.
 */
#include "tutorial/TutorialScene.h"

#include <memory>
#include <string>
#include <vector>

#include "cards/AbilityLayers.h"
#include "cards/CapModifiers.h"
#include "cards/CardBase.h"
#include "cards/CardTrayTemplate.h"
#include "cards/CharacterTemplates.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/input/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "match/GameScene.h"
#include "match/GameSceneTemplate.h"
#include "match/PitchMatchLink.h"
#include "match/PlayerControllerTutorial.h"
#include "pitch/ArrowCap.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapControllerTutorial.h"
#include "pitch/CapDirectionTutorial.h"
#include "pitch/CapDragTutorial.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticlesTutorial.h"
#include "pitch/CapPhysicsTutorial.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/CharacterFixRotation.h"
#include "pitch/ElementsCap.h"
#include "pitch/GoalParticles.h"
#include "pitch/PedestalStandard.h"
#include "pitch/PitchSprites.h"
#include "pitch/PitchTemplates.h"
#include "pitch/TeamColorsSetter.h"
#include "pitch/WallCollisions.h"
#include "tutorial/CardGameTutorial.h"
#include "tutorial/CustomDorrikAnimations.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/GoalTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelGameTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Frame = GameSceneTemplate;
using Type = UIBasicSpriteMOD::Type;

// Depths of the drill screen's parts, back to front.
constexpr int kDepthBottom = 10;
constexpr int kDepthInstruction = 30;
constexpr int kDepthGoal = 40;
constexpr int kDepthDialog = 50;
// The dialog's layers run from 50 to 55 and the hand's from 70 to 73, so the hand is drawn over an
// open dialog. An added layer has to fit in the gap above its own part.
constexpr int kDepthHand = 70;
// The card's rest place inside the bottom container (under the fingertip where the summon hints start),
// and the container's size.
constexpr Vector3 kCardRest{-260.0f, 70.0f, 0.0f};
constexpr int kBottomWidth = 1040;
constexpr int kBottomHeight = 300;

engine::UIAtlas* Atlas() {
    return engine::UIResources::GetAtlas(TutorialScene::kAtlasName);
}

UISpriteMOD* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, int w, int h,
                    int depth, Vector3 at = {}, Type type = Type::Simple) {
    return ui_build::Sprite(parent, name, Atlas(), sprite, w, h, depth, at, type);
}

// Makes a bare widget as the parent of a group, giving the screen a single object to scale, fade
// or move.
engine::UIWidget* Container(GameObject* parent, const std::string& name, int w, int h, int depth,
                            Vector3 at = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(at);
    auto* widget = o->AddComponent<engine::UIWidget>();
    widget->SetDimensions(w, h);
    widget->depth(depth);
    return widget;
}

// The points form one open line in the root's space: two make a straight wall, the net's four make
// a U. The collider is also appended to the director's listWalls, which Build copies into the
// GameScene later, so a wall made after that copy would be missing there.
void Wall(GameObject& root, const std::string& name, std::vector<Vector2> points,
          const std::shared_ptr<engine::PhysicsMaterial2D>& material, TutorialGameDirector* director) {
    GameObject* wall = GameObject::Create(name, &root);
    wall->SetTag(Structs::TagBorder);
    auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    edge->SetSharedMaterial(material);
    wall->AddComponent<WallCollisions>();
    director->listWalls.emplace_back(edge);
}

// The goal at the end s (-1 or +1): its trigger and the point its explosion pushes caps from.
GameObject* Goal(GameObject& root, float s) {
    // The positive end is player 1's goal. The trigger's centre lies half a goal depth beyond the
    // line, so it fills the space from the line to the back of the net: with a half length of 20
    // and a depth of 4, the centre would be at 22 and the area would run from 20 to 24. The effect
    // point stays on the line itself.
    const bool isGoalP1 = s > 0;
    GameObject* goal = GameObject::Create(isGoalP1 ? "GoalP1" : "GoalP2", &root);
    goal->SetLocalPosition({0.0f, s * (Frame::kHalfLength + Frame::kGoalDepth * 0.5f), 0.0f});
    auto* area = goal->AddComponent<engine::BoxCollider2D>();
    area->SetSize({2 * Frame::kGoalHalfWidth, Frame::kGoalDepth});
    area->SetIsTrigger(true);
    goal->AddComponent<GoalTutorial>()->isGoalP1 = isGoalP1;
    GameObject* fx = GameObject::Create(isGoalP1 ? "GoalPlayerFX" : "GoalRivalFX", &root);
    fx->SetLocalPosition({0.0f, s * Frame::kHalfLength, 0.0f});
    return fx;
}

// The cap hangs under its side's object, not under the root. BuildCap serves both sides alike, so
// the layer that tells them apart is set here, after the template has been built. If no object can
// be made, the result is null and listCaps gets no entry.
CapControllerTutorial* Cap(GameObject& root, PlayerControllerTutorial* side, int layer) {
    GameObject* capObject = engine::Resources::Instantiate(TutorialScene::kCapPath, side->gameObject());
    if (!capObject) return nullptr;
    capObject->SetLayer(layer);
    auto* cap = capObject->GetComponent<CapControllerTutorial>();
    side->listCaps.emplace_back(cap);
    (void)root;
    return cap;
}

PlayerControllerTutorial* Side(GameObject& root, int32_t id, int layer) {
    GameObject* o = GameObject::Create("PlayerTutorial" + std::to_string(id), &root);
    o->SetLayer(layer);
    auto* side = o->AddComponent<PlayerControllerTutorial>();
    side->IDPlayer = id;
    side->level = 1;
    // One marker for the one cap Build gives each side, so index 0 means the same cap in
    // listPositions and listCaps.
    GameObject* marker = GameObject::Create("Position0", o);
    side->listPositions.emplace_back(marker);
    return side;
}

}  // namespace

// Builds the coach's dialog in its closed state: the dim and the coach are fully transparent, the
// dim's collider is off, and the text box has zero scale. The parts are stored in the
// DialogTutorial, which has to bring them in when a line is shown. BuildScreen uses the returned
// dialog for the drill.
DialogTutorial* TutorialScene::BuildDialog(GameObject* parent) {
    GameObject* o = GameObject::Create("DialogTutorial", parent);
    auto* dialog = o->AddComponent<DialogTutorial>();
    // The dim covers the screen exactly: a quad reaching past the window's edges is drawn wrongly by the
    // software renderer (nothing shown, or a read outside the texture that crashes).
    UISpriteMOD* dim = Sprite(o, "BackgroundFull", "DialogDim", TutorialScene::kVirtualWidth,
                              TutorialScene::kVirtualHeight, kDepthDialog);
    dim->alpha(0.0f);
    dialog->backgroundFull = dim;
    auto* collider = dim->gameObject()->AddComponent<engine::UIBoxCollider>();
    // The collider belongs to a screen-sized dim, so it stays off while the dialog is closed;
    // otherwise an invisible sheet would lie over everything beneath it.
    collider->SetEnabled(false);
    dialog->backgroundCollider = collider;
    // The click handler holds a Ref, so a click that arrives after the dialog is destroyed does
    // nothing.
    engine::Ref<DialogTutorial> ref(dialog);
    engine::UIEventListener::Get(dim->gameObject())->onClick = [ref](GameObject*) {
        if (ref) ref->OnTapDialog();
    };
    UISpriteMOD* coach =
        Sprite(o, "CharDialog", "TutorialEngi", 360, 420, kDepthDialog + 1, {-900.0f, -330.0f, 0.0f});
    coach->alpha(0.0f);
    coach->gameObject()->AddComponent<CustomDorrikCharacterLife>();
    dialog->charDialog = coach;
    engine::UIWidget* box =
        Container(o, "ContainerDialog", 640, 300, kDepthDialog + 2, {180.0f, -250.0f, 0.0f});
    Sprite(box->gameObject(), "Back", "DialogBox", 640, 300, kDepthDialog + 2, {}, Type::Sliced);
    UILabelMOD* line = ui_build::Label(box->gameObject(), "LabDialog", 580, 240, 40, kDepthDialog + 3, {},
                                       engine::Color(0.1f, 0.15f, 0.3f, 1.0f));
    line->effectStyle(engine::UILabel::Effect::None);
    dialog->labDialog = line;
    // Zero scale keeps the box and its label in place but unseen until the scale is raised.
    box->gameObject()->SetLocalScale(Vector3::zero());
    dialog->containerDialog = box;
    UISpriteMOD* tap =
        Sprite(o, "LabTapDialog", "DialogTap", 260, 64, kDepthDialog + 4, {320.0f, -450.0f, 0.0f});
    ui_build::Caption(tap->gameObject(), "Label", "TutorialTap", 240, 50, 30, kDepthDialog + 5);
    dialog->labTapDialog = tap->gameObject()->AddComponent<CustomDorrikClickMe>();
    return dialog;
}

namespace {

// Builds the pointing hand with its parts placed around one point, the fingertip, so that moving
// the container moves the card, shadow, click mark and picture together. Depths rise in that
// order, which puts the carried card lowest. The container starts transparent and the card
// inactive.
void BuildHand(GameObject* parent, PanelGameTutorial* screen) {
    GameObject* o = GameObject::Create("HandTutorial", parent);
    auto* hand = o->AddComponent<HandTutorial>();
    engine::UIWidget* container = Container(o, "HandContainer", 10, 10, kDepthHand);
    GameObject* c = container->gameObject();
    const Vector3 tip(TutorialScene::kFingertipX, TutorialScene::kFingertipY, 0.0f);
    // The card the hand carries hangs at the fingertip, under the hand.
    GameObject* card = GameObject::Create("CardHand", c);
    card->SetLocalPosition(tip);
    Sprite(card, "Card", "", CardTrayTemplate::kCardWidth / 2, CardTrayTemplate::kCardHeight / 2, kDepthHand);
    // The Sprite helper gives each picture the drill's own atlas, so the card's face is switched
    // to the tray's atlas before its sprite is named.
    if (UISpriteMOD* face = card->FindChild("Card")->GetComponent<UISpriteMOD>()) {
        face->atlas(engine::UIResources::GetAtlas(CardTrayTemplate::kAtlasName));
        face->spriteName("Spr_CardCommon");
    }
    card->SetActive(false);
    hand->cardHand = card;
    hand->handShadow =
        Sprite(c, "HandShadow", "HandShadow", 90, 60, kDepthHand + 1, tip + Vector3(20.0f, -40.0f, 0.0f));
    hand->handClick = Sprite(c, "HandClick", "HandClick", 80, 80, kDepthHand + 2, tip);
    // The picture turns about the fingertip: its pivot sits at the tip.
    UISpriteMOD* picture = Sprite(c, "Hand", HandTutorial::kSpriteBase, 96, 112, kDepthHand + 3, tip);
    picture->pivot(engine::UIPivot::Top);
    hand->hand = picture;
    hand->handContainer = container;
    container->alpha(0.0f);
    screen->handTutorial = hand;
}

// Builds the one card of the drill. The root carries the size, collider and input, while the full
// face and the small drag circle are separate children, so either can be shown without the other
// and the root keeps receiving the drag. CardBase and CardGameTutorial share the same widgets. The
// root is not moved here; its rest place is only handed over as posInit.
void BuildCard(GameObject* bottom, PanelGameTutorial* screen) {
    const int w = CardTrayTemplate::kCardWidth, h = CardTrayTemplate::kCardHeight;
    GameObject* root = GameObject::Create("CardGameTutorial", bottom);
    auto* widget = root->AddComponent<engine::UIWidget>();
    widget->SetDimensions(w, h);
    root->AddComponent<engine::UIBoxCollider>();
    auto* base = root->AddComponent<CardBase>();
    base->widgetCard = widget;
    auto* card = root->AddComponent<CardGameTutorial>();
    card->cardBase = base;
    card->posInit = kCardRest;
    engine::UIAtlas* cards = engine::UIResources::GetAtlas(CardTrayTemplate::kAtlasName);
    engine::UIWidget* face = Container(root, "ContainerCard", w, h, kDepthBottom + 2);
    card->containerCard = face;
    base->backCardRarity = ui_build::Sprite(face->gameObject(), "BackRarity", cards, "Spr_CardCommon", w, h,
                                            kDepthBottom + 2, {}, Type::Sliced);
    // The picture is 16 narrower and 20 lower than the card, leaving a border of 8 at each side
    // and 10 above and below.
    base->card = ui_build::Sprite(face->gameObject(), "Card", cards, "", w - 16, h - 20, kDepthBottom + 3);
    GameObject* cost = GameObject::Create("ContainerCost", face->gameObject());
    // Positions count from the card's centre, hence the halves. The badge's middle is 12 inside
    // the top left corner, so its 60 units reach 18 past both edges.
    cost->SetLocalPosition({-w * 0.5f + 12.0f, h * 0.5f - 12.0f, 0.0f});
    base->containerCost = cost;
    ui_build::Sprite(cost, "CostBack", cards, "Spr_Elixir", 60, 60, kDepthBottom + 4);
    base->labCost = ui_build::Label(cost, "LabCost", 60, 56, 38, kDepthBottom + 5);
    card->labCard = ui_build::Label(face->gameObject(), "LabCard", 260, 40, 28, kDepthBottom + 5,
                                    {0.0f, -h * 0.5f - 26.0f, 0.0f});
    card->labLevel = ui_build::Label(face->gameObject(), "LabLevel", 260, 36, 24, kDepthBottom + 5,
                                     {0.0f, -h * 0.5f - 60.0f, 0.0f});
    engine::UIWidget* drag = Container(root, "ContainerDrag", 110, 110, kDepthBottom + 6);
    ui_build::Sprite(drag->gameObject(), "CircleEffect", cards, "Spr_CardCircle", 110, 110, kDepthBottom + 6);
    // The card starts with its full face; the drag circle is transparent until a drag needs it.
    drag->alpha(0.0f);
    card->containerDrag = drag;
    // Both input handlers share this Ref and ignore events once the card is gone.
    engine::Ref<CardGameTutorial> ref(card);
    auto* listener = engine::UIEventListener::Get(root);
    listener->onDrag = [ref](GameObject*, Vector2 delta) {
        if (ref) ref->OnDrag(delta);
    };
    listener->onPress = [ref](GameObject*, bool pressed) {
        if (ref) ref->OnPress(pressed);
    };
    screen->cardChip = card;
}

}  // namespace

// Must run before the drill's scene can be loaded by name and before a cap or ball is instantiated
// by path. Build calls it again on each load, so whatever is added here has to stand being
// repeated.
void TutorialScene::Register() {
    InstallPitchMatch();
    PitchTemplates::Register();
    CharacterTemplates::Register();
    BackgroundController::RegisterTemplates();
    engine::Resources::RegisterTemplate(kCapPath, &TutorialScene::BuildCap);
    engine::SceneManager::RegisterScene(kSceneName, &TutorialScene::Build);
}

// Fills the empty root of a cap; it runs through the template whenever kCapPath is instantiated.
// Nothing here depends on the side, which Cap adds afterwards by layer and list.
void TutorialScene::BuildCap(GameObject& root) {
    root.SetTag(Structs::TagPlayer);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // Walls are edge colliders without thickness. Continuous detection sweeps the cap's path, so a
    // hard shot cannot jump from one side of a wall to the other between two physics steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(CapController::GetRadiusCap(Structs::CapSize::Medium));
    // Static, so the material is created once and shared by every cap; changing it through one cap
    // would change the others.
    static const auto material = engine::PhysicsMaterial2D::Create("Cap", PitchTemplates::kCapFriction,
                                                                   PitchTemplates::kCapBounciness);
    collider->SetSharedMaterial(material);
    auto* base = root.AddComponent<engine::SpriteRenderer>();
    base->spriteName = "Cap";
    base->size = Vector2(3.0f, 3.0f);
    GameObject* geo = GameObject::Create("Geo", &root);
    root.AddComponent<CapEvents>();
    auto* elements = root.AddComponent<ElementsCap>();
    elements->geoTransform = geo;
    root.AddComponent<CapStamina>();
    CapModifiers::AddToCap(root);
    root.AddComponent<CapUI>();
    root.AddComponent<CapParticlesTutorial>();
    auto* drag = root.AddComponent<CapDragTutorial>();
    auto* direction = root.AddComponent<CapDirectionTutorial>();
    // Drag and direction point at each other, so both must exist before either link is set. The
    // direction is stored twice on the drag, in two fields that have to name the same component.
    drag->capDirection = direction;
    drag->capDirectionTutorial = direction;
    direction->capDrag = drag;
    root.AddComponent<CharacterFixRotation>();
    GameObject::Create("Pedestal", &root)->AddComponent<PedestalStandard>();
    auto* physics = root.AddComponent<CapPhysicsTutorial>();
    auto* cap = root.AddComponent<CapControllerTutorial>();
    // The controller is added after the physics, so the links back to it are filled in by hand
    // once it exists.
    physics->capController = cap;
    physics->capReposition = root.AddComponent<CapReposition>();
    physics->capReposition->capController = cap;
}

// Builds the drill's screen and stores each part in the PanelGameTutorial that the director will
// drive. Parts are created closed: the instruction box at zero scale, the card's container at its
// hidden height, the hand transparent and the pass buttons inactive. A new part should start
// hidden in the same way, or it shows as soon as the scene opens.
PanelGameTutorial* TutorialScene::BuildScreen(GameObject* parent) {
    auto* panel = GameObject::Create("PanelGameTutorial", parent)->AddComponent<engine::UIPanel>();
    panel->depth(5);
    GameObject* o = panel->gameObject();
    auto* screen = o->AddComponent<PanelGameTutorial>();
    screen->panel = panel;
    screen->type = PanelTransitions::TypeTransitions::Fade;
    screen->FadeTime = 0.2f;

    // The instruction box near the top.
    engine::UIWidget* box = Container(o, "ContainerIntruction", 900, 220, kDepthInstruction);
    Sprite(box->gameObject(), "Back", "InstructionBox", 900, 220, kDepthInstruction, {}, Type::Sliced);
    screen->labTitleInstruction =
        ui_build::Label(box->gameObject(), "LabTitleInstruction", 840, 64, 50, kDepthInstruction + 1,
                        {0.0f, 55.0f, 0.0f}, engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    screen->labInstruction = ui_build::Label(box->gameObject(), "LabInstruction", 840, 110, 36,
                                             kDepthInstruction + 1, {0.0f, -35.0f, 0.0f});
    box->gameObject()->SetLocalScale(Vector3::zero());
    screen->containerIntruction = box;

    // The bottom container with the card.
    GameObject* bottom = GameObject::Create("ContainerBottom", o);
    bottom->SetLocalPosition({0.0f, PanelGameTutorial::kBottomHiddenY, 0.0f});
    Sprite(bottom, "Back", "BottomBack", kBottomWidth, kBottomHeight, kDepthBottom, {}, Type::Sliced);
    screen->containerBottom = bottom;
    BuildCard(bottom, screen);

    // The goal banner.
    GameObject* goalGo = GameObject::Create("GoalParticles", o);
    goalGo->SetLocalPosition({0.0f, 300.0f, 0.0f});
    auto* goal = goalGo->AddComponent<GoalParticles>();
    UILabelMOD* caption = ui_build::Caption(goalGo, "LabGoal", "GameGoal", 800, 200, 140, kDepthGoal, {},
                                            engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    goal->caption = caption;
    screen->particlesGoal = goal;

    screen->dialogTutorial = TutorialScene::BuildDialog(o);
    BuildHand(o, screen);

    // The buttons are bare inactive objects that fill the screen's two fields. The character at
    // index 10 picks the field: ButtonPass has ten letters, so index 10 is its closing zero, while
    // ButtonPass2 has the 2 there. A shorter name in this list would be read past its end.
    for (const char* name : {"ButtonPass", "ButtonPass2"}) {
        GameObject* button = GameObject::Create(name, o);
        button->SetActive(false);
        (name[10] == '2' ? screen->buttonPass2 : screen->buttonPass) = button;
    }
    return screen;
}

// Order matters here. Templates are registered before caps and ball are instantiated, the director
// exists before the walls that add themselves to it, and the GameScene's fields are filled only
// when the pieces they refer to have been made.
void TutorialScene::Build(engine::Scene& /*scene*/) {
    Register();
    AbilityLayers::Apply();
    GameObject* directorGo = GameObject::Create("TutorialGameDirector");
    auto* director = directorGo->AddComponent<TutorialGameDirector>();
    directorGo->AddComponent<TeamColorsSetter>();

    // The pitch.
    GameObject* pitch = GameObject::Create("GameScene");
    director->gameScene = pitch;
    // The pitch's pieces look up the pitch they stand on: the drill's, not the match's.
    auto* lookups = pitch->AddComponent<GameScene>();
    GameObject* cameraObject = GameObject::Create("MainCamera", pitch);
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(TutorialGameDirector::kCameraSizeNormal);
    director->mainCamera = camera;
    // Friction and bounciness are both 0, so the walls add no grip or bounce of their own. One
    // material serves all eight walls.
    auto material = engine::PhysicsMaterial2D::Create("Wall", 0.0f, 0.0f);
    const float w = Frame::kHalfWidth, h = Frame::kHalfLength, gw = Frame::kGoalHalfWidth,
                gd = Frame::kGoalDepth;
    Wall(*pitch, "WallWest", {{-w, -h}, {-w, h}}, material, director);
    Wall(*pitch, "WallEast", {{w, -h}, {w, h}}, material, director);
    // For each end, two pieces of goal line leave an opening from -gw to gw, and the net closes it
    // as a U behind the line. Multiplying by s turns the depth outwards: at s = -1 the line is at
    // -h and the back of the net at -h - gd. Neighbouring walls share their end points, so no gap
    // is left for the ball. Both ends use the same names, so a name does not identify a single
    // wall.
    for (float s : {-1.0f, 1.0f}) {
        const float y = s * h;
        Wall(*pitch, "GoalLineLeft", {{-w, y}, {-gw, y}}, material, director);
        Wall(*pitch, "GoalLineRight", {{gw, y}, {w, y}}, material, director);
        Wall(*pitch, "Net", {{-gw, y}, {-gw, y + s * gd}, {gw, y + s * gd}, {gw, y}}, material, director);
    }
    director->goalPlayerFX = Goal(*pitch, 1.0f);
    director->goalRivalFX = Goal(*pitch, -1.0f);
    PlayerControllerTutorial* me = Side(*pitch, 1, Frame::kLayerCaps1);
    PlayerControllerTutorial* opp = Side(*pitch, 2, Frame::kLayerCaps2);
    director->playerControllerTutorial = me;
    director->playerControllerTutorialOpp = opp;
    director->capTutorial = Cap(*pitch, me, Frame::kLayerCaps1);
    director->capTutorial2 = Cap(*pitch, opp, Frame::kLayerCaps2);
    // Without a ball object the director's ball stays unset, and the GameScene copies that below.
    if (GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath, pitch)) {
        ballObject->SetLayer(Frame::kLayerBall);
        director->ball = ballObject->GetComponent<BallController>();
    }
    director->arrowCap = ArrowCap::Create(pitch);
    // These are copies taken now, not links to the director's fields; replacing a piece in the
    // director later means updating it here too.
    lookups->mainCamera = camera;
    lookups->ball = director->ball;
    lookups->arrowCap = director->arrowCap;
    lookups->listPlayers = {me, opp};
    lookups->playerMe = me;
    lookups->playerOpp = opp;
    for (const auto& wall : director->listWalls) lookups->listWalls.emplace_back(wall.get());
    GameObject* sight = GameObject::Create("Sight", pitch);
    // The aiming mark starts 2 units inside the lower goal line, on the pitch's long axis.
    sight->SetLocalPosition({0.0f, -h + 2.0f, 0.0f});
    auto* sightSprite = sight->AddComponent<engine::SpriteRenderer>();
    sightSprite->atlas = Atlas();
    sightSprite->spriteName = "Sight";
    sightSprite->size = Vector2(5.0f, 5.0f);
    sightSprite->sortingOrder = 3;
    director->sight = sight;
    // Runs when the pitch's pieces hang under it; one added after this call would not be there to
    // be handled.
    PitchSprites::Apply(pitch);

    // The drill's UI.
    GameObject* rootGo = GameObject::Create("UI Root (drill)");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    // The layout's numbers are in these virtual units. The dialog's dim uses the same two
    // constants, which is how it matches the screen exactly, so they must change together.
    root->manualWidth = kVirtualWidth;
    root->manualHeight = kVirtualHeight;
    rootGo->AddComponent<engine::UIPanel>();
    GameObject* cameraUI = GameObject::Create("CameraUI", rootGo);
    director->rootTutorial = root;
    director->cameraUI = cameraUI;
    // Built last, under the UI camera; the director reaches the dialog, hand and card through this
    // one screen.
    director->panelGameTutorial = BuildScreen(cameraUI);
}
