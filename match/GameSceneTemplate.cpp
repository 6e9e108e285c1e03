/*
 * Builds the whole pitch of a match as a tree of objects under one root and registers that builder
 * with the engine. Register has to run before a pitch is made, because Build instantiates the caps
 * and the ball by path from templates registered there. Build adds the GameScene component first;
 * the helpers for walls, goals and sides then hang their objects under the same root, and the
 * scene's fields keep the references. Both goals come from one helper and both sides from another,
 * mirrored by a sign, so a change to either helper changes both ends of the pitch.
 */
#include "match/GameSceneTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "cards/AbilityLayers.h"
#include "cards/CharacterTemplates.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "match/GameScene.h"
#include "match/PitchMatchLink.h"
#include "match/PlayerController.h"
#include "pitch/ArrowCap.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/Goal.h"
#include "pitch/GoalRespawn.h"
#include "pitch/NoDrag.h"
#include "pitch/PitchTemplates.h"
#include "pitch/SimulationPitch.h"
#include "pitch/StickCollision.h"
#include "pitch/WallCollisions.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using T = GameSceneTemplate;

// Each post stands centred on an end of the goal mouth, so its disc reaches 0.3 into it: of the 8
// units between the centres, 7.4 stay open.
constexpr float kPostRadius = 0.3f;
constexpr float kCornerSize = 4.0f;
// The respawn band in front of each goal: 12 wide, 5 deep, strips of 2, 2 units clear of the goal line.
constexpr float kBandWidth = 12.0f;
constexpr float kBandHeight = 5.0f;
constexpr float kBandThickness = 2.0f;
constexpr float kBandClearance = 2.0f;
// Where a side's caps are put when the match is closed, and the point their walk-on passes through.
constexpr float kClosingY = 21.0f;
constexpr float kWalkOnY = 16.0f;
// The caps stand on the first formation until a match sets them up.
constexpr std::array<Vector2, 5> kRestFormation{{{0, -21}, {-7, -15}, {7, -15}, {-4, -8}, {4, -8}}};

// The wall object stays at the root's origin, so the points are given in the root's own space.
// They form an open line: the last point is not joined to the first.
GameObject* Wall(GameObject& root, const std::string& name, std::vector<Vector2> points,
                 const std::shared_ptr<engine::PhysicsMaterial2D>& material, GameScene* scene) {
    GameObject* wall = GameObject::Create(name, &root);
    wall->SetTag(Structs::TagBorder);
    auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    edge->SetSharedMaterial(material);
    wall->AddComponent<WallCollisions>();
    scene->listWalls.emplace_back(edge);
    return wall;
}

// The goal at the end `s` (-1 or +1) of the pitch, its posts, its respawn band and its corners.
GameObject* BuildGoal(GameObject& root, float s, const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
    const float h = T::kHalfLength, w = T::kHalfWidth, gw = T::kGoalHalfWidth, gd = T::kGoalDepth;
    const float y = s * h;
    // Side 1 attacks the goal at +y: a ball entering it is side 1's goal.
    const bool isGoalP1 = s > 0;
    GameObject* goalObject = GameObject::Create(isGoalP1 ? "GoalP1" : "GoalP2", &root);
    // The trigger is centred half a goal depth behind the line. For s = 1 that is y = 18.35 + 1.5
    // = 19.85, so the box spans 18.35 to 21.35 and begins exactly on the goal line.
    goalObject->SetLocalPosition(Vector3(0, y + s * gd * 0.5f, 0));
    auto* area = goalObject->AddComponent<engine::BoxCollider2D>();
    area->SetSize(Vector2(2 * gw, gd));
    area->SetIsTrigger(true);
    auto* goal = goalObject->AddComponent<Goal>();
    goal->isGoalP1 = isGoalP1;
    // The three sizes share the width of the mouth and differ only in depth: 3, 3.6 and 4.4.
    goal->areaSmall = Vector2(2 * gw, gd);
    goal->areaMedium = Vector2(2 * gw, gd + 0.6f);
    goal->areaBig = Vector2(2 * gw, gd + 1.4f);

    GameObject* bandObject = GameObject::Create(isGoalP1 ? "RespawnP1" : "RespawnP2", &root);
    // Measured from the goal line back into the pitch. For s = 1 the centre is 18.35 - (2 + 2.5) =
    // 13.85, so the band covers y = 11.35 to 16.35.
    bandObject->SetLocalPosition(Vector3(0, y - s * (kBandClearance + kBandHeight * 0.5f), 0));
    auto* band = bandObject->AddComponent<GoalRespawn>();
    band->totalWidth = kBandWidth;
    band->totalHeight = kBandHeight;
    band->thinkness = kBandThickness;
    // The band is open toward its goal: its back strip lies on the side away from the goal line.
    band->isReversed = s > 0;
    // The band is a sibling of the goal, not its child, so this reference is what ties the two
    // together.
    goal->areaRespawn = band;

    for (float side : {-1.0f, 1.0f}) {
        GameObject* post = GameObject::Create("Post", &root);
        post->SetLayer(T::kLayerPosts);
        post->SetLocalPosition(Vector3(side * gw, y, 0));
        auto* disc = post->AddComponent<engine::CircleCollider2D>();
        disc->SetRadius(kPostRadius);
        // The posts share the walls' material object, so friction and bounciness written into it
        // apply to them as well.
        disc->SetSharedMaterial(material);
        post->AddComponent<StickCollision>()->isGoalP1 = isGoalP1;
        GameObject* corner = GameObject::Create("Corner", &root);
        auto* zone = corner->AddComponent<engine::PolygonCollider2D>();
        // A right triangle with its right angle in the corner and legs of 4 along the goal line
        // and the side wall. For side = 1 and s = 1 its points are (14.14, 18.35), (10.14, 18.35)
        // and (14.14, 14.35).
        zone->SetPoints({{side * w, y}, {side * (w - kCornerSize), y}, {side * w, y - s * kCornerSize}});
        zone->SetIsTrigger(true);
        corner->AddComponent<NoDrag>();
    }
    return goalObject;
}

