/*
 * Stores and reads plain values in the preference store, adding the key suffix on both sides so
 * that a name finds what was saved under it. The reader must match the type that was written,
 * since booleans are kept as text and integers as integers.
 */
#include "core/SerializationManager.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

void SerializationManager::SaveFile(std::string_view file, int32_t info) {
    Prefs().SetInt(Key(file), info);
}

void SerializationManager::SaveFile(std::string_view file, bool info) {
    Prefs().SetString(Key(file), info ? "True" : "False");
}

void SerializationManager::SaveFile(std::string_view file, std::string_view info) {
    Prefs().SetString(Key(file), info);
}

int32_t SerializationManager::ReadFileInt(std::string_view file, int32_t defaultValue) {
    return Prefs().GetInt(Key(file), defaultValue);
}

bool SerializationManager::ReadFileBool(std::string_view file, bool defaultValue) {
    // A missing key yields the default's own text, which passes through the same comparison.
    std::string text = Lower(Prefs().GetString(Key(file), defaultValue ? "True" : "False"));
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

std::string SerializationManager::ReadFileString(std::string_view file, std::string_view defaultValue) {
    return Prefs().GetString(Key(file), defaultValue);
}
