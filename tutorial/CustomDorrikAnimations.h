// The coach dialog's small idle animations: a slow back-and-forth drift of the coach picture, a breathing
// scale of the picture and the text box, and the double pulse of the tap prompt. The dialog finds them on
// its parts by type; any of them may be missing.
#pragma once

#include "engine/Component.h"
#include "engine/tween/Tween.h"

// The drift: the object's world x (or y) moves `displacement` and back every `time_shift` seconds.
class CustomDorrikCharacterBouncer : public engine::Component {
  public:
    float displacement = 4.0f;
    float time_shift = 3.0f;
    bool vertical = false;
    float originalAxis = 0.0f;
    engine::Sequence s;

    void Start() override;
    // Resume / pause the drift where it is.
    void startBounce();
    void stopBounce();
};

// The breathing: the scale swells to maxBreathe and back, endlessly.
class CustomDorrikCharacterLife : public engine::Component {
  public:
    float maxBreathe = 1.04f;
    float totalTime = 2.0f;
    engine::Tween n;

    void PlayCharacterLife();
    // Stops the breathing and scales back to 1 in 0.1 s.
    void KillCharacter();
};

// The tap prompt: hidden until started, then two quick pulses every 1.3 s.
class CustomDorrikClickMe : public engine::Component {
  public:
    float mult = 1.01f;
    engine::Sequence s;

    void Start() override;
    void startClickMe();
    void stopClickMe();

  private:
    void Build();
    bool built_ = false;
    bool wantPlaying_ = false;
};
