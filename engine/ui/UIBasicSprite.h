// Base of the sprite widgets: turns one picture, given as an outer and an inner texture rectangle and
// four border widths, into quads of the simple, sliced (nine-slice), tiled, filled (horizontal,
// vertical, radial) or advanced kind, with optional flips.
#pragma once

#include "engine/ui/UIWidget.h"

namespace engine {

class UIBasicSprite : public UIWidget {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class AdvancedType { Invisible = 0, Sliced = 1, Tiled = 2 };
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    // Not virtual: a variant with kinds of its own declares its own type() and keeps mType on the
    // nearest of these kinds, which the toolkit's rules (padding, pixel-perfect size, bars) read.
    [[nodiscard]] Type type() const { return mType; }
    void type(Type value);
    [[nodiscard]] Flip flip() const { return mFlip; }
    void flip(Flip value);
    [[nodiscard]] FillDirection fillDirection() const { return mFillDirection; }
    void fillDirection(FillDirection value);
    [[nodiscard]] float fillAmount() const { return mFillAmount; }
    void fillAmount(float value);
    [[nodiscard]] bool invert() const { return mInvert; }
    void invert(bool value);
    [[nodiscard]] bool hasBorder() const;

    [[nodiscard]] virtual bool premultipliedAlpha() const { return false; }
    [[nodiscard]] virtual float pixelSize() const { return 1.0f; }
    // (left, bottom, right, top) transparent margins of the picture, in atlas pixels.
    [[nodiscard]] virtual Vector4 padding() const { return {}; }
    [[nodiscard]] int minWidth() const override;
    [[nodiscard]] int minHeight() const override;

    AdvancedType centerType = AdvancedType::Sliced;
    AdvancedType leftType = AdvancedType::Sliced;
    AdvancedType rightType = AdvancedType::Sliced;
    AdvancedType bottomType = AdvancedType::Sliced;
    AdvancedType topType = AdvancedType::Sliced;

    // Cuts a quad (corners bottom-left, top-left, top-right, bottom-right) radially around one corner.
    static bool RadialCut(Vector2* xy, Vector2* uv, float fill, bool invert, int corner);

  protected:
    // Outer rectangle as (left, bottom, right, top) texture coordinates after the flip.
    [[nodiscard]] Vector4 drawingUVs() const;
    // Widget colour with the final alpha (premultiplied when the picture needs it).
    [[nodiscard]] Color drawingColor() const;
    // Stores the texture rectangles (normalised, v up) and appends the quads of the current type.
    virtual void Fill(UIVerts& verts, UIUVs& uvs, UICols& cols, Rect outer, Rect inner);

    void SimpleFill(UIVerts& verts, UIUVs& uvs, UICols& cols);
    void SlicedFill(UIVerts& verts, UIUVs& uvs, UICols& cols);
    void TiledFill(UIVerts& verts, UIUVs& uvs, UICols& cols);
    void FilledFill(UIVerts& verts, UIUVs& uvs, UICols& cols);
    void AdvancedFill(UIVerts& verts, UIUVs& uvs, UICols& cols);

    Type mType = Type::Simple;
    FillDirection mFillDirection = FillDirection::Radial360;
    float mFillAmount = 1.0f;
    bool mInvert = false;
    Flip mFlip = Flip::Nothing;
    Rect mInnerUV;
    Rect mOuterUV;
};

}  // namespace engine
