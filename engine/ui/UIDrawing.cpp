#include "engine/ui/UIDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UIResources.h"

namespace engine::detail {

namespace {

// One shape at one inset d (pixel units, origin at the shape's top-left): what the inside test needs,
// worked out once for the whole sprite rather than at every sample.
class Sampler {
  public:
    Sampler(const ShapeStyle& s, float w, float h, float d)
        : kind_(s.shape), d_(d), right_(w - d), bottom_(h - d), halfW_(w * 0.5f), halfH_(h * 0.5f) {
        if (kind_ == ShapeKind::Circle) {
            rx_ = w * 0.5f - d;
            ry_ = h * 0.5f - d;
            empty_ = rx_ <= 0 || ry_ <= 0;
        } else if (kind_ == ShapeKind::RoundRect) {
            r_ = std::max(0.0f, std::min(s.radius, std::min(w, h) * 0.5f) - d);
            lo_ = d + r_;
            hiX_ = w - d - r_;
            hiY_ = h - d - r_;
            rr_ = r_ * r_ + 1e-4f;
        } else if (kind_ == ShapeKind::Triangle) {
            // The tip sits in the middle of the side named by direction, the base on the opposite side.
            sideways_ = s.direction == ShapeDirection::Left || s.direction == ShapeDirection::Right;
            flip_ = s.direction == ShapeDirection::Down || s.direction == ShapeDirection::Right;
            len_ = sideways_ ? h : w;
            across_ = sideways_ ? w : h;
            halfLen_ = len_ * 0.5f;
        }
        empty_ = empty_ || kind_ == ShapeKind::None;
    }

    // How many of the pixel's 4x4 samples fall inside.
    int Hits(int px, int py) const {
        if (empty_) return 0;
        float xs[4], ys[4];
        int inX = 0, inY = 0;
        for (int k = 0; k < 4; ++k) {
            xs[k] = px + (k + 0.5f) / 4.0f;
            ys[k] = py + (k + 0.5f) / 4.0f;
            inX += InX(xs[k]);
            inY += InY(ys[k]);
        }
        // The box test splits into one over x and one over y, which is the whole of a rectangle.
        if (inX == 0 || inY == 0) return 0;
        if (kind_ == ShapeKind::Rect) return inX * inY;
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
            if (!InY(ys[sy])) continue;
            for (int sx = 0; sx < 4; ++sx) {
                if (InX(xs[sx]) && InShape(xs[sx], ys[sy])) ++hits;
            }
        }
        return hits;
    }

  private:
    bool InX(float px) const { return !(px < d_ || px > right_); }
    bool InY(float py) const { return !(py < d_ || py > bottom_); }

    bool InShape(float px, float py) const {
        switch (kind_) {
            case ShapeKind::Circle: {
                float nx = (px - halfW_) / rx_, ny = (py - halfH_) / ry_;
                return nx * nx + ny * ny <= 1.0f;
            }
            case ShapeKind::RoundRect: {
                float cx = std::clamp(px, lo_, hiX_), cy = std::clamp(py, lo_, hiY_);
                float dx = px - cx, dy = py - cy;
                return dx * dx + dy * dy <= rr_;
            }
            case ShapeKind::Triangle: {
                float u = sideways_ ? py : px;
                float v = sideways_ ? px : py;
                float t = flip_ ? (across_ - v) : v;  // distance from the tip along the axis
                float half = (t / across_) * halfLen_ - d_;
                return t >= d_ && std::fabs(u - halfLen_) <= half;
            }
            default:
                return true;
        }
    }

    ShapeKind kind_;
    bool empty_ = false;
    float d_, right_, bottom_, halfW_, halfH_;
    float rx_ = 0, ry_ = 0;                              // circle
    float r_ = 0, lo_ = 0, hiX_ = 0, hiY_ = 0, rr_ = 0;  // rounded rectangle
    bool sideways_ = false, flip_ = false;               // triangle
    float len_ = 0, across_ = 0, halfLen_ = 0;
};

}  // namespace

std::optional<ShapeKind> ParseShapeKind(const std::string& shape) {
    if (shape == "rect") return ShapeKind::Rect;
    if (shape == "roundrect") return ShapeKind::RoundRect;
    if (shape == "circle") return ShapeKind::Circle;
    if (shape == "triangle") return ShapeKind::Triangle;
    if (shape == "none") return ShapeKind::None;
    return std::nullopt;
}

ShapeDirection ParseShapeDirection(const std::string& direction) {
    if (direction == "down") return ShapeDirection::Down;
    if (direction == "left") return ShapeDirection::Left;
    if (direction == "right") return ShapeDirection::Right;
    return ShapeDirection::Up;
}

void DrawShape(Texture2D& page, int x, int y, int w, int h, const ShapeStyle& style) {
    bool outlined = style.outlineWidth > 0.0f && style.outline.a > 0.0f;
    if (style.shape != ShapeKind::None) {
        const Sampler outer(style, float(w), float(h), 0.0f);
        const Sampler inner(style, float(w), float(h), outlined ? style.outlineWidth : 0.0f);
        for (int py = 0; py < h; ++py) {
            Color fill = Color::Lerp(style.color, style.color2, h > 1 ? py / float(h - 1) : 0.0f);
            for (int px = 0; px < w; ++px) {
                if (outlined) {
                    int o = outer.Hits(px, py);
                    if (o > 0) page.BlendPixel(x + px, y + py, style.outline, o / 16.0f);
                    // The inset shape lies inside the outer one: no outer samples, no inner ones.
                    int i = o > 0 ? inner.Hits(px, py) : 0;
                    if (i > 0) page.BlendPixel(x + px, y + py, fill, i / 16.0f);
                } else {
                    int c = outer.Hits(px, py);
                    if (c > 0) page.BlendPixel(x + px, y + py, fill, c / 16.0f);
                }
            }
        }
    }
    if (!style.text.empty()) {
        int size = style.textSize > 0 ? style.textSize : std::max(6, static_cast<int>(h * 0.6f));
        DrawText(page, x, y, w, h, style.text, style.textColor, size);
    }
}

void DrawText(Texture2D& page, int x, int y, int w, int h, const std::string& text, Color color, int size) {
    UIFont* font = UIResources::BoldFont();
    UIFont::Face* face = font ? font->GetFace(size) : nullptr;
    if (!face) return;
    const std::u32string codes = DecodeUtf8(text);
    // Measure first to centre, shrinking the size until the text fits the width.
    auto measure = [&](UIFont::Face* f, int& width) {
        width = 0;
        for (char32_t c : codes) width += f->Advance(c).value_or(0);
    };
    int tw = 0;
    measure(face, tw);
    while (tw > w - 2 && size > 6) {
        size = std::max(6, size * (w - 2) / std::max(1, tw));
        face = font->GetFace(size);
        if (!face) return;
        measure(face, tw);
        if (size == 6) break;
    }
    int penX = x + (w - tw) / 2;
    int top = y + (h - face->lineHeight()) / 2;
    const Texture2D* glyphs = face->texture();
    for (char32_t c : codes) {
        const UIGlyph* g = face->GetGlyph(c);
        if (!g) continue;
        for (int gy = 0; gy < g->height; ++gy) {
            for (int gx = 0; gx < g->width; ++gx) {
                float a = glyphs->GetPixel(g->pageX + gx, g->pageY + gy).a;
                if (a > 0.0f) page.BlendPixel(penX + g->offsetX + gx, top + g->offsetY + gy, color, a);
            }
        }
        penX += g->advance;
    }
}

}  // namespace engine::detail
