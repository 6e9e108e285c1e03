/*
 * Provides ready-made tweens for an object's position, scale and rotation. Each one pairs a getter
 * with a setter on the target and passes them to one of a few private helpers, which create the
 * tween, register it and set its target. Plain moves and scales run towards an end value.
 * Rotations may first have their end adjusted to the shorter way round. Punches and shakes compute
 * a list of swing points when called and run along it as a path.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/CosmeticRandom.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Signed shortest turn in degrees, within -180 to 180. From 350 to 10, fmod gives -340 and the
// correction gives 20; from 10 to 350 the result is -20. A turn of exactly half a circle keeps its
// sign.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Float tweens need no dead-object test of their own: the target's life token guards the setter.
Tween FloatTween(GameObject* target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    Tween t = Tweens::To<float>(std::move(get), std::move(set), end, duration);
    t.SetTarget(target);
    return t;
}

Tween VectorTween(GameObject* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  Vector3 end, float duration) {
    Tween t = Tweens::To<Vector3>(std::move(get), std::move(set), end, duration);
    t.SetTarget(target);
    return t;
}

// Builds the tween by hand instead of through Tweens::To, because adjustEnd has to be set before
// the tween is registered. A negative duration becomes 0.
Tween RotateTween(GameObject* target, std::function<float()> get, std::function<void(float)> set, float end,
                  float duration, RotateMode mode) {
    auto t = std::make_shared<detail::ValueTween<float>>();
    t->getter = std::move(get);
    t->setter = std::move(set);
    t->end = end;
    t->duration = std::max(0.0f, duration);
    if (mode == RotateMode::Fast) {
        // The end is rewritten relative to the start: start 350 and end 10 become an end of 370,
        // so the value climbs 20 degrees instead of running back 340. In other modes the end stays
        // as given, so 0 to 720 is two full turns.
        t->adjustEnd = [](const float& s, const float& e) { return s + DeltaAngle(s, e); };
    }
    detail::RegisterTween(t);
    Tween handle(t);
    handle.SetTarget(target);
    return handle;
}

Tween PathOn(GameObject* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
             std::vector<Vector3> points, float duration) {
    auto t = std::make_shared<detail::PathTween>();
    t->getter = std::move(get);
    t->setter = std::move(set);
    t->points = std::move(points);
    t->duration = std::max(0.0f, duration);
    detail::RegisterTween(t);
    Tween handle(t);
    handle.SetTarget(target);
    return handle;
}

// The number of path points, truncated: vibrato 10 over 0.5 seconds gives 5, over 0.25 seconds 2.
// The minimum of 2 keeps n - 1 at 1 or more, which the callers divide by.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Swings alternate between the punch direction and its opposite while fading linearly. With n = 5
// and elasticity 0.5 the factors on punch are 1, -0.375, 0.5, -0.125 and 0. Elasticity scales only
// the backward swings, so at 0 the value never crosses to the other side.
std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int n = Swings(vibrato, duration);
    std::vector<Vector3> points;
    for (int i = 0; i < n - 1; ++i) {
        float strength = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        if (i == 0) {
            points.push_back(punch);
        } else if (i % 2 == 1) {
            points.push_back(punch * (-elasticity * strength));
        } else {
            points.push_back(punch * strength);
        }
    }
    // The closing zero leaves no displacement once the path is done.
    points.push_back(Vector3::zero());
    return points;
}

// Points lie on an ellipse with radii strength.x and strength.y; strength.z is not used and z
// stays 0. The random draws happen here, at the call, so a tween's shake is fixed from the start.
std::vector<Vector3> ShakePoints(Vector3 strength, float duration, int vibrato, float randomness,
                                 bool fadeOut) {
    CosmeticRandom& rnd = CosmeticRandom::Shared();
    const int n = Swings(vibrato, duration);
    std::vector<Vector3> points;
    float angle = rnd.Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Each point lies roughly opposite the last, off by at most randomness degrees. With
        // randomness 0 the shake stays on one line.
        if (i > 0) angle += 180.0f + rnd.Range(-randomness, randomness);
        // With n = 5 the fading factors are 1, 0.75, 0.5 and 0.25; without fading every swing has
        // full strength.
        float decay = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        float rad = angle * Mathf::Deg2Rad;
        points.push_back(Vector3(std::cos(rad) * strength.x, std::sin(rad) * strength.y, 0.0f) * decay);
    }
    points.push_back(Vector3::zero());
    return points;
}

}  // namespace

Tween DOMove(GameObject* target, Vector3 end, float duration) {
    return VectorTween(
        target, [target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); }, end,
        duration);
}

// The setter reads the whole position again on each update and replaces only x. A DOMoveY running
// at the same time, or other code moving the object, therefore keeps its effect on the other axes.
// The other single-axis tweens work the same way.
Tween DOMoveX(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->position().x; },
        [target](float x) {
            Vector3 p = target->position();
            p.x = x;
            target->SetPosition(p);
        },
        end, duration);
}

Tween DOMoveY(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->position().y; },
        [target](float y) {
            Vector3 p = target->position();
            p.y = y;
            target->SetPosition(p);
        },
        end, duration);
}

// Works in the parent's space, so the object still follows a parent that moves during the tween.
Tween DOLocalMove(GameObject* target, Vector3 end, float duration) {
    return VectorTween(
        target, [target] { return target->localPosition(); },
        [target](Vector3 v) { target->SetLocalPosition(v); }, end, duration);
}

Tween DOLocalMoveX(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->localPosition().x; },
        [target](float x) {
            Vector3 p = target->localPosition();
            p.x = x;
            target->SetLocalPosition(p);
        },
        end, duration);
}

Tween DOLocalMoveY(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->localPosition().y; },
        [target](float y) {
            Vector3 p = target->localPosition();
            p.y = y;
            target->SetLocalPosition(p);
        },
        end, duration);
}

Tween DOScale(GameObject* target, Vector3 end, float duration) {
    return VectorTween(
        target, [target] { return target->localScale(); }, [target](Vector3 v) { target->SetLocalScale(v); },
        end, duration);
}

// The one value is used for z as well as for x and y.
Tween DOScale(GameObject* target, float end, float duration) {
    return DOScale(target, Vector3(end, end, end), duration);
}

// Can run beside DOScaleY, for instance to squash and stretch, since neither overwrites the
// other's axis.
Tween DOScaleX(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->localScale().x; },
        [target](float x) {
            Vector3 s = target->localScale();
            s.x = x;
            target->SetLocalScale(s);
        },
        end, duration);
}

Tween DOScaleY(GameObject* target, float end, float duration) {
    return FloatTween(
        target, [target] { return target->localScale().y; },
        [target](float y) {
            Vector3 s = target->localScale();
            s.y = y;
            target->SetLocalScale(s);
        },
        end, duration);
}

// Tweens the world rotation, so the shorter way round is measured from the object's world angle;
// DOLocalRotate measures from the local one.
Tween DORotate(GameObject* target, float endDegrees, float duration, RotateMode mode) {
    return RotateTween(
        target, [target] { return target->rotation(); }, [target](float d) { target->SetRotation(d); },
        endDegrees, duration, mode);
}

Tween DOLocalRotate(GameObject* target, float endDegrees, float duration, RotateMode mode) {
    return RotateTween(
        target, [target] { return target->localRotation(); },
        [target](float d) { target->SetLocalRotation(d); }, endDegrees, duration, mode);
}

Tween DOPunchScale(GameObject* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PathOn(
        target, [target] { return target->localScale(); }, [target](Vector3 v) { target->SetLocalScale(v); },
        PunchPoints(punch, duration, vibrato, elasticity), duration);
}

// Swings the local position, while DOShakePosition works on the world position.
Tween DOPunchPosition(GameObject* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PathOn(
        target, [target] { return target->localPosition(); },
        [target](Vector3 v) { target->SetLocalPosition(v); },
        PunchPoints(punch, duration, vibrato, elasticity), duration);
}

// Only strength.x and strength.y have an effect, because ShakePoints leaves z at 0.
Tween DOShakePosition(GameObject* target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return PathOn(
        target, [target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); },
        ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

Tween DOShakePosition(GameObject* target, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut);
}

// Only strength.z counts. Each swing is the cosine of the shake angle times that strength, so it
// may be smaller than strength.z but never larger. With strength.z 10 and a first angle of 60 the
// first swing is 5 degrees; without jitter the next angle is 240, giving -5 before any fading.
Tween DOShakeRotation(GameObject* target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    // The path runs on x and is written to the z rotation.
    return PathOn(
        target, [target] { return Vector3(target->localRotation(), 0.0f, 0.0f); },
        [target](Vector3 v) { target->SetLocalRotation(v.x); },
        ShakePoints(Vector3(strength.z, 0.0f, 0.0f), duration, vibrato, randomness, fadeOut), duration);
}

// Matches on the pointer that the helpers above pass to SetTarget, so one call addresses moves,
// scales, rotations, punches and shakes alike.
int DOKill(GameObject* target, bool complete) {
    return Tweens::Kill(target, complete);
}

}  // namespace engine
