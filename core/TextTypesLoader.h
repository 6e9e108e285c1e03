// A label's text style as set on a screen object; it has no behaviour of its own.
#pragma once

#include <memory>

#include "core/TextTypes.h"
#include "engine/Component.h"

namespace engine {
class UILabel;
}

class TextTypesLoader : public engine::Component {
  public:
    TextTypes::TEXT_TYPES textType = TextTypes::TEXT_TYPES::BodyText;
    std::shared_ptr<TextTypes> textTypes;
    engine::UILabel* uiLabel = nullptr;
};
