// The banner of the match screen that says whose turn it is: a big caption on the first turn that turns
// from white to yellow, and a small caption on every turn that slowly pulses between two colours.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class TurnChangeFX : public engine::Component {
  public:
    engine::Ref<engine::UILabel> bigLabGoal;
    engine::Ref<engine::UILabel> smallLab;
    // Scene setting: seconds the big caption stays white before it turns yellow.
    float waitTime = 1.0f;
    engine::Ref<engine::GameObject> firstTurnParticles;
    engine::Ref<engine::GameObject> eachTurnParticles;
    engine::Color flowyColor = engine::Color(1.0f, 0.85f, 0.2f, 1.0f);
    engine::Color staticColor = engine::Color::white();

    void Start() override;
    // Shows the banner (with its first-turn caption when firstTurn); nothing in the scripted first match.
    void TurnOn(bool firstTurn);
    void TurnOff();

  private:
    engine::Routine Pulse();
    engine::Routine YellowAfterWait();
    engine::RoutineHandle pulse_;
};
