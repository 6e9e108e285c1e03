// The template "UI/PanelGame": the match screen laid out on the match's upright virtual screen (1080 x
// 1920 units, origin in the middle), drawn from the "Match" atlas, with the card tray of cards/ at its
// foot. Register() makes it known; PanelGame::Instance() makes the screen from it on first use.
#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class HandTutorial;
class PanelGame;

struct PanelGameTemplate {
    static constexpr const char* kAtlasName = "Match";
    static constexpr float kBadgeY = 840.0f;

    static void Register();
    // A match screen under parent, made from the template.
    static PanelGame* Create(engine::GameObject* parent);
    // The UI root of the match's screens (the match screen and the result screen), on the match's virtual
    // screen (1080 x 1920); made on first use.
    static engine::GameObject* MatchUiRoot();
    static void Build(engine::GameObject& root);
    // The hint hand of the match's screens at `at` under parent, hidden.
    static HandTutorial* Hand(engine::GameObject* parent, engine::Vector3 at, int depth);
};
