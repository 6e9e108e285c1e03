// A headless match pitch for the pitch tests: the shipped game data, walls with goal mouths, two goals
// with posts, corner zones, two sides of five generic caps and the ball, with the match director, the
// room client and the pitch scene. Header-only, so every test program that links the game can use it.
//
// Frame: walls at x = +-14.14 and y = +-18.35; side 1 defends the goal at y < 0 and starts in turn.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cards/AbilityLayers.h"
#include "cards/CharacterTemplates.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/NoDrag.h"
#include "pitch/PitchTemplates.h"
#include "pitch/StickCollision.h"
#include "pitch/WallCollisions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SentMessages.h"

namespace testing_support {

class TestPitch : public EngineTest {
  public:
    static constexpr float kHalfWidth = 14.14f;
    static constexpr float kHalfLength = 18.35f;
    static constexpr float kGoalHalfWidth = 4.0f;
    static constexpr float kGoalDepth = 3.0f;
    // The match pitch's layers: the area rules of abilities scan the two sides' layers.
    static constexpr int kLayerSide1 = 9;
    static constexpr int kLayerSide2 = 18;
    static constexpr int kLayerBall = 12;
    static constexpr int kLayerPosts = 10;
    static constexpr double kTurnTime = 24.0 * 3600.0;

    GameInfoManager* data = nullptr;
    GameDirector* director = nullptr;
    NetworkDirector* network = nullptr;
    GameScene* scene = nullptr;
    PlayerController* side1 = nullptr;
    PlayerController* side2 = nullptr;
    BallController* ball = nullptr;
    engine::AudioSystem* audio = nullptr;
    // What the room client sent (it counts as connected).
    SentMessages sent;

  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = engine->AddSystem<engine::AudioSystem>();
        // Before the pitch: the caps' models grow in by a tween when they are placed.
        engine->AddSystem<engine::TweenSystem>();
        engine::PhysicsSystem::Get();
        AbilityLayers::Apply();
        PitchTemplates::Register();
        CharacterTemplates::Register();
        BuildPitch();
    }

