// The glow that runs along a full bar: a sprite that grows, slides from one end of the bar to the other and
// shrinks again, over and over until stopped.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class UISprite;
}

class FXBarFull : public engine::Component {
  public:
    engine::Ref<engine::UISprite> sprite;
    engine::Color colorTint = engine::Color::white();
    // Only x is used: the glow's full width.
    std::array<int, 2> size{40, 20};
    float posInit = 0.0f;
    float posEnd = 100.0f;
    float timeMove = 1.0f;
    float timeScale = 0.2f;
    engine::Ease easeMove = engine::Ease::Linear;
    engine::Ease easeScaleIn = engine::Ease::OutQuad;
    engine::Ease easeScaleOut = engine::Ease::InQuad;
    bool autoPlay = false;
    engine::Sequence seq;
    bool isPlaying = false;

    void OnEnable() override;
    // Starts the glow unless it runs already.
    void Play();
    // Stops it at once and hides the sprite.
    void Stop();
};
