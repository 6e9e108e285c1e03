// Where the game keeps what it stores on the device: the data folder ($XDG_DATA_HOME/kickvale, else
// ~/.local/share/kickvale, unless the setting "dataFolder" names another). The folder is a setting, so it
// lives with the running engine's settings. Main thread only.
#pragma once

#include <filesystem>

#include "platform/Result.h"

namespace platform {

class DataFolder {
  public:
    static constexpr const char* kSetting = "dataFolder";

    // The current data folder (not created by this call).
    [[nodiscard]] static std::filesystem::path Path();
    // Names another folder (sets the setting); an empty path goes back to the default.
    static void SetDataFolder(const std::filesystem::path& folder);
    // The folder from the environment, ignoring any override.
    [[nodiscard]] static std::filesystem::path DefaultPath();
    // Creates the folder if needed and returns it.
    [[nodiscard]] static Result<std::filesystem::path> Ensure();
};

}  // namespace platform
