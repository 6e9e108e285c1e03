// A particle effect of the chest show, in the menu's layer: a glow sprite that pulses while it plays and
// hides when stopped (the engine's particles live in the world, below the menu). One-shot effects stop by
// themselves after `duration`.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class UISpriteMOD;

class ShowParticles : public engine::Component {
  public:
    engine::Ref<UISpriteMOD> sprite;
    // Seconds of one pulse; the glow swings between these scales.
    float pulse = 0.5f;
    float scaleLow = 0.9f;
    float scaleHigh = 1.15f;
    // A one-shot effect stops after this many seconds; 0 plays until stopped.
    float duration = 0.0f;

    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }

    void Awake() override;

  private:
    engine::Sequence seq_;
    bool playing_ = false;
};
