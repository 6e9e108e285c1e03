// Binds a label's text to a text key; it follows changes of language only while enabled.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class UILabel;
}

class LanguageAsset : public engine::Component {
  public:
    std::string keyTranslation;
    // "#" in the text becomes a line break.
    bool hasBreakLine = false;
    engine::UILabel* lab = nullptr;

    void ChangeLanguage();

    // The text with every "#" turned into a line break when breaks is set.
    [[nodiscard]] static std::string WithBreaks(std::string text, bool breaks);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
