// The game's texts by key: a key table shipped as "EasyLocDataBase" and one text asset per language,
// shipped under the language's code ("en", "es", ...), aligned position by position with the key table.
// GetTextValue answers the text of a key in the current language, or the empty text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

// One language's texts: position i translates key i of the key table.
struct EasyLanguageDataBase {
    std::string language;
    std::vector<std::string> entries;

    [[nodiscard]] static platform::Result<EasyLanguageDataBase> Parse(std::string_view json);
    // The shipped asset of that language code; empty when there is none or it cannot be read.
    [[nodiscard]] static std::optional<EasyLanguageDataBase> Load(const std::string& code);
};

class EasyLocalizationDataBase {
  public:
    static constexpr const char* kResourceName = "EasyLocDataBase";
    // The shipped resources of the texts, the fonts per language and the text styles live here.
    static constexpr const char* kResourceFolder = "localization/";

    // The key table: one key per position; an empty key marks a free position.
    std::vector<std::string> entries;
    // The languages the table was written for (authoring data).
    std::vector<std::string> languages;
    // Key to text of the current language, built on the first lookup and on every change of language.
    std::map<std::string, std::string> current;
    std::string language = "es";

    // The shipped table, loaded on first use (and again once Reset dropped it); null when it cannot be
    // read, in which case every lookup gives the empty text.
    static EasyLocalizationDataBase* Instance();
    // Drops the loaded table (tests, or after the resources folder changed).
    static void Reset();
    // The looked-up text of a key, or the empty text; also when no table could be loaded.
    [[nodiscard]] static std::string Text(std::string_view key);

    [[nodiscard]] static platform::Result<EasyLocalizationDataBase> Parse(std::string_view json);

    // Text of the key (white space around it ignored) in the current language, or the empty text.
    [[nodiscard]] std::string GetTextValue(std::string_view id);
    void ChangeLanguage(const std::string& code);
    // Rebuilds `current` from the asset of `language`; without one `current` keeps what it held.
    void LoadLanguage();
};
