// The settings the game and its services know. Every key of the shipped "settings.json" is one, of the kind
// its value there has; the table in SettingKeys.cpp adds the keys that have no shipped default and the
// bounds of the numbers. A new setting is declared in one of the two places, or the programs refuse it.
#pragma once

#include "engine/Settings.h"

namespace platform {

// Declares every known key in `settings` and fills them with the shipped defaults, which a settings file,
// the environment and the command line then override.
void DeclareSettingKeys(engine::Settings& settings);

}  // namespace platform
