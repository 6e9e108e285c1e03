#include "engine/ui/UIDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
            limit_ = 1.0f;
        } else if (kind_ == ShapeKind::RoundRect) {
            r_ = std::max(0.0f, std::min(s.radius, std::min(w, h) * 0.5f) - d);
            lo_ = d + r_;
            hiX_ = w - d - r_;
            hiY_ = h - d - r_;
            rr_ = r_ * r_ + 1e-4f;
            limit_ = rr_;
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

    // What each column (and row) of pixels gives the test along its axis, the same for every row (column).
    struct Line {
        float at[4];           // the samples' coordinates
        int in = 0;            // how many pass the box test
        float nearest = 0.0f;  // circle and rounded rectangle: the smallest and largest term
        float farthest = 0.0f;
    };

    void PrepareLines(int w, int h) {
        columns_.resize(static_cast<size_t>(std::max(0, w)));
        rows_.resize(static_cast<size_t>(std::max(0, h)));
        for (int px = 0; px < w; ++px) Prepare(columns_[static_cast<size_t>(px)], px, true);
        for (int py = 0; py < h; ++py) Prepare(rows_[static_cast<size_t>(py)], py, false);
    }

    // How many of the pixel's 4x4 samples fall inside.
    int Hits(int px, int py) const {
        if (empty_) return 0;
        const Line& cx = columns_[static_cast<size_t>(px)];
        const Line& cy = rows_[static_cast<size_t>(py)];
        const float* xs = cx.at;
        const float* ys = cy.at;
        // The box test splits into one over x and one over y, which is the whole of a rectangle.
        if (cx.in == 0 || cy.in == 0) return 0;
        if (kind_ == ShapeKind::Rect) return cx.in * cy.in;
        if (kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundRect) {
            // The test sums one term over x and one over y, each growing away from the centre (the inner
            // box of a rounded rectangle), in floats too: the samples farthest out and nearest in bound all
            // sixteen, so a pixel wholly inside or outside needs no sample by sample test.
            if (!(cx.nearest + cy.nearest <= limit_)) return 0;
            if (cx.in == 4 && cy.in == 4 && cx.farthest + cy.farthest <= limit_) return 16;
        }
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
    void Prepare(Line& line, int p, bool x) const {
        float t[4];
        for (int k = 0; k < 4; ++k) {
            line.at[k] = p + (k + 0.5f) / 4.0f;
            line.in += x ? InX(line.at[k]) : InY(line.at[k]);
            t[k] = 0.0f;
            if (!empty_ && (kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundRect))
                t[k] = x ? TermX(line.at[k]) : TermY(line.at[k]);
        }
        line.nearest = std::min(std::min(t[0], t[1]), std::min(t[2], t[3]));
        line.farthest = std::max(t[0], t[3]);
    }

    bool InX(float px) const { return !(px < d_ || px > right_); }
    bool InY(float py) const { return !(py < d_ || py > bottom_); }

    // The circle's and the rounded rectangle's terms of their inside test, as InShape works them out.
    float TermX(float px) const {
        float t = kind_ == ShapeKind::Circle ? (px - halfW_) / rx_ : px - std::clamp(px, lo_, hiX_);
        return t * t;
    }
    float TermY(float py) const {
        float t = kind_ == ShapeKind::Circle ? (py - halfH_) / ry_ : py - std::clamp(py, lo_, hiY_);
        return t * t;
    }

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
    float limit_ = 0;                       // circle and rounded rectangle: what the sum may reach
    bool sideways_ = false, flip_ = false;  // triangle
    float len_ = 0, across_ = 0, halfLen_ = 0;
    std::vector<Line> columns_, rows_;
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
        Sampler outer(style, float(w), float(h), 0.0f);
        Sampler inner(style, float(w), float(h), outlined ? style.outlineWidth : 0.0f);
        outer.PrepareLines(w, h);
        if (outlined) inner.PrepareLines(w, h);
        // A pixel wholly covered by an opaque colour becomes that colour whatever lay below, as the blend
        // would make it: its bytes are worked out once and copied.
        struct Solid {
            Color color;
            uint8_t bytes[4] = {0, 0, 0, 0};
            bool ready = false;
        };
        auto put = [&](int px, int py, Color color, int hits, Solid& solid) {
            const int tx = x + px, ty = y + py;
            if (hits < 16 || color.a < 1.0f || tx < 0 || ty < 0 || tx >= page.width() ||
                ty >= page.height()) {
                page.BlendPixel(tx, ty, color, hits / 16.0f);
                return;
            }
            uint8_t* at = page.data() + (static_cast<size_t>(ty) * page.width() + tx) * 4;
            if (!solid.ready) {
                page.SetPixel(tx, ty, color);
                std::memcpy(solid.bytes, at, 4);
                solid.ready = true;
            } else {
                std::memcpy(at, solid.bytes, 4);
            }
        };
        Solid ring;
        for (int py = 0; py < h; ++py) {
            Color fill = Color::Lerp(style.color, style.color2, h > 1 ? py / float(h - 1) : 0.0f);
            Solid solid;
            for (int px = 0; px < w; ++px) {
                if (outlined) {
                    int o = outer.Hits(px, py);
                    // The inset shape lies inside the outer one: no outer samples, no inner ones.
                    int i = o > 0 ? inner.Hits(px, py) : 0;
                    if (o > 0 && !(i == 16 && fill.a >= 1.0f)) put(px, py, style.outline, o, ring);
                    if (i > 0) put(px, py, fill, i, solid);
                } else {
                    int c = outer.Hits(px, py);
                    if (c > 0) put(px, py, fill, c, solid);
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
