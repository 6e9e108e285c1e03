// Files the game keeps under its data folder (profile caches, downloaded images in "Images/").
// Names may come from outside input (ids), so every name is checked to stay inside the folder; writes
// replace a file atomically so a crash leaves either the old or the new contents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

class PersistentFiles {
  public:
    // Files under the current data folder (DataFolder::Path(), read at each call).
    PersistentFiles() = default;
    // Files under an explicit root folder.
    explicit PersistentFiles(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] std::filesystem::path Root() const;

    // Checks a relative name ("Images/123.png") and returns its full path under the root. Rejects empty
    // names, absolute paths, ".." parts and NUL characters.
    [[nodiscard]] Result<std::filesystem::path> Resolve(std::string_view name) const;

    [[nodiscard]] Result<std::string> Read(std::string_view name) const;
    // Creates missing subfolders; the file is replaced atomically (temporary file, fsync, rename).
    [[nodiscard]] Status Write(std::string_view name, std::string_view contents) const;
    // Deleting a file that does not exist succeeds.
    [[nodiscard]] Status Delete(std::string_view name) const;
    [[nodiscard]] bool Exists(std::string_view name) const;
    // Names of the regular files directly inside a subfolder ("" for the root), sorted.
    [[nodiscard]] Result<std::vector<std::string>> List(std::string_view folder = "") const;

    // Atomic replace of any file path, shared with downloads.
    [[nodiscard]] static Status WriteAtomically(const std::filesystem::path& path, std::string_view contents);

  private:
    std::filesystem::path root_;
};

}  // namespace platform
