// Where the game keeps what it stores on the device: the data folder ($XDG_DATA_HOME/kickvale, else
// ~/.local/share/kickvale, unless the setting "dataFolder" names another). The folder is a setting, so it
// lives with the running engine's settings. Main thread only.
#pragma once

#include <filesystem>
#include <memory>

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

// One program's hold on a data folder: two games on one folder would both write its stores, and one
// player's identity would be lost. The hold is an advisory lock on "kickvale.lock" in the folder, which
// the system drops when the process ends, however it ends.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "kickvale.lock";

    // Takes the folder (which must exist); fails, naming the folder and the holder's process id, when
    // another process holds it. A lock file that cannot be opened or locked is logged and not held.
    [[nodiscard]] static Result<std::unique_ptr<DataFolderLock>> Take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
