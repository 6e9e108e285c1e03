// A TrueType font of the labels (DejaVu through SDL_ttf, headless too). Each pixel size is a face with
// real glyph metrics and its own glyph page, filled (and grown) as characters are first drawn; measuring
// text does not draw it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Texture2D.h"

struct _TTF_Font;

namespace engine {

struct UIGlyph {
    int advance = 0;
    // Placement of the glyph picture relative to the pen: left edge, and top edge below the line's top.
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
    // Pixel rectangle in the glyph page (rows from the top).
    int pageX = 0;
    int pageY = 0;
};

class UIFont {
  public:
    class Face {
      public:
        Face(_TTF_Font* font, int pixelSize, const std::string& name);
        ~Face();
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;

        [[nodiscard]] int pixelSize() const { return pixelSize_; }
        [[nodiscard]] int ascent() const { return ascent_; }
        [[nodiscard]] int lineHeight() const { return lineHeight_; }
        // Null for a character the font cannot show at all. Draws the glyph into the page on first use.
        const UIGlyph* GetGlyph(char32_t ch);
        // The pen advance of a character, without drawing it; none for one the font cannot show.
        std::optional<int> Advance(char32_t ch);
        [[nodiscard]] int Kerning(char32_t previous, char32_t ch) const;
        [[nodiscard]] Texture2D* texture() const { return page_.get(); }
        // Changes when the page grows, which moves every glyph's texture coordinates.
        [[nodiscard]] int pageGeneration() const { return pageGeneration_; }

      private:
        bool Pack(int w, int h, int& x, int& y);
        _TTF_Font* font_;
        int pixelSize_;
        int ascent_ = 0;
        int lineHeight_ = 0;
        std::unique_ptr<Texture2D> page_;
        int maxPageWidth_ = 64;
        std::map<char32_t, UIGlyph> glyphs_;
        std::map<char32_t, int> advances_;
        std::map<char32_t, bool> missing_;
        int shelfX_ = 1;
        int shelfY_ = 1;
        int shelfHeight_ = 0;
        int pageGeneration_ = 0;
    };

    // Opens the font file; a file that cannot be opened logs an error naming it and gives an invalid font.
    static std::unique_ptr<UIFont> Load(const std::string& path);
    ~UIFont();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool valid() const { return valid_; }
    // The face at that pixel size (clamped to 1..512); null when the font is invalid.
    Face* GetFace(int pixelSize);
    // Counts every growth of a glyph page of any font, so a pass over labels can tell whether texture
    // coordinates it made may have moved.
    [[nodiscard]] static int PageGrowths();
    [[nodiscard]] bool premultipliedAlphaShader() const { return false; }
    [[nodiscard]] bool packedFontShader() const { return false; }

  private:
    UIFont() = default;
    std::string path_;
    bool valid_ = false;
    std::map<int, std::unique_ptr<Face>> faces_;
};

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
