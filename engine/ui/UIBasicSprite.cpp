/*
 * Turns the widget's rectangle and two texture rectangles into quads appended to three parallel
 * arrays of positions, texture coordinates and colours. Fill stores the rectangles before it
 * branches on the type, because the fill methods read mOuterUV and mInnerUV instead of taking
 * arguments. Quad corners run bottom-left, top-left, top-right, bottom-right, and borders and
 * padding are read as left, bottom, right, top. A flip exchanges texture coordinates while
 * positions keep their order. Partial radial fills pass through RadialCut, which moves the corners
 * of a prepared quad before it is appended.
 */
#include "engine/ui/UIBasicSprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void AddQuad(UIVerts& verts, UIUVs& uvs, UICols& cols, float x0, float y0, float x1, float y1, float u0,
             float v0, float u1, float v1, Color c) {
    verts.insert(verts.end(), {Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)});
    uvs.insert(uvs.end(), {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)});
    cols.insert(cols.end(), {c, c, c, c});
}

// Takes ready corners, since a radial cut can leave a shape that two opposite points no longer
// describe.
void AddQuad(UIVerts& verts, UIUVs& uvs, UICols& cols, const Vector2* xy, const Vector2* uv, Color c) {
    for (int i = 0; i < 4; ++i) {
        verts.emplace_back(xy[i].x, xy[i].y, 0.0f);
        uvs.push_back(uv[i]);
        cols.push_back(c);
    }
}

// Cuts the corner arrays for an angle given by its cosine and sine (see RadialCut).
void CutCorners(Vector2* xy, float cs, float sn, bool invert, int corner) {
    // i0 is the pivot and stays put, with i2 opposite. For an even corner i1 shares the pivot's x
    // and i3 its y; for an odd one it is the other way round, hence two mirrored branches. Results
    // are fractions between i0 and i2, so one angle cuts positions and texture coordinates alike.
    int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    if (corner & 1) {
        if (sn > cs) {
            cs /= sn;
            sn = 1.0f;
            if (invert) {
                xy[i1].x = lerp(xy[i0].x, xy[i2].x, cs);
                xy[i2].x = xy[i1].x;
            }
        } else if (cs > sn) {
            sn /= cs;
            cs = 1.0f;
            if (!invert) {
                xy[i2].y = lerp(xy[i0].y, xy[i2].y, sn);
                xy[i3].y = xy[i2].y;
            }
        } else {
            cs = sn = 1.0f;
        }
        if (invert)
            xy[i1].y = lerp(xy[i0].y, xy[i2].y, sn);
        else
            xy[i3].x = lerp(xy[i0].x, xy[i2].x, cs);
    } else {
        // Dividing by the larger value finds where the ray leaves the rectangle. Corner 0 at 22.5
        // degrees without invert gives sn = 0.41, so i1 and i2 both land 41% up the far side and
        // the quad collapses to a triangle.
        if (cs > sn) {
            sn /= cs;
            cs = 1.0f;
            if (!invert) {
                xy[i1].y = lerp(xy[i0].y, xy[i2].y, sn);
                xy[i2].y = xy[i1].y;
            }
        } else if (sn > cs) {
            cs /= sn;
            sn = 1.0f;
            if (invert) {
                xy[i2].x = lerp(xy[i0].x, xy[i2].x, cs);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cs = sn = 1.0f;
        }
        if (invert)
            xy[i3].y = lerp(xy[i0].y, xy[i2].y, sn);
        else
            xy[i1].x = lerp(xy[i0].x, xy[i2].x, cs);
    }
}

// Repeats a tile over a region along the chosen axes; the last tile is cut at the region's end with
// its texture coordinates interpolated.
void TileRegion(UIVerts& verts, UIUVs& uvs, UICols& cols, float x0, float y0, float x1, float y1,
                Vector4 tileUV, float tileW, float tileH, bool alongX, bool alongY, Color c) {
    // An axis that is not tiled takes the whole span as one step, which stretches the tile over
    // it.
    float stepX = alongX ? tileW : (x1 - x0), stepY = alongY ? tileH : (y1 - y0);
    if (stepX <= 0.0f || stepY <= 0.0f) return;
    for (float y = y0; y < y1; y += stepY) {
        float yEnd = std::min(y + stepY, y1);
        float v1 = tileUV.y + (tileUV.w - tileUV.y) * ((yEnd - y) / stepY);
        for (float x = x0; x < x1; x += stepX) {
            float xEnd = std::min(x + stepX, x1);
            // A region 100 wide with tiles of 40 has its last tile at 80, 20 wide, so u1 stops
            // halfway through the tile.
            float u1 = tileUV.x + (tileUV.z - tileUV.x) * ((xEnd - x) / stepX);
            AddQuad(verts, uvs, cols, x, y, xEnd, yEnd, tileUV.x, tileUV.y, u1, v1, c);
        }
    }
}

}  // namespace

