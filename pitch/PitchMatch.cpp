/*
 * One pointer holds the installed match; while it is null, Current returns a shared plain
 * PitchMatch whose defaults answer, so callers need no null test.
 */
#include "pitch/PitchMatch.h"

#include "engine/ProcessReset.h"

namespace {

PitchMatch* installed = nullptr;

const bool resetRegistered = engine::OnProcessReset([] { installed = nullptr; });

}  // namespace

PitchMatch& PitchMatch::Current() {
    static PitchMatch none;
    return installed ? *installed : none;
}

void PitchMatch::Install(PitchMatch* match) {
    (void)resetRegistered;
    installed = match;
}

const std::vector<engine::Ref<CapController>>& PitchMatch::listCaps(const PlayerController& /*side*/) const {
    // Static because the caller receives a reference.
    static const std::vector<engine::Ref<CapController>> none;
    return none;
}
