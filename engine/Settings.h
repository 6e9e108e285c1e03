// The game's settings: defaults from "settings.json" in the data folder, overridden by environment
// variables (KICKVALE_ followed by the key in capitals, dots and dashes as underscores) and then by
// "--set key=value" on the command line. Secrets are settings too; they are never logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a declared setting holds: its kind and, for numbers, its bounds (inclusive unless `aboveMin`).
struct SettingSpec {
    enum class Kind { Text, Int, Float, Bool };
    Kind kind = Kind::Text;
    std::optional<double> min;
    std::optional<double> max;
    bool aboveMin = false;

    static SettingSpec Of(Kind kind, std::optional<double> min = {}, std::optional<double> max = {},
                          bool aboveMin = false) {
        SettingSpec spec;
        spec.kind = kind;
        spec.min = min;
        spec.max = max;
        spec.aboveMin = aboveMin;
        return spec;
    }
    static SettingSpec Text() { return Of(Kind::Text); }
    static SettingSpec Bool() { return Of(Kind::Bool); }
    static SettingSpec Int(std::optional<double> min = {}, std::optional<double> max = {}) {
        return Of(Kind::Int, min, max);
    }
    static SettingSpec Float(std::optional<double> min = {}, std::optional<double> max = {}) {
        return Of(Kind::Float, min, max);
    }
    static SettingSpec FloatAbove(double min) { return Of(Kind::Float, min, std::nullopt, true); }
};

class Settings {
  public:
    // Loads the defaults file over what is there. A missing file or one that is not a JSON object changes
    // nothing and says so (naming the file, and for bad JSON where it goes wrong); a key the declared ones
    // do not know, or a value unfit for its key, is reported and skipped.
    bool LoadFile(const std::string& path);
    // The same for a JSON text; `origin` names it in messages.
    bool LoadText(const std::string& text, const std::string& origin);
    // Reads the KICKVALE_* variables; returns what is wrong with those that name a declared key.
    std::vector<std::string> ApplyEnvironment();
    void Set(const std::string& key, const std::string& value);
    // Parses "key=value" and sets it; false with no change when there is no '=' or the key or value is
    // wrong (`problem` then says what).
    bool SetFromAssignment(const std::string& assignment, std::string* problem = nullptr);

    // Declares a key; once any key is declared, files, variables and assignments are checked against them.
    void Declare(const std::string& key, SettingSpec spec);
    [[nodiscard]] bool IsDeclared(const std::string& key) const;
    // What is wrong with giving `value` to `key` (an unknown key, a value not of its kind or out of its
    // range); empty when it is fine or when no key is declared.
    [[nodiscard]] std::string Problem(const std::string& key, const std::string& value) const;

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
    std::map<std::string, SettingSpec> declared_;
};

namespace detail {
// The settings filled while no engine runs; emptied by the process reset.
Settings& ProcessSettings();
}  // namespace detail

}  // namespace engine
