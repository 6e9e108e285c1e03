// A turn time bar of the match screen: it comes up `time` + 1.15 s before the end of a turn, fills in
// 0.65 s, waits 0.35 s, then drains second by second with the countdown number, a spark riding its end.
// A shot sends it out at once.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class UILabel;
class UIProgressBar;
class UIWidget;
}  // namespace engine

class TurnTimeBar : public engine::Component {
  public:
    // Seconds of the turn left when the bar would enter for a countdown of one second less: the bar
    // enters when `time` + kEntryMargin seconds are left.
    static constexpr float kEntryMargin = 1.15f;

    engine::Ref<engine::UIProgressBar> bar;
    // Scene setting: length in seconds of the final countdown.
    float time = 5.0f;
    engine::Ref<engine::ParticleSystem> FXParticles;
    engine::Ref<engine::GameObject> FXTransform;
    engine::Ref<engine::GameObject> filledFX;
    engine::Ref<engine::UILabel> turnLabel;
    std::string originalLabelText;

    // Seconds counted from the activation before the bar enters, with `turnTimeLeft` seconds of the turn
    // left then (0 when it enters at once).
    [[nodiscard]] static float EntryDelay(double turnTimeLeft, float countdown);

    void OnEnable() override;
    void OnDisable() override;

    // What becoming active does, for a bar that is active already: the countdown to the entry starts
    // again from the turn time left now.
    void Begin();

    // Stops the bar, shrinks it away over 0.5 s, puts the label's text back and posts
    // "Game_TiempoFinal_Stop".
    void Out();
    void Cancel() { StopAllRoutines(); }

    [[nodiscard]] bool moving() const { return moving_; }

  private:
    engine::Routine CountdownToStart();
    engine::Routine FillAndDrain();
    engine::Routine Spark();
    void In();
    void Tint(engine::Color from, engine::Color to, float share);
    void StopSpark();
    [[nodiscard]] engine::UIWidget* Foreground() const;

    static constexpr float waitFilledTime = 0.35f;
    static constexpr float fillTime = 0.65f;
    engine::Color originalColor = engine::Color::white();
    float t = 0.0f;
    bool moving_ = false;
    bool initialized = false;
};
