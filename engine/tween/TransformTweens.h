// Tweens of a game object's transform: moves (world and local), scales, z rotations, punches and
// shakes. Each tween targets the object: Tweens::Kill(object) stops them, and they stop by themselves
// once the object is destroyed.
#pragma once

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way, never more than 180 degrees
    FastBeyond360,  // straight to the given angle, full turns included
};

Tween DOMove(GameObject* target, Vector3 end, float duration);
Tween DOMoveX(GameObject* target, float end, float duration);
Tween DOMoveY(GameObject* target, float end, float duration);
Tween DOLocalMove(GameObject* target, Vector3 end, float duration);
Tween DOLocalMoveX(GameObject* target, float end, float duration);
Tween DOLocalMoveY(GameObject* target, float end, float duration);

Tween DOScale(GameObject* target, Vector3 end, float duration);
Tween DOScale(GameObject* target, float end, float duration);
Tween DOScaleX(GameObject* target, float end, float duration);
Tween DOScaleY(GameObject* target, float end, float duration);

// Rotations about z, in degrees.
Tween DORotate(GameObject* target, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(GameObject* target, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Swings by `punch` and back to where it started, `vibrato` swings a second, the back swings scaled by
// `elasticity` (0..1).
Tween DOPunchScale(GameObject* target, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(GameObject* target, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
// Shakes in random directions within `randomness` degrees of a reversal, up to `strength`, `vibrato`
// shakes a second, fading to nothing when fadeOut; always ends where it started.
Tween DOShakePosition(GameObject* target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(GameObject* target, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
// Only the z strength matters: the transform turns about z.
Tween DOShakeRotation(GameObject* target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Kills every tween on the object; returns how many.
int DOKill(GameObject* target, bool complete = false);

}  // namespace engine
