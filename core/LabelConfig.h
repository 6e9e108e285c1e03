// Binds a label to a text key and a text style: the label shows the key's text in the current language
// and takes the font of its style's kind (title or body) for that language. While enabled it follows every
// change of language; a label that was hidden during a change catches up when it is shown again.
#pragma once

#include <string>

#include "core/TextTypes.h"
#include "engine/Component.h"

namespace engine {
class UILabel;
}

class LabelConfig : public engine::Component {
  public:
    TextTypes::TEXT_TYPES textType = TextTypes::TEXT_TYPES::BodyText;
    bool hasTranslation = false;
    std::string keyTranslation;
    // "#" in the text becomes a line break.
    bool hasBreakLine = false;
    bool changeColor = true;
    // The label whose font is set (the game's own label variant derives from the toolkit's).
    engine::UILabel* uiLabel = nullptr;
    // The label whose text is set.
    engine::UILabel* lab = nullptr;
    TextTypes::TextData data;
    bool isSetted = false;

    void ChangeLanguage();
    void ChangeFont();

    void Awake() override;
    void OnEnable() override;
    // Disabling and destroying both pass through here.
    void OnDisable() override;
};
