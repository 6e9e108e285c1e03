// Where the game keeps what it stores on the device: the data folder ($XDG_DATA_HOME/kickvale, else
// ~/.local/share/kickvale, unless a setting or a test names another).
#pragma once

#include <filesystem>

#include "platform/Result.h"

namespace platform {

class DataFolder {
  public:
    // The current data folder (not created by this call).
    [[nodiscard]] static std::filesystem::path Path();
    // Overrides the folder (settings, tests); an empty path goes back to the default.
    static void SetDataFolder(const std::filesystem::path& folder);
    // The folder from the environment, ignoring any override.
    [[nodiscard]] static std::filesystem::path DefaultPath();
    // Creates the folder if needed and returns it.
    [[nodiscard]] static Result<std::filesystem::path> Ensure();
};

}  // namespace platform
