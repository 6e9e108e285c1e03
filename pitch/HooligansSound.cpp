/*
 * A coroutine repeats wait, post and chant length while work is set, 10 to 15 seconds a round by
 * default; the flag is read only as a round begins.
 */
#include "pitch/HooligansSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/particles/CosmeticRandom.h"

void HooligansSound::PlayHooliganSound() {
    work = true;
    StartRoutine(ChantLoop());
}

void HooligansSound::OnDisable() {
    work = false;
}

engine::Routine HooligansSound::ChantLoop() {
    while (work) {
        co_await engine::WaitForSeconds(engine::CosmeticRandom::Shared().Range(kMinWait, kMaxWait));
        engine::AudioSystem::Post(kChantEvent, gameObject());
        co_await engine::WaitForSeconds(soundDuration);
    }
    co_await engine::WaitForEndOfFrame();
}
