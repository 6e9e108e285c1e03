/*
 * Keeps settings as text in three layers and converts them to a type at each read. Find looks in
 * overrides_ first, then env_, then values_, and every getter goes through it. Files, environment
 * variables and assignments are checked by Problem against declared_, so keys must be declared
 * before those sources are read for the checks to apply. Global picks the running engine's
 * settings or the process-wide ones.
 */
#include "engine/Settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace engine {

namespace {

std::string Number(double v) {
    // Stream formatting drops trailing zeros, so a bound of 10 appears in messages as "10" and not
    // "10.000000".
    std::ostringstream text;
    text << v;
    return text.str();
}

const char* KindName(SettingSpec::Kind kind) {
    switch (kind) {
        case SettingSpec::Kind::Int:
            return "a whole number";
        case SettingSpec::Kind::Float:
            return "a number";
        case SettingSpec::Kind::Bool:
            return "true or false";
        case SettingSpec::Kind::Text:
            break;
    }
    return "a text";
}

std::optional<double> ParseNumber(const std::string& text, SettingSpec::Kind kind) {
    // The conversions below would skip leading white space, so it is rejected here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    try {
        size_t used = 0;
        double v = kind == SettingSpec::Kind::Int ? static_cast<double>(std::stoi(text, &used))
                                                  : static_cast<double>(std::stof(text, &used));
        // The whole text must be used and the result finite: "12px" stops after 2 of 4 characters,
        // and "5.0" is no Int because parsing stops at the dot. "inf" converts but is refused as a
        // Float. Numbers too large for the type throw and end as nullopt.
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool Settings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Settings: there is no settings file at '" + path + "'; using the shipped defaults");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), "'" + path + "'");
}

bool Settings::LoadText(const std::string& text, const std::string& origin) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Where the parser stopped, as an editor counts: line and column from 1.
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            column = text[i] == '\n' ? 1 : column + 1;
            if (text[i] == '\n') ++line;
        }
        Log::Error("Settings: " + origin + " is corrupt (not valid JSON at line " + std::to_string(line) +
                   ", column " + std::to_string(column) + "); using the shipped defaults");
        return false;
    }
    if (!j.is_object()) {
        Log::Error("Settings: " + origin + " is corrupt (not a JSON object); using the shipped defaults");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        std::string value;
        if (v.is_string()) {
            value = v.get<std::string>();
        } else if (v.is_boolean()) {
            value = v.get<bool>() ? "true" : "false";
        } else if (v.is_number() || v.is_null()) {
            value = v.is_null() ? "" : v.dump();
        } else {
            Log::Warning("Settings: '" + it.key() + "' in " + origin + " is not a plain value; ignored");
            continue;
        }
        // A bad entry is dropped alone; the rest still load and the result stays true. Keys absent
        // from this text keep the values of an earlier load.
        if (std::string problem = Problem(it.key(), value); !problem.empty()) {
            Log::Error("Settings: in " + origin + ": " + problem + "; ignored");
            continue;
        }
        values_[it.key()] = value;
    }
    return true;
}

void Settings::Declare(const std::string& key, SettingSpec spec) {
    // A second declaration replaces the first. Values already stored are not checked again.
    declared_[key] = spec;
}

bool Settings::IsDeclared(const std::string& key) const {
    return declared_.count(key) != 0;
}

std::string Settings::Problem(const std::string& key, const std::string& value) const {
    // With nothing declared every key and value passes.
    if (declared_.empty()) return {};
    auto it = declared_.find(key);
    if (it == declared_.end()) return "unknown setting '" + key + "' (given '" + value + "')";
    const SettingSpec& spec = it->second;
    const std::string given = "'" + key + "' takes " + KindName(spec.kind) + ", not '" + value + "'";
    switch (spec.kind) {
        case SettingSpec::Kind::Text:
            return {};
        case SettingSpec::Kind::Bool:
            for (const char* word : {"true", "false", "1", "0", "yes", "no", "on", "off"}) {
                if (value == word) return {};
            }
            return given;
        case SettingSpec::Kind::Int:
        case SettingSpec::Kind::Float:
            break;
    }
    std::optional<double> number = ParseNumber(value, spec.kind);
    if (!number) return given;
    // Both bounds are inclusive unless aboveMin is set. Int(1, 10) accepts 10 and reports 11 as
    // not "between 1 and 10"; FloatAbove(0) refuses 0 itself, with "above 0".
    const bool low = spec.min && (spec.aboveMin ? *number <= *spec.min : *number < *spec.min);
    const bool high = spec.max && *number > *spec.max;
    if (!low && !high) return {};
    std::string range;
    if (spec.min && spec.max && !spec.aboveMin) {
        range = "between " + Number(*spec.min) + " and " + Number(*spec.max);
    } else if (spec.min) {
        range = (spec.aboveMin ? "above " : "at least ") + Number(*spec.min);
        if (spec.max) range += " and at most " + Number(*spec.max);
    } else {
        // Without a minimum the value can only have been too high, so max is set here.
        range = "at most " + Number(*spec.max);
    }
    return "'" + key + "' must be " + range + ", not '" + value + "'";
}

