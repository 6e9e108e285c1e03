// The fonts of each language, shipped as "FontLanguages": one entry per LanguagesCode, in the order of
// their numbers, each with a title and a body font (indexed by TextTypes::FONT_TYPE).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextTypes.h"
#include "platform/Result.h"

namespace engine {
class UIFont;
}

class FontLanguage {
  public:
    static constexpr const char* kResourceName = "FontLanguages";

    enum class LanguagesCode : int32_t {
        es = 0,
        en = 1,
        pt = 2,
        fr = 3,
        it = 4,
        de = 5,
        ru = 6,
        ja = 7,
        ko = 8,
        zh = 9
    };
    static constexpr int kLanguageCount = 10;

    struct FontData {
        LanguagesCode language = LanguagesCode::es;
        // File names of the fonts, by FONT_TYPE; opened through the UI's font cache when asked for.
        std::vector<std::string> fontAssets;
    };

    std::vector<FontData> fontLanguages;

    // The font of a language code's entry for a font kind; null when the code is not a LanguagesCode name
    // or the list has no font there.
    [[nodiscard]] engine::UIFont* FontFor(std::string_view code, TextTypes::FONT_TYPE type) const;

    // The LanguagesCode of a name ("ko"), if it is one.
    [[nodiscard]] static std::optional<LanguagesCode> ParseCode(std::string_view code);
    [[nodiscard]] static platform::Result<FontLanguage> Parse(std::string_view json);
    // The shipped list; null when it is missing or cannot be read.
    [[nodiscard]] static std::shared_ptr<FontLanguage> Load();
};
