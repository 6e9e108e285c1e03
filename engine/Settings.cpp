#include "engine/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace engine {

bool Settings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Settings: '" + path + "' is not a JSON object; using built-in defaults");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            values_[it.key()] = v.get<std::string>();
        } else if (v.is_boolean()) {
            values_[it.key()] = v.get<bool>() ? "true" : "false";
        } else if (v.is_number() || v.is_null()) {
            values_[it.key()] = v.is_null() ? "" : v.dump();
        } else {
            Log::Warning("Settings: '" + it.key() + "' in '" + path + "' is not a plain value; ignored");
        }
    }
    return true;
}

std::string Settings::EnvironmentName(const std::string& key) {
    std::string name = "KICKVALE_";
    for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

void Settings::ApplyEnvironment() {
    env_.clear();
    for (char** e = environ; e && *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("KICKVALE_", 0) != 0) continue;
        auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        env_[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
}

void Settings::Set(const std::string& key, const std::string& value) { overrides_[key] = value; }

const std::string* Settings::Find(const std::string& key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return &it->second;
    if (!env_.empty()) {
        if (auto it = env_.find(EnvironmentName(key)); it != env_.end()) return &it->second;
    }
    if (auto it = values_.find(key); it != values_.end()) return &it->second;
    return nullptr;
}

bool Settings::SetFromAssignment(const std::string& assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    Set(assignment.substr(0, eq), assignment.substr(eq + 1));
    return true;
}

bool Settings::Has(const std::string& key) const { return Find(key) != nullptr; }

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
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    return fallback;
}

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
    static Settings settings;
    return settings;
}
}  // namespace detail

namespace {
const bool kReset = OnProcessReset([] { detail::ProcessSettings() = Settings(); });
}  // namespace

Settings& Settings::Global() {
    if (Engine* engine = Engine::Current()) return engine->settings();
    return detail::ProcessSettings();
}

}  // namespace engine