std::string Settings::EnvironmentName(const std::string& key) {
    // Letters become capitals and anything not alphanumeric an underscore: "audio.music-volume"
    // gives the prefix plus AUDIO_MUSIC_VOLUME. Keys that differ only in case or punctuation, such
    // as "a.b" and "a-b", share one variable.
    std::string name = "KICKVALE_";
    for (char c : key)
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

std::vector<std::string> Settings::ApplyEnvironment() {
    // Starts afresh, so a repeated call drops variables that have since been unset.
    env_.clear();
    for (char** e = environ; e && *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("KICKVALE_", 0) != 0) continue;
        // The first '=' ends the name; later ones belong to the value.
        auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        env_[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Variables that name no declared key are left alone: the prefix is shared with the test tools' own.
    std::vector<std::string> problems;
    for (const auto& [key, spec] : declared_) {
        auto it = env_.find(EnvironmentName(key));
        if (it == env_.end()) continue;
        if (std::string problem = Problem(key, it->second); !problem.empty()) {
            problems.push_back(it->first + ": " + problem);
            // Dropping the bad value lets Find fall back to the file's value. The loop runs over
            // declared_, so erasing from env_ does not disturb it.
            env_.erase(it);
        }
    }
    return problems;
}

void Settings::Set(const std::string& key, const std::string& value) {
    // Stored unchecked; SetFromAssignment calls Problem before it gets here.
    overrides_[key] = value;
}

// The pointer leads into one of the maps, so it must not be kept beyond a change to the settings.
const std::string* Settings::Find(const std::string& key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return &it->second;
    // Skips building the variable name when no variables were read.
    if (!env_.empty()) {
        if (auto it = env_.find(EnvironmentName(key)); it != env_.end()) return &it->second;
    }
    if (auto it = values_.find(key); it != values_.end()) return &it->second;
    return nullptr;
}

bool Settings::SetFromAssignment(const std::string& assignment, std::string* problem) {
    auto eq = assignment.find('=');
    // A leading '=' would mean an empty key and is refused too. Splitting at the first '=' turns
    // "title=a=b" into key "title" and value "a=b".
    if (eq == std::string::npos || eq == 0) {
        if (problem) *problem = "'" + assignment + "' is not KEY=VALUE";
        return false;
    }
    std::string key = assignment.substr(0, eq);
    std::string value = assignment.substr(eq + 1);
    if (std::string wrong = Problem(key, value); !wrong.empty()) {
        if (problem) *problem = std::move(wrong);
        return false;
    }
    Set(key, value);
    return true;
}

bool Settings::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* v = Find(key);
    return v ? *v : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    try {
        size_t used = 0;
        int v = std::stoi(*text, &used);
        // Trailing characters give the fallback, as do text that is no number and values out of
        // int's range, which throw. This matters for values that were stored without a check.
        return used == text->size() ? v : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    try {
        size_t used = 0;
        float v = std::stof(*text, &used);
        return used == text->size() ? v : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    const std::string& v = *text;
    // These words must match the list in Problem, or a value could pass the check and still read
    // as the fallback. Case counts: "True" is not recognised.
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    return fallback;
}

// Lists each key once, file keys first. Variable names cannot be turned back into keys, so a key
// given only by the environment does not appear.
std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : values_) keys.push_back(k);
    for (const auto& [k, v] : overrides_) {
        if (!values_.count(k)) keys.push_back(k);
    }
    return keys;
}

namespace detail {
Settings& ProcessSettings() {
    // Built on the first call, so it can be used from static initialisers in other source files.
    static Settings settings;
    return settings;
}
}  // namespace detail

namespace {
// The constant exists so that the registration runs during static initialisation. The reset
// assigns over the same object, so references to it stay valid, but declarations are lost along
// with the values.
const bool kReset = OnProcessReset([] { detail::ProcessSettings() = Settings(); });
}  // namespace

Settings& Settings::Global() {
    // Chosen anew at each call: a reference taken before an engine starts keeps pointing at the
    // process-wide object.
    if (Engine* engine = Engine::Current()) return engine->settings();
    return detail::ProcessSettings();
}

}  // namespace engine
