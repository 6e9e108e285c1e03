// The game's settings: defaults from "settings.json" in the data folder, overridden by environment
// variables (KICKVALE_ followed by the key in capitals, dots and dashes as underscores) and then by
// "--set key=value" on the command line. Secrets are settings too; they are never logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    // Loads the defaults file (missing file: built-in defaults only; bad JSON: an error naming the file).
    bool LoadFile(const std::string& path);
    void ApplyEnvironment();
    void Set(const std::string& key, const std::string& value);
    // Parses "key=value"; false with no change when there is no '='.
    bool SetFromAssignment(const std::string& assignment);

    [[nodiscard]] bool Has(const std::string& key) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float fallback = 0.0f) const;
    [[nodiscard]] bool GetBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] std::vector<std::string> Keys() const;

    // The settings of the running engine; where none runs (before it starts, in tools and the services),
    // the process-wide ones, which the next engine takes over when it starts.
    static Settings& Global();
    static std::string EnvironmentName(const std::string& key);

private:
    [[nodiscard]] const std::string* Find(const std::string& key) const;

    std::map<std::string, std::string> values_;     // the file's defaults
    std::map<std::string, std::string> env_;        // KICKVALE_* variables by variable name
    std::map<std::string, std::string> overrides_;  // Set and the command line
};

namespace detail {
// The settings filled while no engine runs; emptied by the process reset.
Settings& ProcessSettings();
}  // namespace detail

}  // namespace engine
