// A club crest from its five choices: background shape and colour, pattern and its colour, and sticker. It
// keeps the ids and the texture and colour values a crest is drawn from; the crest art itself does not ship,
// so it tints its base sprite with the shape's colour.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class UISpriteMOD;
namespace engine {
class UIPanel;
}

class CrestCustomizer : public engine::Component {
  public:
    int32_t idCrest = 0;
    int32_t idColorCrestTop = 0;
    int32_t idColorCrestBottom = 0;
    int32_t idPattern = 0;
    int32_t idColorPattern = 0;
    int32_t idSticker = 0;

    std::string Crest;
    std::string Pattern;
    std::string Sticker;
    engine::Color CrestTop = engine::Color::white();
    engine::Color CrestBottom = engine::Color::white();
    engine::Color PatternColor = engine::Color::white();

    // The sprite the crest is drawn on.
    engine::Ref<UISpriteMOD> back;
    engine::Ref<engine::UIPanel> panel;

    void Setup(int32_t idClub, int32_t idCrest, int32_t idColorCrestTop, int32_t idColorCrestBottom,
               int32_t idPattern, int32_t idColorPattern, int32_t idSticker, engine::UIPanel* panel);
};
