/*
 * Maps linear progress to eased progress. EaseEvaluate handles the end points and hands the values
 * strictly between them to Curve, which picks the formula. The bounce and elastic families are
 * built from one Out function each; their In forms mirror it as 1 - f(1 - t), and their InOut
 * forms join two half-size copies at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas of equal steepness. Since n = d * d, the first reaches 1 at t = 1 / d; the later
// ones dip to 0.75, 0.9375 and 0.984375 at their middles. For t = 0.5 the second applies: 7.5625 *
// 0.04545^2 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a (>= 1) and period p as a fraction of the duration.
float OutElastic(float t, float a, float p) {
    if (p <= 0.0f) p = 0.3f;
    float s;
    // asin(1 / a) has no value below 1, so the amplitude is raised to 1, for which the general
    // formula gives p / 4 as well.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // This phase shift makes the sine equal -1 / a at t = 0, so the curve starts at 0 for any
        // amplitude.
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

float InElastic(float t, float a, float p) {
    return 1.0f - OutElastic(1.0f - t, a, p);
}

// Expects t strictly between 0 and 1. Only the Back and Elastic cases read o, and only the Elastic
// ones read p.
float Curve(Ease ease, float t, float o, float p) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            // The halves mirror each other about (0.5, 0.5): t = 0.25 gives 0.0625 and t = 0.75
            // gives 0.9375.
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, o, p);
        case Ease::OutElastic:
            return OutElastic(t, o, p);
        case Ease::InOutElastic:
            // Each half plays a whole elastic curve at double speed, with a longer default period
            // of 0.45 instead of 0.3.
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, o, p > 0.0f ? p : 0.45f);
            return 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, o, p > 0.0f ? p : 0.45f);
        case Ease::InBack:
            // Negative while t < o / (o + 1), about 0.63 for the default overshoot; t = 0.5 gives
            // about -0.088.
            return t * t * ((o + 1.0f) * t - o);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((o + 1.0f) * u + o) + 1.0f;
        }
        case Ease::InOutBack: {
            // Halving the curve would halve its overshoot. The larger s makes up for that: with
            // the default, both this curve and InBack dip to about -0.1.
            float s = o * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace

// NaN fails the first test and yields 0. Keeping t inside the open range also keeps the square
// roots of the Circ curves away from negative arguments.
float EaseEvaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The end points are pinned: float formulas like pow(2, -10) never reach 0 or 1 by themselves.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t, overshootOrAmplitude, period);
}

}  // namespace engine
