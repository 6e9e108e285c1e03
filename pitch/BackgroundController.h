// The stadium dressing of the pitch: the court and its surroundings, the two goals and the two tunnel
// doors the teams walk out of. The pitch loads one stadium template ("Stadiums/Stadium_NN") per stadium
// and remembers which stadium it is.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

class BackgroundController : public engine::Component {
  public:
    // Door angles about the axis facing the viewer, and the closing time.
    static constexpr float kLeftOpen = 90.0f;
    static constexpr float kRightOpen = -90.0f;
    static constexpr float kCloseTime = 0.5f;

    engine::Ref<engine::SpriteRenderer> court;
    engine::Ref<engine::SpriteRenderer> enviroment;
    engine::Ref<engine::SpriteRenderer> doorLeft;
    engine::Ref<engine::SpriteRenderer> doorRight;
    engine::Ref<engine::SpriteRenderer> goalDown;
    engine::Ref<engine::SpriteRenderer> goalUp;
    int32_t idStadium = 0;

    void Setup(int32_t id) { idStadium = id; }
    // Both doors open at once.
    void OpenDoors();
    void OpenDoors(float duration);
    void OpenDoorLeft(float duration);
    void OpenDoorRight(float duration);
    void CloseDoors();
    void CloseDoorLeft();
    void CloseDoorRight();

    // Registers the shipped stadium templates "Stadiums/Stadium_00" to "Stadiums/Stadium_03".
    static void RegisterTemplates();

  private:
    static void BuildStadium(engine::GameObject& root);
    static void TurnDoor(const engine::Ref<engine::SpriteRenderer>& door, float degrees, float duration);
};
