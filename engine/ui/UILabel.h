// A text widget: lays out its text with real glyph metrics of a TrueType font (wrapping to its width,
// overflow by shrinking, clamping or resizing), reads colour markup ("[rrggbb]text[-]"), and draws
// glyph quads from the font's glyph page with optional shadow or outline copies.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UIFont.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
  public:
    enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3 };

    struct StyledChar {
        char32_t ch;
        Color color;
    };

    UILabel();

    // The label's font; the default UI font when none was set.
    [[nodiscard]] UIFont* font() const;
    void font(UIFont* value);
    [[nodiscard]] UIFont* bitmapFont() const { return font(); }
    [[nodiscard]] const std::string& text() const { return mText; }
    void text(const std::string& value);
    [[nodiscard]] int fontSize() const { return mFontSize; }
    void fontSize(int value);
    // The size used after shrinking to fit.
    [[nodiscard]] int finalFontSize();
    [[nodiscard]] Overflow overflowMethod() const { return mOverflow; }
    void overflowMethod(Overflow value);
    [[nodiscard]] Alignment alignment() const { return mAlignment; }
    void alignment(Alignment value);
    [[nodiscard]] int spacingX() const { return mSpacingX; }
    void spacingX(int value);
    [[nodiscard]] int spacingY() const { return mSpacingY; }
    void spacingY(int value);
    [[nodiscard]] bool supportEncoding() const { return mEncoding; }
    void supportEncoding(bool value);
    [[nodiscard]] int maxLineCount() const { return mMaxLines; }
    void maxLineCount(int value);
    [[nodiscard]] Effect effectStyle() const { return mEffectStyle; }
    void effectStyle(Effect value);
    [[nodiscard]] Color effectColor() const { return mEffectColor; }
    void effectColor(Color value);
    [[nodiscard]] Vector2 effectDistance() const { return mEffectDistance; }
    void effectDistance(Vector2 value);

    // The text as laid out: markup removed, line breaks where it wrapped, clamped lines dropped.
    [[nodiscard]] std::string processedText();
    [[nodiscard]] Vector2 printedSize();
    [[nodiscard]] int lineCount();

    [[nodiscard]] Texture2D* mainTexture() const override;
    void mainTexture(Texture2D*) override {}
    void MakePixelPerfect() override;
    void MarkAsChanged() override;
    void OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) override;
    // Turns the vertices start..end-1 into one effect copy: they move by (x, y) and take the effect
    // colour; unmoved copies of them are appended (so the text stays on top).
    virtual void ApplyShadow(UIVerts& verts, UIUVs& uvs, UICols& cols, int start, int end, float x, float y);

    // Characters with their markup colours (base colour outside any markup).
    [[nodiscard]] static std::vector<StyledChar> ParseMarkup(const std::string& text, Color base,
                                                             bool encoding);
    [[nodiscard]] static std::string StripMarkup(const std::string& text);
    // Fills the label again when its glyph page grew since it was filled.
    void RefreshIfPageMoved();

  protected:
    void OnUpdate() override;
    // Appends the glyph quads of the processed text tinted by tint, top-left of the text at the origin.
    void PrintText(UIVerts& verts, UIUVs& uvs, UICols& cols, Color tint);
    // Moves vertices from start on from the text origin to the widget's pivot.
    void ApplyOffset(UIVerts& verts, int start) const;
    // The widget colour with its final alpha, premultiplied when the font asks for it.
    [[nodiscard]] Color textColor() const;
    void ProcessText();

    std::string mText;
    UIFont* mFont = nullptr;
    int mFontSize = 24;
    Overflow mOverflow = Overflow::ShrinkContent;
    Alignment mAlignment = Alignment::Automatic;
    int mSpacingX = 0;
    int mSpacingY = 0;
    bool mEncoding = true;
    int mMaxLines = 0;
    Effect mEffectStyle = Effect::None;
    Color mEffectColor = Color::black();
    Vector2 mEffectDistance{1, 1};

  private:
    [[nodiscard]] float Advance(UIFont::Face* face, char32_t prev, char32_t ch) const;
    bool mShouldProcess = true;
    int mFinalSize = 24;
    int mPageGeneration = -1;
    UIFont::Face* mFace = nullptr;
    std::vector<std::vector<StyledChar>> mLines;
    std::vector<float> mLineWidths;
    Vector2 mPrinted;
};

}  // namespace engine
