/*
 * Builds a small playable pitch in code and keeps the local side in turn for ever. Build creates
 * the managers, camera, walls, sides and ball in dependency order and adds TestPitchDirector last.
 * Once the scene runs, that component's Start sets up the pieces and opens the first turn; each
 * end-of-turn event then sets a flag that the next Update turns into a new turn. The objects meet
 * through GameScene and GameDirector, whose fields Build and BeginTurn fill.
 */
#include "match/TestPitchScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "cards/CharacterTemplates.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/UpdateManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/ArrowCap.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXManager.h"
#include "pitch/PitchSprites.h"
#include "pitch/PitchTemplates.h"
#include "pitch/WallCollisions.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kLayerSide1 = 9;
constexpr int kLayerSide2 = 10;
constexpr int kLayerBall = 12;
constexpr float kLineWidth = 0.2f;

// Sets the pieces up once the scene is running, and starts the local side's turn again once everything
// rests after a shot.
class TestPitchDirector : public engine::Component {
  public:
    // Asks for the update tick, on which the next turn is started.
    TestPitchDirector() { EnableTicks(engine::kTickUpdate); }

    // Does its work in Start rather than in Build because it needs both sides already stored in
    // GameScene. If either is absent it returns before subscribing, and no turn begins.
    void Start() override {
        GameScene* scene = GameScene::Instance();
        if (!scene || !scene->playerMe || !scene->playerOpp) return;
        for (PlayerController* side : {scene->playerMe.get(), scene->playerOpp.get()}) {
            for (size_t i = 0; i < side->listCaps.size(); ++i) {
                // A cap's index in its side's list, 0 to 4 for a full side, is passed on as its
                // number, so the order in which MakeSide adds the caps matters.
                side->listCaps[i]->Setup(static_cast<int32_t>(i), 0, side);
                PitchSprites::Apply(side->listCaps[i]->gameObject());
            }
        }
        if (scene->ball) {
            scene->ball->Setup();
            PitchSprites::Apply(scene->ball->gameObject());
        }
        if (FXManager* fx = FXManager::Instance()) fx->Setup(nullptr);
        EventsManager::OnEndTurn.Add(this, &TestPitchDirector::TurnEnded);
        BeginTurn();
    }

    // Undoes the subscription made in Start, so that the event does not call a destroyed
    // component.
    void OnDestroy() override { EventsManager::OnEndTurn.Remove(this, &TestPitchDirector::TurnEnded); }

    // The pitch ends the turn once everything rests after a shot; the next one starts on the next frame.
    void Update() override {
        if (!turnEnded_) return;
        // Cleared before BeginTurn, so a turn end raised while the new turn begins is kept for the
        // following frame instead of being lost.
        turnEnded_ = false;
        BeginTurn();
    }

    // Resets the shared match state first and casts the event last, so that listeners already see
    // the new turn, its phase and no selected cap.
    static void BeginTurn() {
        GameDirector* director = GameDirector::Current();
        GameScene* scene = GameScene::Instance();
        if (!director || !scene) return;
        // Turn 1 belongs to the side built with id 1, the local one; setting it each time is what
        // keeps the other side from getting a turn.
        director->idTurn = 1;
        director->isGoal = false;
        // The test pitch has no turn clock.
        director->maxTurnTime = director->currentTurnTime = kTurnTime;
        director->gameState = Structs::GameState::StrategyPhase;
        scene->capSeletedToShoot = nullptr;
        EventsManager::CastBeginTurn();
    }

  private:
    // One day, 86400 seconds, so that the clock does not end a turn in practice.
    static constexpr double kTurnTime = 24.0 * 3600.0;

    // Only records the event, which keeps the new turn from starting inside the cast that ends the
    // old one.
    void TurnEnded() { turnEnded_ = true; }

    bool turnEnded_ = false;
};

