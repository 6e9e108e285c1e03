// The crowd chant of the stadium: once started, a chant every 5 to 10 seconds (plus the chant's own
// length) until the component is disabled. The stadium scene starts it; enabling alone does not.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class HooligansSound : public engine::Component {
  public:
    static constexpr const char* kChantEvent = "Game_Holigans";
    static constexpr float kMinWait = 5.0f;
    static constexpr float kMaxWait = 10.0f;

    // Seconds a chant lasts before the next wait begins.
    float soundDuration = 5.0f;
    // The chant loop runs.
    bool work = false;

    void PlayHooliganSound();

    void OnDisable() override;

  private:
    engine::Routine ChantLoop();
};
