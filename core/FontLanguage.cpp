/*
 * Reads the shipped JSON list of fonts and answers which font a language code and a text kind use.
 * Load fetches the text and hands it to Parse, which fills one row per list entry. FontFor turns
 * the code into its enum number and takes the row at that position, so the order of the shipped
 * rows decides the answer.
 */
#include "core/FontLanguage.h"

#include <array>

#include "core/EasyLocalizationDataBase.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIResources.h"
#include "platform/Json.h"

namespace {

// The position of a code is its LanguagesCode number, so "ko" at index 8 must stay in step with
// the enum.
constexpr std::array<std::string_view, FontLanguage::kLanguageCount> kCodes = {"es", "en", "pt", "fr", "it",
                                                                               "de", "ru", "ja", "ko", "zh"};

}  // namespace

std::optional<FontLanguage::LanguagesCode> FontLanguage::ParseCode(std::string_view code) {
    for (size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == code) return static_cast<LanguagesCode>(i);
    }
    return std::nullopt;
}

engine::UIFont* FontLanguage::FontFor(std::string_view code, TextTypes::FONT_TYPE type) const {
    const std::optional<LanguagesCode> language = ParseCode(code);
    if (!language) return nullptr;
    // The row is picked by position; its own language field is not consulted. A short list gives
    // null.
    const auto index = static_cast<size_t>(*language);
    if (index >= fontLanguages.size()) return nullptr;
    const auto& fonts = fontLanguages[index].fontAssets;
    const auto kind = static_cast<size_t>(type);
    return kind < fonts.size() && !fonts[kind].empty() ? engine::UIResources::GetFont(fonts[kind]) : nullptr;
}

platform::Result<FontLanguage> FontLanguage::Parse(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    auto list = j.find("fontLanguages");
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        return platform::Fail("no \"fontLanguages\" list");
    }
    FontLanguage table;
    for (const auto& row : *list) {
        FontData data;
        std::string code;
        if (platform::Read(row, "language", code)) {
            const std::optional<LanguagesCode> language = ParseCode(code);
            // One unknown code rejects the whole list, while a row from which no code is read
            // keeps the default, es.
            if (!language) return platform::Fail("unknown language code \"" + code + "\"");
            data.language = *language;
        }
        platform::Read(row, "fontAssets", data.fontAssets);
        table.fontLanguages.push_back(std::move(data));
    }
    return table;
}

std::shared_ptr<FontLanguage> FontLanguage::Load() {
    auto text =
        engine::Resources::LoadText(std::string(EasyLocalizationDataBase::kResourceFolder) + kResourceName);
    if (!text) return nullptr;
    auto parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error("FontLanguage: the shipped fonts per language cannot be read: " + parsed.Error());
        return nullptr;
    }
    return std::make_shared<FontLanguage>(std::move(parsed).Value());
}