// Joins the points in order without closing the shape: two points give one straight wall, four
// give three edges. The border tag and WallCollisions are put on each wall alike.
void Wall(const std::string& name, std::vector<Vector2> points,
          const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
    GameObject* wall = GameObject::Create(name);
    wall->SetTag(Structs::TagBorder);
    auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    edge->SetSharedMaterial(material);
    wall->AddComponent<WallCollisions>();
}

// Creates a side with its caps placed by one formation, mirrored by sign: the first cap stands at
// y 14 for sign 1 and at y -14 for sign -1.
PlayerController* MakeSide(int id, int layer, float sign) {
    GameObject* object = GameObject::Create("Player" + std::to_string(id));
    object->SetLayer(layer);
    auto* side = object->AddComponent<PlayerController>();
    side->IDPlayer = id;
    side->level = 1;
    const std::array<Vector2, 5> formation{
        {{0.0f, 14.0f}, {-6.0f, 9.0f}, {6.0f, 9.0f}, {-3.5f, 4.0f}, {3.5f, 4.0f}}};
    for (const Vector2& p : formation) {
        GameObject* capObject = engine::Resources::Instantiate(PitchTemplates::kCapPath);
        // A cap that cannot be instantiated is skipped, so the list may hold fewer than five and
        // later caps move down an index.
        if (!capObject) continue;
        capObject->SetPosition(Vector3(p.x, sign * p.y, 0.0f));
        side->listCaps.push_back(capObject->GetComponent<CapController>());
    }
    return side;
}

void Sprite(const char* name, engine::UIAtlas* atlas, const char* sprite, Vector2 at, Vector2 size,
            engine::Color color, int order) {
    GameObject* object = GameObject::Create(name);
    object->SetPosition(Vector3(at.x, at.y, 0.0f));
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->atlas = atlas;
    renderer->spriteName = sprite;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingOrder = order;
}

template <class T>
void EnsureSystem(engine::Engine& e) {
    // Adds the system only when the engine has none of that type, so one that is already running
    // is kept.
    if (!e.GetSystem<T>()) e.AddSystem<T>();
}

void DrawPitch();

}  // namespace

void RegisterTestPitchScene() {
    TestPitchScene::Register();
}

void TestPitchScene::Register() {
    engine::SceneManager::RegisterScene(kSceneName, &TestPitchScene::Build);
}

namespace {

// Creates the pitch's sprites from the same dimensions that Build uses for the walls, so picture
// and collisions agree. Grass and nets have sorting order -10 and the lines -9, which keeps the
// lines apart from the grass they lie on.
void DrawPitch() {
    using P = TestPitchScene;
    const float kHalfWidth = P::kHalfWidth, kHalfLength = P::kHalfLength, kGoalHalfWidth = P::kGoalHalfWidth,
                kGoalDepth = P::kGoalDepth;
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    const float w = kHalfWidth, h = kHalfLength;
    const engine::Color line(1.0f, 1.0f, 1.0f, 0.8f);
    Sprite("Grass", common, "Pitch", {0.0f, 0.0f}, {2 * w, 2 * h}, engine::Color::white(), -10);
    Sprite("HalfwayLine", common, "White", {0.0f, 0.0f}, {2 * w, kLineWidth}, line, -9);
    Sprite("CentreSpot", common, "Circle", {0.0f, 0.0f}, {0.8f, 0.8f}, line, -9);
    for (float s : {-1.0f, 1.0f}) {
        // Centred half a goal depth beyond the goal line, so the net reaches from the line to the
        // back wall of the goal.
        Sprite("Net", common, "White", {0.0f, s * (h + kGoalDepth * 0.5f)}, {2 * kGoalHalfWidth, kGoalDepth},
               engine::Color(0.85f, 0.85f, 0.85f, 0.5f), -10);
        Sprite("Box", common, "White", {0.0f, s * (h - 3.0f)}, {2 * kGoalHalfWidth + 4.0f, kLineWidth}, line,
               -9);
    }
}

}  // namespace

