#include "platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/Settings.h"

namespace platform {

std::filesystem::path DataFolder::DefaultPath() {
    // XDG says a relative value is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "kickvale";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "kickvale";
    }
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path("kickvale-data") : cwd / "kickvale-data";
}

std::filesystem::path DataFolder::Path() {
    std::string configured = engine::Settings::Global().GetString(kSetting);
    return configured.empty() ? DefaultPath() : std::filesystem::path(configured);
}

void DataFolder::SetDataFolder(const std::filesystem::path& folder) {
    engine::Settings::Global().Set(kSetting, folder.string());
}

Result<std::filesystem::path> DataFolder::Ensure() {
    std::filesystem::path folder = Path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        return Fail("cannot create data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

}  // namespace platform
