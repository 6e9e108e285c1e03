// Named values in the preference store, each kept under its name followed by "_dat": integers as
// integers, booleans as the texts "True" and "False", objects as the JSON of a {"data": ...} wrapper.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Json.h"
#include "platform/Preferences.h"

class SerializationManager {
  public:
    SerializationManager() = delete;

    static constexpr std::string_view kSuffix = "_dat";

    template <class T>
    struct Content {
        T data{};
    };

    [[nodiscard]] static std::string Key(std::string_view file) {
        return std::string(file) + std::string(kSuffix);
    }

    static void SaveFile(std::string_view file, int32_t info);
    static void SaveFile(std::string_view file, bool info);
    static void SaveFile(std::string_view file, std::string_view info);
    // Keeps a literal text from converting to bool.
    static void SaveFile(std::string_view file, const char* info) { SaveFile(file, std::string_view(info)); }
    template <class T>
    requires(!std::is_arithmetic_v<T> &&
             !std::is_convertible_v<T, std::string_view>) static void SaveFile(std::string_view file,
                                                                               const T& info) {
        platform::Json wrapper = platform::Json::object();
        wrapper["data"] = platform::ToJson(info);
        Prefs().SetString(Key(file), platform::DumpJson(wrapper));
    }

    [[nodiscard]] static int32_t ReadFileInt(std::string_view file, int32_t defaultValue);
    // "True" or "False" in any letter case; any other text gives the default.
    [[nodiscard]] static bool ReadFileBool(std::string_view file, bool defaultValue);
    [[nodiscard]] static std::string ReadFileString(std::string_view file, std::string_view defaultValue);
    // The wrapper's data, or the default when the text is empty, no wrapper or a wrapper without data.
    template <class T>
    [[nodiscard]] static T ReadFileObject(std::string_view file, T defaultValue) {
        std::string text = Prefs().GetString(Key(file), "");
        if (text.empty()) return defaultValue;
        auto parsed = platform::ParseJson(text);
        if (!parsed || !parsed.Value().is_object()) return defaultValue;
        T value{};
        if (!platform::Read(parsed.Value(), "data", value)) return defaultValue;
        return value;
    }
    template <class T>
    [[nodiscard]] static T ReadFileObject(std::string_view file) {
        return ReadFileObject<T>(file, T{});
    }

  private:
    static platform::Preferences& Prefs() { return platform::Preferences::Current(); }
};