void TestPitchScene::Dress() {
    DrawPitch();
    // Without an active scene the loop runs over an empty list and only the pitch is drawn.
    for (GameObject* root : engine::SceneManager::GetActiveScene()
                                ? engine::SceneManager::GetActiveScene()->GetRootGameObjects()
                                : std::vector<GameObject*>{}) {
        PitchSprites::Apply(root);
    }
}

void TestPitchScene::Build(engine::Scene& /*scene*/) {
    engine::Engine& e = engine::Engine::Get();
    // The returned modules are not used here; the calls are there to have physics and gestures
    // present before any piece is created.
    engine::PhysicsSystem::Get();
    engine::GestureRecognizer::Get();
    EnsureSystem<engine::TweenSystem>(e);
    EnsureSystem<engine::AudioSystem>(e);
    // The templates must be registered before the caps and the ball are instantiated from their
    // paths further down.
    PitchTemplates::Register();
    CharacterTemplates::Register();

    // The hub's ticks; a relay on the "Directors" object would stand down for the game manager's.
    GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    GameObject* directors = GameObject::Create("Directors");
    auto* data = directors->AddComponent<GameInfoManager>();
    const auto text = engine::Resources::LoadText("gamedata/Info");
    // The card statistics come before everything on the pitch, as the wall material is made from
    // them. On failure Build stops here: the scene keeps its manager objects but has no pitch,
    // sides or turn.
    if (!text || !data->LoadCardStats(*text).Ok()) {
        engine::Log::Error("TestPitchScene: the game data \"gamedata/Info\" could not be loaded");
        return;
    }
    // Published only after loading succeeded, so others do not find an instance without data.
    GameInfoManager::SetInstance(data);
    auto* director = directors->AddComponent<GameDirector>();
    directors->AddComponent<NetworkDirector>();
    director->gameState = Structs::GameState::StrategyPhase;

    GameObject* pitch = GameObject::Create("GameScene");
    auto* gameScene = pitch->AddComponent<GameScene>();
    gameScene->iaController = pitch->AddComponent<IABehaviour>();

    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CapDirection::kCameraSizeNormal);
    gameScene->mainCamera = camera;

    const auto& g = data->gameplayStat;
    auto wallMaterial = engine::PhysicsMaterial2D::Create("Wall", g.wallFriction, g.wallRestitution);
    const float w = kHalfWidth, h = kHalfLength, gw = kGoalHalfWidth, gd = kGoalDepth;
    Wall("WallWest", {{-w, -h}, {-w, h}}, wallMaterial);
    Wall("WallEast", {{w, -h}, {w, h}}, wallMaterial);
    // Runs once for each end of the pitch. Both goal line pieces stop at the goal's half width,
    // which leaves the mouth open, and s turns the net outwards: with s -1 its back wall lies at
    // -h - gd.
    for (float s : {-1.0f, 1.0f}) {
        const float y = s * h;
        Wall("GoalLineLeft", {{-w, y}, {-gw, y}}, wallMaterial);
        Wall("GoalLineRight", {{gw, y}, {w, y}}, wallMaterial);
        Wall("Net", {{-gw, y}, {-gw, y + s * gd}, {gw, y + s * gd}, {gw, y}}, wallMaterial);
    }

    // The local side has id 1 and the negative half; BeginTurn relies on that id.
    gameScene->playerMe = MakeSide(1, kLayerSide1, -1.0f);
    gameScene->playerOpp = MakeSide(2, kLayerSide2, 1.0f);
    gameScene->listPlayers = {gameScene->playerMe, gameScene->playerOpp};
    GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath);
    // The scene also works without a ball: the field stays empty and the director's Start skips
    // its setup.
    if (ballObject) {
        ballObject->SetLayer(kLayerBall);
        gameScene->ball = ballObject->GetComponent<BallController>();
    }
    gameScene->arrowCap = ArrowCap::Create();
    // Added once sides and ball are stored, since its Start reads them from GameScene.
    pitch->AddComponent<TestPitchDirector>();
    DrawPitch();
}