// Builds one side with its markers and caps. The sign is +1 for side 1, whose half is y < 0, and
// -1 for any other id, which turns every position half a turn about the centre.
PlayerController* BuildSide(GameObject& root, int32_t id) {
    const int layer = id == 1 ? T::kLayerCaps1 : T::kLayerCaps2;
    const float sign = id == 1 ? 1.0f : -1.0f;
    GameObject* object = GameObject::Create("Player" + std::to_string(id), &root);
    object->SetLayer(layer);
    auto* side = object->AddComponent<PlayerController>();
    side->IDPlayer = id;
    // These two points are set on the side directly, outside the scaled marker holder, so they are
    // in pitch units: (0, -21) and (0, -16) for side 1.
    side->posInitCap = Vector3(0, -sign * kClosingY, 0);
    side->posInitMidCap = Vector3(0, -sign * kWalkOnY, 0);
    GameObject* positions = GameObject::Create("Positions", object);
    positions->SetLocalScale(Vector3(T::kFormationScale, T::kFormationScale, 1.0f));
    for (size_t i = 0; i < kRestFormation.size(); ++i) {
        // Both coordinates change sign for side 2, so (-7, -15) becomes (7, 15). The holder's
        // scale of 0.8 then puts the marker at (5.6, 12) on the pitch.
        const Vector2 p = kRestFormation[i] * sign;
        GameObject* marker = GameObject::Create("Position" + std::to_string(i), positions);
        marker->SetLocalPosition(Vector3(p.x, p.y, 0));
        side->listPositions.emplace_back(marker);
        // The cap hangs under the side, not under the scaled holder, so it keeps its own size and
        // only takes over the marker's position. Without a cap the marker still stays in
        // listPositions, and listCaps gets no entry for it.
        GameObject* capObject = engine::Resources::Instantiate(PitchTemplates::kCapPath, object);
        if (!capObject) continue;
        capObject->SetLayer(layer);
        capObject->SetPosition(marker->position());
        side->listCaps.emplace_back(capObject->GetComponent<CapController>());
    }
    return side;
}

}  // namespace

void GameSceneTemplate::Register() {
    InstallPitchMatch();
    PitchTemplates::Register();
    CharacterTemplates::Register();
    BackgroundController::RegisterTemplates();
    engine::Resources::RegisterTemplate(GameScene::kTemplatePath, &GameSceneTemplate::Build);
}

void GameSceneTemplate::Build(GameObject& root) {
    AbilityLayers::Apply();
    auto* scene = root.AddComponent<GameScene>();
    scene->iaController = root.AddComponent<IABehaviour>();

    GameObject* cameraObject = GameObject::Create("MainCamera", &root);
    cameraObject->SetTag("MainCamera");
    cameraObject->SetLocalPosition(Vector3(0, 0, GameScene::kCameraHeight));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The camera is orthographic: this size decides how much of the pitch is seen, not the
    // camera's distance.
    camera->SetOrthographicSize(CapDirection::kCameraSizeNormal);
    scene->mainCamera = camera;

    // One material for every wall; the set-up writes the game data's friction and bounciness into it.
    auto material = engine::PhysicsMaterial2D::Create("Wall", 0.0f, 0.0f);
    const float w = kHalfWidth, h = kHalfLength, gw = kGoalHalfWidth, gd = kGoalDepth;
    Wall(root, "WallWest", {{-w, -h}, {-w, h}}, material, scene);
    Wall(root, "WallEast", {{w, -h}, {w, h}}, material, scene);
    for (float s : {-1.0f, 1.0f}) {
        const float y = s * h;
        // The two pieces of goal line stop at x = -4 and x = 4, which leaves the mouth open
        // between them.
        Wall(root, "GoalLineLeft", {{-w, y}, {-gw, y}}, material, scene);
        Wall(root, "GoalLineRight", {{gw, y}, {w, y}}, material, scene);
        // Three segments: one side, the back and the other side. For s = 1 the back lies at y =
        // 21.35, level with the far edge of the goal's trigger.
        Wall(root, "Net", {{-gw, y}, {-gw, y + s * gd}, {gw, y + s * gd}, {gw, y}}, material, scene);
    }
    scene->geoGoalP1 = BuildGoal(root, 1.0f, material);
    scene->geoGoalP2 = BuildGoal(root, -1.0f, material);

    PlayerController* side1 = BuildSide(root, 1);
    PlayerController* side2 = BuildSide(root, 2);
    // The order matters, since the list is read by side number minus one. playerMe and playerOpp
    // start as sides 1 and 2 until SetPlayers assigns them by seat.
    scene->listPlayers = {side1, side2};
    scene->playerMe = side1;
    scene->playerOpp = side2;

    // Without a ball object the rest of the pitch is still built and the scene's ball reference
    // stays empty.
    if (GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath, &root)) {
        ballObject->SetLayer(kLayerBall);
        scene->ball = ballObject->GetComponent<BallController>();
    }
    scene->arrowCap = ArrowCap::Create(&root);
    GameObject* simulation = GameObject::Create("SimulationScene", &root);
    scene->simulationScene = simulation->AddComponent<SimulationPitch>();
}
