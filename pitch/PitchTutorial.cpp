/*
 * Stores one finder function and calls it anew on every Current(), so the answer is never cached
 * between calls.
 */
#include "pitch/PitchTutorial.h"

#include "engine/ProcessReset.h"

namespace {

PitchTutorial* (*finder)() = nullptr;

const bool resetRegistered = engine::OnProcessReset([] { finder = nullptr; });

}  // namespace

PitchTutorial* PitchTutorial::Current() {
    return finder ? finder() : nullptr;
}

void PitchTutorial::Install(PitchTutorial* (*find)()) {
    (void)resetRegistered;
    finder = find;
}
