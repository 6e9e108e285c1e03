// A short text drawn in the world (a cap's level, its floating stamina numbers): one glyph sprite of the
// pitch atlas per character ("Glyph" + the character; digits, '+', '-'), centred on its object, tinted.
// Characters without a glyph sprite leave a gap.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

class WorldLabel : public engine::Component {
  public:
    // Height of a glyph in world units; glyphs advance by `advance` times it.
    float glyphHeight = 0.8f;
    float advance = 0.6f;
    int sortingOrder = 6;

    [[nodiscard]] const std::string& text() const { return text_; }
    void text(const std::string& value);
    [[nodiscard]] engine::Color color() const { return color_; }
    void color(engine::Color value);
    [[nodiscard]] float alpha() const { return color_.a; }
    void alpha(float value);
    // Sprite name of a character's glyph.
    static std::string GlyphName(char c);

  private:
    void Rebuild();

    std::string text_;
    engine::Color color_ = engine::Color::white();
    std::vector<engine::SpriteRenderer*> glyphs_;
};
