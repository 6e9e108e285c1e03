/*
 * Works out the folder for stored data and keeps a second game from using it at the same time. The
 * folder is looked up afresh on each request, first in the setting and then in the environment.
 * The lock works on the folder it is given, which must already exist, so Ensure comes before Take,
 * and it lasts as long as the returned object.
 */
#include "platform/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace platform {

// With XDG_DATA_HOME "/data" the result is "/data/kickvale". With "data" it falls through to HOME,
// and with neither usable to "kickvale-data" under the working directory, or that bare name if the
// directory cannot be found.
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

Result<std::unique_ptr<DataFolderLock>> DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Opened without truncating, because the file may hold the id of the running game. O_CLOEXEC
    // keeps programs started by the game from inheriting the descriptor and holding the lock after
    // the game has ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder the game cannot write to fails its stores anyway, and they say so.
        engine::Log::Warning("DataFolderLock: cannot open " + file.string() + ": " + std::strerror(errno) +
                             "; running without the lock");
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    // Returns at once instead of waiting. The lock belongs to this opening of the file, so a
    // second Take in the same process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since the read and the close below may change errno.
        const int error = errno;
        char text[32] = {};
        const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        // Only this error means somebody else has the lock; with others the game goes on with an
        // object that holds nothing.
        if (error != EWOULDBLOCK) {
            engine::Log::Warning("DataFolderLock: cannot lock " + file.string() + ": " +
                                 std::strerror(error) + "; running without the lock");
            return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
        }
        // Empty when the holder has not written its id yet; "4321" and a line end give "4321".
        std::string holder = got > 0 ? std::string(text, static_cast<size_t>(got)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        return Fail("the data folder " + folder.string() + " is in use by another game" +
                    (holder.empty() ? std::string() : " (process " + holder + ")"));
    }
    // The holder's process id, for the message of the next one.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the id the lock still holds; only a second game's message is poorer.
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 &&
        ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock; the file itself stays in the folder. With -1 there
    // is nothing to close.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
