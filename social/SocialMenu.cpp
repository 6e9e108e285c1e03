/*
 * Holds the one set of hooks that all callers share until a process reset empties it, and shows a
 * key's text as a notice.
 */
#include "social/SocialMenu.h"

#include "core/EasyLocalizationDataBase.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace {
SocialMenuHooks hooks;
const bool kReset = engine::OnProcessReset([] { hooks = {}; });
}  // namespace

SocialMenuHooks& SocialMenu() {
    return hooks;
}

void SocialNotice(const std::string& key) {
    const std::string text = EasyLocalizationDataBase::Text(key);
    if (hooks.showNotice) {
        hooks.showNotice(text);
    } else {
        engine::Log::Info("notice: " + text);
    }
}
