// A fresh temporary folder per test, made the data folder while the test runs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Paths.h"

namespace platform::testing {

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // modifiable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "kickvale-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
        DataFolder::SetDataFolder(path_);
    }
    // The data folder is unset before its directory goes. Passing an error_code keeps a failed
    // removal from throwing out of the destructor.
    ~TempFolder() {
        DataFolder::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
