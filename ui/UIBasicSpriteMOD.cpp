/*
 * Keeps the game's sprite kind beside the toolkit's and builds the quads for it. Fill stores the
 * outer and inner texture rectangles, which the fillers read, then picks the filler of the current
 * kind. The simple, sliced and advanced fillers wrap the toolkit's own, while the SlicedOut quads
 * are made here. The simple and sliced ones note the size of the colour buffer before the toolkit
 * appends to it, so that ApplyGradient recolours just the new vertices.
 */
#include "ui/UIBasicSpriteMOD.h"

#include <algorithm>

using engine::Color;
using engine::UICols;
using engine::UIUVs;
using engine::UIVerts;
using engine::Vector4;

namespace {

engine::UIBasicSprite::Type ToolkitType(UIBasicSpriteMOD::Type type) {
    using T = engine::UIBasicSprite::Type;
    switch (type) {
        case UIBasicSpriteMOD::Type::Simple:
            return T::Simple;
        case UIBasicSpriteMOD::Type::Sliced:
        case UIBasicSpriteMOD::Type::SlicedOut:
            return T::Sliced;
        case UIBasicSpriteMOD::Type::Tiled:
            return T::Tiled;
        case UIBasicSpriteMOD::Type::Filled:
            return T::Filled;
        case UIBasicSpriteMOD::Type::Advanced:
            return T::Advanced;
    }
    return T::Simple;
}

}  // namespace

void UIBasicSpriteMOD::type(Type value) {
    // Setting the current kind again returns early, without marking the widget as changed.
    // Otherwise both kind fields change together, since the fillers go by one and the toolkit's
    // rules by the other.
    if (value == mType) return;
    mType = value;
    engine::UIBasicSprite::mType = ToolkitType(value);
    MarkAsChanged();
}

// The toolkit's kind follows this one, so its rule (border of the sliced and advanced kinds) holds for
// every kind but SlicedOut, which keeps the widget's minimum.
int UIBasicSpriteMOD::minWidth() const {
    return type() == Type::SlicedOut ? UIWidget::minWidth() : engine::UIBasicSprite::minWidth();
}

int UIBasicSpriteMOD::minHeight() const {
    return type() == Type::SlicedOut ? UIWidget::minHeight() : engine::UIBasicSprite::minHeight();
}

bool UIBasicSpriteMOD::NoBorder() const {
    // One side with a scaled border is enough for the nine-slice path; a pixel size of zero counts
    // as no border.
    Vector4 b = border() * pixelSize();
    return b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0;
}

void UIBasicSpriteMOD::Fill(UIVerts& verts, UIUVs& uvs, UICols& cols, engine::Rect outer,
                            engine::Rect inner) {
    mOuterUV = outer;
    mInnerUV = inner;
    switch (type()) {
        case Type::Simple:
            SimpleFill(verts, uvs, cols);
            break;
        case Type::Sliced:
            SlicedFill(verts, uvs, cols);
            break;
        case Type::SlicedOut:
            SlicedOutFill(verts, uvs, cols);
            break;
        case Type::Tiled:
            TiledFill(verts, uvs, cols);
            break;
        case Type::Filled:
            FilledFill(verts, uvs, cols);
            break;
        case Type::Advanced:
            AdvancedFill(verts, uvs, cols);
            break;
    }
}

void UIBasicSpriteMOD::SimpleFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    size_t start = cols.size();
    engine::UIBasicSprite::SimpleFill(verts, uvs, cols);
    if (mApplyGradient) ApplyGradient(cols, start);
}

void UIBasicSpriteMOD::SlicedFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    // SimpleFill applies the gradient itself, so the return also keeps the colours from being
    // multiplied twice.
    if (NoBorder()) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    size_t start = cols.size();
    engine::UIBasicSprite::SlicedFill(verts, uvs, cols);
    if (mApplyGradient) ApplyGradient(cols, start);
}