void UIBasicSprite::type(Type value) {
    if (value != mType) {
        mType = value;
        MarkAsChanged();
    }
}

void UIBasicSprite::flip(Flip value) {
    if (value != mFlip) {
        mFlip = value;
        MarkAsChanged();
    }
}

void UIBasicSprite::fillDirection(FillDirection value) {
    if (value != mFillDirection) {
        mFillDirection = value;
        mChanged = true;
    }
}

void UIBasicSprite::fillAmount(float value) {
    // Clamped before the comparison, so setting 1.5 on a full sprite counts as no change.
    value = Mathf::Clamp01(value);
    if (value != mFillAmount) {
        mFillAmount = value;
        mChanged = true;
    }
}

void UIBasicSprite::invert(bool value) {
    if (value != mInvert) {
        mInvert = value;
        mChanged = true;
    }
}

bool UIBasicSprite::hasBorder() const {
    Vector4 b = border();
    return b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
}

// In a narrower widget the left and right columns would overlap. The rounded sum is raised to an
// even number: borders of 5 and 4 give 9, then 10.
int UIBasicSprite::minWidth() const {
    if (type() == Type::Sliced || type() == Type::Advanced) {
        Vector4 b = border() * pixelSize();
        int n = Mathf::RoundToInt(b.x + b.z);
        if (n & 1) ++n;
        return std::max(n, UIWidget::minWidth());
    }
    return UIWidget::minWidth();
}

int UIBasicSprite::minHeight() const {
    if (type() == Type::Sliced || type() == Type::Advanced) {
        Vector4 b = border() * pixelSize();
        int n = Mathf::RoundToInt(b.y + b.w);
        if (n & 1) ++n;
        return std::max(n, UIWidget::minHeight());
    }
    return UIWidget::minHeight();
}

// Mirrors by swapping edges, so x may exceed z or y exceed w in the result; code that crops it
// must use signed spans.
Vector4 UIBasicSprite::drawingUVs() const {
    const Rect& o = mOuterUV;
    switch (mFlip) {
        case Flip::Horizontally:
            return {o.xMax(), o.yMin(), o.xMin(), o.yMax()};
        case Flip::Vertically:
            return {o.xMin(), o.yMax(), o.xMax(), o.yMin()};
        case Flip::Both:
            return {o.xMax(), o.yMax(), o.xMin(), o.yMin()};
        case Flip::Nothing:
            break;
    }
    return {o.xMin(), o.yMin(), o.xMax(), o.yMax()};
}

Color UIBasicSprite::drawingColor() const {
    Color c = mColor;
    c.a = finalAlpha();
    // Premultiplied colour has to fade with alpha: white at alpha 0.5 becomes 0.5 in all four
    // channels.
    if (premultipliedAlpha() && c.a != 1.0f) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    return c;
}

