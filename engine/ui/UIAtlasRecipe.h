// Draws an atlas from a recipe file: sprite names with size, border, padding and how to draw them
// (shape, colours, outline, an optional glyph or text). The format is described in data/ui/README.md.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UIAtlas.h"

namespace engine {

class UIAtlasRecipe {
  public:
    // Reads and draws a recipe file. On failure error names the file and says why, and the result is null.
    [[nodiscard]] static std::unique_ptr<UIAtlas> Load(const std::string& path, std::string& error);
    // Same from recipe text; name is used for the atlas when the recipe gives none.
    [[nodiscard]] static std::unique_ptr<UIAtlas> Parse(const std::string& text, const std::string& name,
                                                        std::string& error);
    // "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> ParseColor(const std::string& text);
};

}  // namespace engine
