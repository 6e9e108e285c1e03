/*
 * Runs three looping idle animations: a linear back-and-forth move, a breathing scale and a
 * pulsing prompt. Each keeps its tween or sequence in a member, so later calls can resume, pause
 * or kill the same loop.
 */
#include "tutorial/CustomDorrikAnimations.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void CustomDorrikCharacterBouncer::Start() {
    engine::GameObject* o = gameObject();
    const engine::Vector3 p = o->position();
    originalAxis = vertical ? p.y : p.x;
    s = engine::Tweens::Sequence();
    s.Append(vertical ? engine::DOMoveY(o, originalAxis + displacement, time_shift)
                      : engine::DOMoveX(o, originalAxis + displacement, time_shift));
    s.SetEase(engine::Ease::Linear);
    s.SetLoops(-1, engine::LoopType::Yoyo);
    s.SetTarget(o);
}

void CustomDorrikCharacterBouncer::startBounce() {
    s.Play();
}

void CustomDorrikCharacterBouncer::stopBounce() {
    s.Pause();
}

void CustomDorrikCharacterLife::PlayCharacterLife() {
    engine::GameObject* o = gameObject();
    // Ends the previous loop first, so a repeated call does not leave two tweens scaling the same
    // object.
    n.Kill();
    n = engine::DOScale(o, engine::Vector3(maxBreathe, maxBreathe, maxBreathe), totalTime);
    n.SetDelay(0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    n.Play();
}

void CustomDorrikCharacterLife::KillCharacter() {
    n.Kill();
    engine::DOScale(gameObject(), 1.0f, 0.1f);
}

void CustomDorrikClickMe::Build() {
    if (built_) return;
    built_ = true;
    // mult is changed in place, so built_ must let this run just once: a second pass would turn 2
    // into 0.2 and then 0.02.
    mult /= 10.0f;
    engine::GameObject* o = gameObject();
    o->SetLocalScale(engine::Vector3::one());
    s = engine::Tweens::Sequence();
    s.AppendInterval(0.5f);
    s.Append(engine::DOPunchScale(o, {mult, mult, mult}, 0.2f, 1, 1.0f));
    s.Append(engine::DOPunchScale(o, {mult, mult, mult}, 0.2f, 1, 1.0f));
    s.AppendInterval(0.4f);
    s.SetLoops(-1, engine::LoopType::Restart);
    s.SetTarget(o);
    s.Pause();
    o->SetLocalScale(engine::Vector3::zero());
}

void CustomDorrikClickMe::Start() {
    Build();
    // startClickMe may run before Start; Build then does nothing here, and the remembered wish
    // keeps the prompt playing.
    if (wantPlaying_) startClickMe();
}

void CustomDorrikClickMe::startClickMe() {
    Build();
    wantPlaying_ = true;
    gameObject()->SetLocalScale(engine::Vector3::one());
    s.Play();
}

void CustomDorrikClickMe::stopClickMe() {
    Build();
    wantPlaying_ = false;
    s.Pause();
    gameObject()->SetLocalScale(engine::Vector3::zero());
}