void UIBasicSprite::Fill(UIVerts& verts, UIUVs& uvs, UICols& cols, Rect outer, Rect inner) {
    mOuterUV = outer;
    mInnerUV = inner;
    switch (type()) {
        case Type::Simple:
            SimpleFill(verts, uvs, cols);
            break;
        case Type::Sliced:
            SlicedFill(verts, uvs, cols);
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

void UIBasicSprite::SimpleFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    Vector4 v = drawingDimensions(), u = drawingUVs();
    AddQuad(verts, uvs, cols, v.x, v.y, v.z, v.w, u.x, u.y, u.z, u.w, drawingColor());
}

void UIBasicSprite::SlicedFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    Vector4 b = border() * pixelSize();
    if (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    Vector4 v = drawingDimensions();
    Color c = drawingColor();
    bool fx = mFlip == Flip::Horizontally || mFlip == Flip::Both;
    bool fy = mFlip == Flip::Vertically || mFlip == Flip::Both;
    // A flip puts the right border's width on the left column. With width 100, left border 10 and
    // right 20, the columns split at 10 and 80, or at 20 and 90 when flipped. The texture stops
    // are reversed below to match.
    float px[4] = {v.x, v.x + (fx ? b.z : b.x), v.z - (fx ? b.x : b.z), v.z};
    float py[4] = {v.y, v.y + (fy ? b.w : b.y), v.w - (fy ? b.y : b.w), v.w};
    float tx[4] = {mOuterUV.xMin(), mInnerUV.xMin(), mInnerUV.xMax(), mOuterUV.xMax()};
    float ty[4] = {mOuterUV.yMin(), mInnerUV.yMin(), mInnerUV.yMax(), mOuterUV.yMax()};
    if (fx) std::reverse(tx, tx + 4);
    if (fy) std::reverse(ty, ty + 4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // A Tiled centre is stretched like a Sliced one here, and the side types are not read.
            if (i == 1 && j == 1 && centerType == AdvancedType::Invisible) continue;
            AddQuad(verts, uvs, cols, px[i], py[j], px[i + 1], py[j + 1], tx[i], ty[j], tx[i + 1], ty[j + 1],
                    c);
        }
    }
}

void UIBasicSprite::TiledFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    Texture2D* tex = mainTexture();
    if (!tex) return;
    float ps = pixelSize();
    // A tile is the inner rectangle at its pixel size: a width of 0.25 in a 256 pixel texture
    // gives 64 at pixel size 1.
    Vector2 size(mInnerUV.width * tex->width() * ps, mInnerUV.height * tex->height() * ps);
    // Keeps tiny tiles from flooding the arrays and the divisions by size away from zero.
    if (size.x < 2.0f || size.y < 2.0f) return;
    Vector4 pad = padding() * ps;
    bool fx = mFlip == Flip::Horizontally || mFlip == Flip::Both;
    bool fy = mFlip == Flip::Vertically || mFlip == Flip::Both;
    Vector4 t{mInnerUV.xMin(), mInnerUV.yMin(), mInnerUV.xMax(), mInnerUV.yMax()};
    if (fx) std::swap(t.x, t.z);
    if (fy) std::swap(t.y, t.w);
    // Padding becomes empty space around each tile; after a flip the picture's right margin lies
    // on the left.
    float lead = fx ? pad.z : pad.x, trail = fx ? pad.x : pad.z;
    float below = fy ? pad.w : pad.y, above = fy ? pad.y : pad.w;
    Vector4 v = drawingDimensions();
    Color c = drawingColor();
    for (float cy = v.y; cy < v.w; cy += below + size.y + above) {
        float y0 = cy + below, y1 = y0 + size.y, v1 = t.w;
        if (y0 >= v.w) break;
        if (y1 > v.w) {
            v1 = t.y + (t.w - t.y) * ((v.w - y0) / size.y);
            y1 = v.w;
        }
        for (float cx = v.x; cx < v.z; cx += lead + size.x + trail) {
            float x0 = cx + lead, x1 = x0 + size.x, u1 = t.z;
            if (x0 >= v.z) break;
            // In a widget 100 wide, unpadded tiles of 30 start their fourth at 90, which keeps 10
            // units and a third of the texture span.
            if (x1 > v.z) {
                u1 = t.x + (t.z - t.x) * ((v.z - x0) / size.x);
                x1 = v.z;
            }
            AddQuad(verts, uvs, cols, x0, y0, x1, y1, t.x, t.y, u1, v1, c);
        }
    }
}

