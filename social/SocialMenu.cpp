#include "social/SocialMenu.h"

#include "engine/ProcessReset.h"

namespace {
SocialMenuHooks hooks;
const bool kReset = engine::OnProcessReset([] { hooks = {}; });
}  // namespace

SocialMenuHooks& SocialMenu() {
    return hooks;
}
