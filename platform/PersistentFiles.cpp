/*
 * Stores small files by name under one root folder and replaces them whole. The methods that take
 * a name first pass it through Resolve, which turns it into a path below the root or refuses it.
 * Write then hands over to WriteAtomically, which takes a complete path and can also be called
 * without a root. Failures come back as results with a message.
 */
#include "platform/PersistentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Paths.h"

namespace platform {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// A single write may take only part of the data: if 6 of 10 bytes go out, the loop continues with
// the other 4. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

// Asked on each access, so without a root of its own the object follows a change of the data
// folder setting.
std::filesystem::path PersistentFiles::Root() const {
    return root_.empty() ? DataFolder::Path() : root_;
}

Result<std::filesystem::path> PersistentFiles::Resolve(std::string_view name) const {
    const std::string shown(name.substr(0, std::min<size_t>(name.size(), 200)));
    if (name.empty()) return Fail("invalid file name: empty");
    // System calls end a path at the first NUL, so a different file from the one named would be
    // opened.
    if (name.find('\0') != std::string_view::npos) return Fail("invalid file name (NUL character): " + shown);
    std::filesystem::path relative{std::string(name)};
    // Joining an absolute path to the root would replace the root altogether.
    if (relative.is_absolute() || relative.has_root_path())
        return Fail("invalid file name (absolute): " + shown);
    for (const auto& part : relative) {
        // Compares whole parts: "a..b" is accepted, while "a/../b" is refused even though it would
        // end up inside the root.
        if (part == "..") return Fail("invalid file name (leaves its folder): " + shown);
    }
    return Root() / relative;
}

Result<std::string> PersistentFiles::Read(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return Fail(path.Error());
    std::ifstream in(path.Value(), std::ios::binary);
    if (!in) return Fail("cannot open " + path.Value().string());
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set this flag, so only a real read error fails here.
    if (in.bad()) return Fail("cannot read " + path.Value().string());
    return contents;
}

Status PersistentFiles::Write(std::string_view name, std::string_view contents) const {
    auto path = Resolve(name);
    if (!path) return Fail(path.Error());
    return WriteAtomically(path.Value(), contents);
}

Status PersistentFiles::WriteAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return Fail("cannot create folder " + folder.string() + ": " + ec.message());
    if (std::filesystem::is_directory(path, ec))
        return Fail("cannot write " + path.string() + ": is a folder");

    // mkstemp fills in the X characters in place. The temporary file sits beside its target
    // because a rename cannot cross file systems.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail("cannot create temporary file for " + path.string() + ": " + ErrnoText());
    ::fchmod(fd, 0644);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on incomplete contents. Until the rename the old file is untouched.
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    std::string error = ok ? "" : ErrnoText();
    // Closing can report a late write error, which must stop the rename. An earlier error keeps
    // its own text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail("cannot write " + path.string() + ": " + error);
    }
    // Make the rename itself durable.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new contents are already in place by now, so a folder that cannot be opened does not
    // make the write fail.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Status PersistentFiles::Delete(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return Fail(path.Error());
    std::error_code ec;
    // Tested first because remove would also delete an empty folder.
    if (std::filesystem::is_directory(path.Value(), ec))
        return Fail("cannot delete a folder: " + path.Value().string());
    // A file that does not exist sets no error, so deleting it twice succeeds both times.
    std::filesystem::remove(path.Value(), ec);
    if (ec) return Fail("cannot delete " + path.Value().string() + ": " + ec.message());
    return {};
}

bool PersistentFiles::Exists(std::string_view name) const {
    auto path = Resolve(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(path.Value(), ec);
}

// Gives bare file names, not paths, from this one folder; subfolders are neither listed nor
// entered. An empty argument means the root.
Result<std::vector<std::string>> PersistentFiles::List(std::string_view folder) const {
    std::filesystem::path dir = Root();
    if (!folder.empty()) {
        auto resolved = Resolve(folder);
        if (!resolved) return Fail(resolved.Error());
        dir = resolved.Value();
    }
    std::vector<std::string> names;
    std::error_code ec;
    // A folder not created yet counts as empty, not as a failure.
    if (!std::filesystem::exists(dir, ec)) return names;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    if (ec) return Fail("cannot list " + dir.string() + ": " + ec.message());
    // The system returns entries in no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