// Returns false when the wedge is empty; the arrays are then untouched and the caller must skip
// the quad. The kept wedge grows counter-clockwise about the pivot, or clockwise with invert,
// whichever corner is chosen.
bool UIBasicSprite::RadialCut(Vector2* xy, Vector2* uv, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // CutCorners measures from the pivot's horizontal side. A counter-clockwise sweep starts there
    // for even corners but ends there for odd ones, so odd corners swap the sense.
    if (corner & 1) invert = !invert;
    // The inverted case needs no such shortcut: fill 1 becomes angle 0, which moves no corner.
    if (!invert && fill > 0.999f) return true;
    float angle = Mathf::Clamp01(fill);
    if (invert) angle = 1.0f - angle;
    angle *= 1.5707964f;
    float cs = std::cos(angle), sn = std::sin(angle);
    CutCorners(xy, cs, sn, invert, corner);
    CutCorners(uv, cs, sn, invert, corner);
    return true;
}

void UIBasicSprite::FilledFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    if (mFillAmount < 0.001f) return;
    Vector4 v = drawingDimensions(), u = drawingUVs();
    Color c = drawingColor();
    if (mFillDirection == FillDirection::Horizontal) {
        // The span is signed, so this also works on flipped coordinates. At fill 0.25 a sprite 200
        // wide keeps 50 units and a quarter of the texture, at the left or, inverted, at the
        // right.
        float span = (u.z - u.x) * mFillAmount;
        if (mInvert) {
            v.x = v.z - (v.z - v.x) * mFillAmount;
            u.x = u.z - span;
        } else {
            v.z = v.x + (v.z - v.x) * mFillAmount;
            u.z = u.x + span;
        }
    } else if (mFillDirection == FillDirection::Vertical) {
        float span = (u.w - u.y) * mFillAmount;
        if (mInvert) {
            v.y = v.w - (v.w - v.y) * mFillAmount;
            u.y = u.w - span;
        } else {
            v.w = v.y + (v.w - v.y) * mFillAmount;
            u.w = u.y + span;
        }
    }
    Vector2 xy[4] = {{v.x, v.y}, {v.x, v.w}, {v.z, v.w}, {v.z, v.y}};
    Vector2 uv[4] = {{u.x, u.y}, {u.x, u.w}, {u.z, u.w}, {u.z, u.y}};
    // Sets the arrays to a part of the sprite given as fractions of its sides. Every corner is
    // rewritten from v and u, which wipes out the cut made in the previous pass.
    auto piece = [&](float fx0, float fx1, float fy0, float fy1) {
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        xy[0].x = xy[1].x = lerp(v.x, v.z, fx0);
        xy[2].x = xy[3].x = lerp(v.x, v.z, fx1);
        xy[0].y = xy[3].y = lerp(v.y, v.w, fy0);
        xy[1].y = xy[2].y = lerp(v.y, v.w, fy1);
        uv[0].x = uv[1].x = lerp(u.x, u.z, fx0);
        uv[2].x = uv[3].x = lerp(u.x, u.z, fx1);
        uv[0].y = uv[3].y = lerp(u.y, u.w, fy0);
        uv[1].y = uv[2].y = lerp(u.y, u.w, fy1);
    };
    // Full radial fills skip the cutting and share the single quad at the end with the straight
    // fills.
    if (mFillAmount < 1.0f) {
        if (mFillDirection == FillDirection::Radial90) {
            if (RadialCut(xy, uv, mFillAmount, mInvert, 0)) AddQuad(verts, uvs, cols, xy, uv, c);
            return;
        }
        if (mFillDirection == FillDirection::Radial180) {
            for (int side = 0; side < 2; ++side) {
                piece(side == 0 ? 0.0f : 0.5f, side == 0 ? 0.5f : 1.0f, 0.0f, 1.0f);
                // Both halves turn about the bottom centre, which is corner 3 of the left half and
                // corner 0 of the right. Uninverted, the left fills first and the sweep is
                // clockwise, hence !mInvert below. Fill 0.75 gives 1.5, clamped to 1, on the left
                // and 0.5 on the right.
                float amount =
                    mInvert ? mFillAmount * 2.0f - float(1 - side) : mFillAmount * 2.0f - float(side);
                if (RadialCut(xy, uv, Mathf::Clamp01(amount), !mInvert, (side + 3) % 4)) {
                    AddQuad(verts, uvs, cols, xy, uv, c);
                }
            }
            return;
        }
        if (mFillDirection == FillDirection::Radial360) {
            for (int corner = 0; corner < 4; ++corner) {
                bool low = corner == 0 || corner == 3;
                piece(corner < 2 ? 0.0f : 0.5f, corner < 2 ? 0.5f : 1.0f, low ? 0.0f : 0.5f,
                      low ? 0.5f : 1.0f);
                // The quarter's corner that touches the sprite's centre, which is the pivot.
                int r = (corner + 2) % 4;
                // Uninverted, the sweep starts at the top and runs counter-clockwise from the
                // top-left quarter to the top-right. Fill 0.625 gives 2.5, 1.5, 0.5 and -0.5 in
                // that order: two full quarters, one half and one skipped. Inverted, it runs
                // clockwise from the top-right quarter.
                float amount = mInvert ? mFillAmount * 4.0f - float(r) : mFillAmount * 4.0f - float(3 - r);
                if (RadialCut(xy, uv, Mathf::Clamp01(amount), mInvert, r))
                    AddQuad(verts, uvs, cols, xy, uv, c);
            }
            return;
        }
    }
    AddQuad(verts, uvs, cols, xy, uv, c);
}

