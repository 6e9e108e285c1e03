// Easing curves of the tween library. Every curve maps 0 to exactly 0 and 1 to exactly 1, so a tween
// always lands on its end value; Back and Elastic overshoot in between.
#pragma once

namespace engine {

enum class Ease {
    Unset,  // use Tweens::defaultEaseType
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back curves and amplitude of the Elastic ones when a tween does not set its own.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Period of the Elastic curves as a fraction of the duration (0: the curve's own default).
inline constexpr float kDefaultPeriod = 0.0f;

// The eased fraction for t in [0, 1]; values outside are clamped.
[[nodiscard]] float EaseEvaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                                 float period = kDefaultPeriod);

}  // namespace engine