    // The shipped game data as the game loads it.
    static std::string ShippedData() {
        std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CapController* Cap(int side, int index) const {
        return (side == 1 ? side1 : side2)->listCaps.at(static_cast<size_t>(index)).get();
    }
    std::vector<CapController*> AllCaps() const {
        std::vector<CapController*> caps;
        for (PlayerController* side : {side1, side2}) {
            for (const auto& cap : side->listCaps) caps.push_back(cap.get());
        }
        return caps;
    }
    // Moves a body at once (between shots, outside the physics).
    static void Place(CapController* cap, engine::Vector2 p) { cap->capPhysics->Position(p); }

    // Starts a turn of side `idTurn` in the strategy phase, as the match director does; the turn clock
    // runs for a day.
    void BeginTurn(int idTurn) {
        director->idTurn = idTurn;
        director->isGoal = false;
        director->gameState = Structs::GameState::StrategyPhase;
        director->maxTurnTime = director->currentTurnTime = kTurnTime;
        EventsManager::CastBeginTurn();
    }
    // One fixed step (the frame equals the fixed step, so each Frame runs exactly one).
    void Step() { Frame(engine::Time::fixedDeltaTime()); }
    bool AllAtRest() const {
        for (CapController* cap : AllCaps()) {
            if (!CapPhysics::IsZero(cap->capPhysics->Velocity())) return false;
        }
        return CapPhysics::IsZero(ball->Velocity());
    }
    // Steps until every body rests, but not before minSteps (a shot's wind-up); returns the steps run, or
    // -1 past maxSteps.
    int RunUntilRest(int minSteps = 15, int maxSteps = 3000) {
        for (int i = 1; i <= maxSteps; ++i) {
            Step();
            if (i >= minSteps && AllAtRest()) return i;
        }
        return -1;
    }

  private:
    static engine::GameObject* Wall(const std::string& name, std::vector<engine::Vector2> points,
                                    const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
        engine::GameObject* wall = engine::GameObject::Create(name);
        wall->SetTag(Structs::TagBorder);
        auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
        edge->SetPoints(std::move(points));
        edge->SetSharedMaterial(material);
        wall->AddComponent<WallCollisions>();
        return wall;
    }

    void BuildPitch() {
        engine::GameObject* directors = engine::GameObject::Create("GameManager");
        directors->AddComponent<UpdateManager>();
        data = directors->AddComponent<GameInfoManager>();
        ASSERT_TRUE(data->LoadCardStats(ShippedData()).Ok());
        GameInfoManager::SetInstance(data);
        director = directors->AddComponent<GameDirector>();
        network = directors->AddComponent<NetworkDirector>();
        network->IsConnected = true;
        sent.Attach(network);
        director->gameState = Structs::GameState::StrategyPhase;
        director->idTurn = 1;
        director->maxTurnTime = director->currentTurnTime = kTurnTime;

        engine::GameObject* pitch = engine::GameObject::Create("GameScene");
        scene = pitch->AddComponent<GameScene>();

        const auto& g = data->gameplayStat;
        auto wallMaterial = engine::PhysicsMaterial2D::Create("Wall", g.wallFriction, g.wallRestitution);
        const float w = kHalfWidth, h = kHalfLength, gw = kGoalHalfWidth, gd = kGoalDepth;
        Wall("WallWest", {{-w, -h}, {-w, h}}, wallMaterial);
        Wall("WallEast", {{w, -h}, {w, h}}, wallMaterial);
        for (int s : {-1, 1}) {
            const float y = s * h;
            // The goal line on both sides of the mouth, and the net behind it.
            Wall("GoalLineLeft", {{-w, y}, {-gw, y}}, wallMaterial);
            Wall("GoalLineRight", {{gw, y}, {w, y}}, wallMaterial);
            Wall("Net", {{-gw, y}, {-gw, y + s * gd}, {gw, y + s * gd}, {gw, y}}, wallMaterial);
            engine::GameObject* goal = engine::GameObject::Create(s < 0 ? "GoalP1" : "GoalP2");
            goal->SetPosition(engine::Vector3(0, y + s * gd * 0.5f, 0));
            auto* area = goal->AddComponent<engine::BoxCollider2D>();
            area->SetSize(engine::Vector2(2 * gw, gd));
            area->SetIsTrigger(true);
            for (int side : {-1, 1}) {
                engine::GameObject* post = engine::GameObject::Create("Post");
                post->SetLayer(kLayerPosts);
                post->SetPosition(engine::Vector3(side * gw, y, 0));
                auto* disc = post->AddComponent<engine::CircleCollider2D>();
                disc->SetRadius(0.3f);
                disc->SetSharedMaterial(wallMaterial);
                post->AddComponent<StickCollision>()->isGoalP1 = s < 0;
            }
            for (int side : {-1, 1}) {
                engine::GameObject* corner = engine::GameObject::Create("Corner");
                auto* zone = corner->AddComponent<engine::PolygonCollider2D>();
                zone->SetPoints({{side * w, y}, {side * (w - 4), y}, {side * w, y - s * 4}});
                zone->SetIsTrigger(true);
                corner->AddComponent<NoDrag>();
            }
        }

        side1 = MakeSide(1, kLayerSide1, -1.0f);
        side2 = MakeSide(2, kLayerSide2, 1.0f);
        scene->playerMe = side1;
        scene->playerOpp = side2;
        scene->listPlayers = {side1, side2};

        engine::GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath);
        ballObject->SetLayer(kLayerBall);
        ball = ballObject->GetComponent<BallController>();
        scene->ball = ball;
        ball->Setup();
        Frame(engine::Time::fixedDeltaTime());  // pending starts, no motion
    }

    PlayerController* MakeSide(int id, int layer, float sign) {
        engine::GameObject* object = engine::GameObject::Create("Player" + std::to_string(id));
        object->SetLayer(layer);
        auto* side = object->AddComponent<PlayerController>();
        side->IDPlayer = id;
        side->level = 1;
        const std::array<engine::Vector2, 5> formation{
            {{0.0f, 14.0f}, {-6.0f, 9.0f}, {6.0f, 9.0f}, {-3.5f, 4.0f}, {3.5f, 4.0f}}};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* capObject = engine::Resources::Instantiate(PitchTemplates::kCapPath);
            capObject->SetPosition(engine::Vector3(formation[i].x, sign * formation[i].y, 0));
            side->listCaps.emplace_back(capObject->GetComponent<CapController>());
        }
        for (int i = 0; i < 5; ++i) side->listCaps[static_cast<size_t>(i)]->Setup(i, 0, side);
        return side;
    }
};

}  // namespace testing_support