void UIBasicSprite::AdvancedFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    Texture2D* tex = mainTexture();
    if (!tex) return;
    Vector4 b = border() * pixelSize();
    if (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    Vector4 v = drawingDimensions();
    Color c = drawingColor();
    float ps = pixelSize();
    // The sides use these lengths too, as their long edge spans the same texture range as the
    // centre. The floor of 1 limits the tile count when the inner rectangle is very thin.
    float tileW = std::max(1.0f, mInnerUV.width * tex->width() * ps);
    float tileH = std::max(1.0f, mInnerUV.height * tex->height() * ps);
    bool fx = mFlip == Flip::Horizontally || mFlip == Flip::Both;
    bool fy = mFlip == Flip::Vertically || mFlip == Flip::Both;
    float px[4] = {v.x, v.x + (fx ? b.z : b.x), v.z - (fx ? b.x : b.z), v.z};
    float py[4] = {v.y, v.y + (fy ? b.w : b.y), v.w - (fy ? b.y : b.w), v.w};
    float tx[4] = {mOuterUV.xMin(), mInnerUV.xMin(), mInnerUV.xMax(), mOuterUV.xMax()};
    float ty[4] = {mOuterUV.yMin(), mInnerUV.yMin(), mInnerUV.yMax(), mOuterUV.yMax()};
    if (fx) std::reverse(tx, tx + 4);
    if (fy) std::reverse(ty, ty + 4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            AdvancedType t;
            bool alongX = false, alongY = false;
            // The centre may repeat both ways; a side repeats along its length and is stretched
            // across the border's thickness.
            if (i == 1 && j == 1) {
                t = centerType;
                alongX = alongY = true;
            } else if (i == 1) {
                t = j == 0 ? bottomType : topType;
                alongX = true;
            } else if (j == 1) {
                t = i == 0 ? leftType : rightType;
                alongY = true;
            } else {
                // A corner belongs to two sides: it vanishes if either is Invisible and is
                // otherwise one stretched quad, even between Tiled sides.
                AdvancedType vertical = j == 0 ? bottomType : topType;
                AdvancedType horizontal = i == 0 ? leftType : rightType;
                t = (vertical == AdvancedType::Invisible || horizontal == AdvancedType::Invisible)
                        ? AdvancedType::Invisible
                        : AdvancedType::Sliced;
            }
            if (t == AdvancedType::Invisible) continue;
            Vector4 uv{tx[i], ty[j], tx[i + 1], ty[j + 1]};
            if (t == AdvancedType::Sliced) {
                AddQuad(verts, uvs, cols, px[i], py[j], px[i + 1], py[j + 1], uv.x, uv.y, uv.z, uv.w, c);
            } else {
                TileRegion(verts, uvs, cols, px[i], py[j], px[i + 1], py[j + 1], uv, tileW, tileH, alongX,
                           alongY, c);
            }
        }
    }
}

}  // namespace engine
