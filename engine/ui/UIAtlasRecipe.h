// Draws an atlas from a recipe file: sprite names with size, border, padding and how to draw them
// (shape, colours, outline, an optional glyph or text). The format is described in data/ui/README.md.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UIAtlas.h"

namespace engine {

class UIAtlasRecipe {
  public:
    // Reads and draws a recipe file. On failure error names the file and says why, and the result is null.
    // With a cache folder the drawn page is kept there ("NAME.atlas") under the recipe's key and taken
    // back instead of drawing while the key still matches.
    [[nodiscard]] static std::unique_ptr<UIAtlas> Load(const std::string& path, std::string& error,
                                                       const std::string& cacheFolder = {});
    // Same from recipe text; name is used for the atlas when the recipe gives none. A cache file works as
    // above.
    [[nodiscard]] static std::unique_ptr<UIAtlas> Parse(const std::string& text, const std::string& name,
                                                        std::string& error,
                                                        const std::string& cacheFile = {});
    // What a cached page must have been drawn from: the recipe text, its name, the drawing's version and
    // the font file texts are drawn with.
    [[nodiscard]] static uint64_t CacheKey(const std::string& text, const std::string& name);
    // "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> ParseColor(const std::string& text);
};

}  // namespace engine