void UIBasicSpriteMOD::SlicedOutFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    if (NoBorder()) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    Vector4 b = border() * pixelSize();
    Vector4 d = dimensions();
    // The box keeps the sprite's own size less its borders; the pairs subtracted are left with
    // bottom for the width and top with right for the height.
    float w = d.z - b.x - b.y;
    float h = d.w - b.w - b.z;
    Vector4 v = drawingDimensions();
    // The centre column is w wide around the middle of the drawing area: from 0 to 200 with w = 40
    // the edges are 0, 80, 120 and 200, so the outer columns take up all the stretching. Rows work
    // the same way with h.
    float px[4] = {v.x, (v.x + v.z - w) / 2.0f, (v.x + v.z + w) / 2.0f, v.z};
    float py[4] = {v.y, (v.y + v.w - h) / 2.0f, (v.y + v.w + h) / 2.0f, v.w};
    // Texture columns run mirrored whatever the flip says; rows are never mirrored.
    float tx[4] = {mOuterUV.xMax(), mInnerUV.xMax(), mInnerUV.xMin(), mOuterUV.xMin()};
    float ty[4] = {mOuterUV.yMin(), mInnerUV.yMin(), mInnerUV.yMax(), mOuterUV.yMax()};
    Color c = drawingColor();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // An invisible centre leaves 8 quads (32 vertices) instead of 9 (36).
            if (i == 1 && j == 1 && centerType == AdvancedType::Invisible) continue;
            // The three buffers grow by four entries per quad in the same corner order, because a
            // vertex finds its texture coordinate and colour by index.
            verts.insert(verts.end(),
                         {engine::Vector3(px[i], py[j]), engine::Vector3(px[i], py[j + 1]),
                          engine::Vector3(px[i + 1], py[j + 1]), engine::Vector3(px[i + 1], py[j])});
            uvs.insert(uvs.end(), {engine::Vector2(tx[i], ty[j]), engine::Vector2(tx[i], ty[j + 1]),
                                   engine::Vector2(tx[i + 1], ty[j + 1]), engine::Vector2(tx[i + 1], ty[j])});
            cols.insert(cols.end(), {c, c, c, c});
        }
    }
}

void UIBasicSpriteMOD::AdvancedFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    if (!mainTexture()) return;
    // A borderless advanced sprite takes the simple path and can so carry the gradient; with a
    // border it is drawn without one.
    if (NoBorder()) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    engine::UIBasicSprite::AdvancedFill(verts, uvs, cols);
}

Color UIBasicSpriteMOD::GradientColor(int row) const {
    // Without slices there are no inner rows to blend, so rows 0 and 1 are fully bottom and rows 2
    // and 3 fully top.
    if (type() == Type::Simple || NoBorder()) return row < 2 ? mGradientBottom : mGradientTop;
    Vector4 b = border() * pixelSize();
    switch (row) {
        case 0:
            return mGradientBottom;
        case 1:
            // The inner rows blend by their real height, so the gradient runs evenly over the
            // widget and not in three equal steps. At height 100, a bottom border of 20 puts row 1
            // at 20% of the way up.
            return Color::Lerp(mGradientBottom, mGradientTop, b.y / float(mHeight));
        case 2:
            // Measured down from the top, hence the swapped colours: at height 100 a top border of
            // 10 gives 10% bottom colour.
            return Color::Lerp(mGradientTop, mGradientBottom, b.w / float(mHeight));
        default:
            return mGradientTop;
    }
}

void UIBasicSpriteMOD::ApplyGradient(UICols& cols, size_t start) const {
    // A quad spans the rows r and r + 1; its corners are bottom-left, top-left, top-right, bottom-right.
    auto recolour = [&](size_t quad, int row) {
        size_t at = start + quad * 4;
        Color bottom = GradientColor(row), top = GradientColor(row + 1);
        cols[at] = cols[at] * bottom;
        cols[at + 1] = cols[at + 1] * top;
        cols[at + 2] = cols[at + 2] * top;
        cols[at + 3] = cols[at + 3] * bottom;
    };
    size_t quads = (cols.size() - start) / 4;
    if (quads == 1) {
        // A lone quad is treated as the middle band, rows 1 to 2, which for a borderless sprite
        // are the pure bottom and top colours.
        recolour(0, 1);
        return;
    }
    size_t quad = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // This walk has to match the order in which the quads were appended, column by column
            // and bottom to top, with the same centre quad skipped. Otherwise the quads after it
            // would get the colours of the wrong row.
            if (i == 1 && j == 1 && centerType == AdvancedType::Invisible) continue;
            // The test keeps the writes inside the buffer when fewer quads were appended than the
            // grid has cells.
            if (quad < quads) recolour(quad++, j);
        }
    }
}
