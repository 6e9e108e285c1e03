// The settings the game and its services know. Every key of the shipped "settings.json" is one, of the kind
// its value there has; the table in SettingKeys.cpp adds the keys that have no shipped default and the
// bounds of the numbers. A new setting is declared in one of the two places, or the programs refuse it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace platform {

// Declares every known key in `settings` and fills them with the shipped defaults, which a settings file,
// the environment and the command line then override.
void DeclareSettingKeys(engine::Settings& settings);

// A program's settings: the declared keys and shipped defaults, the settings file over them (a missing or
// corrupt one is logged and changes nothing), then the KICKVALE_ variables and the command line's
// "key=value" assignments. Returns the first wrong variable or assignment, said in full
// ("--set timeScale=-1: 'timeScale' must be above 0, not '-1'"), or nothing when all is well.
[[nodiscard]] std::optional<std::string> LoadProgramSettings(engine::Settings& settings,
                                                             const std::string& file,
                                                             const std::vector<std::string>& assignments);

}  // namespace platform
