#include "engine/ui/UIDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UIResources.h"

namespace engine::detail {

namespace {

// Signed inside test of a point (pixel units, origin at the shape's top-left) inset by d.
bool Inside(const ShapeStyle& s, float w, float h, float px, float py, float d) {
    if (s.shape == "none") return false;
    if (px < d || py < d || px > w - d || py > h - d) return false;
    if (s.shape == "rect") return true;
    if (s.shape == "circle") {
        float rx = w * 0.5f - d, ry = h * 0.5f - d;
        if (rx <= 0 || ry <= 0) return false;
        float nx = (px - w * 0.5f) / rx, ny = (py - h * 0.5f) / ry;
        return nx * nx + ny * ny <= 1.0f;
    }
    if (s.shape == "roundrect") {
        float r = std::max(0.0f, std::min(s.radius, std::min(w, h) * 0.5f) - d);
        float cx = std::clamp(px, d + r, w - d - r), cy = std::clamp(py, d + r, h - d - r);
        float dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r + 1e-4f;
    }
    // Triangle: the tip sits in the middle of the side named by direction, the base on the opposite side.
    float u = px, v = py, len = w, across = h;
    if (s.direction == "left" || s.direction == "right") {
        u = py;
        v = px;
        len = h;
        across = w;
    }
    bool flip = s.direction == "down" || s.direction == "right";
    float t = flip ? (across - v) : v;  // distance from the tip along the axis
    float half = (t / across) * (len * 0.5f) - d;
    return t >= d && std::fabs(u - len * 0.5f) <= half;
}

float Coverage(const ShapeStyle& s, float w, float h, int px, int py, float d) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            if (Inside(s, w, h, px + (sx + 0.5f) / 4.0f, py + (sy + 0.5f) / 4.0f, d)) ++hits;
        }
    }
    return hits / 16.0f;
}

}  // namespace

bool IsKnownShape(const std::string& shape) {
    return shape == "rect" || shape == "roundrect" || shape == "circle" || shape == "triangle" ||
           shape == "none";
}

void DrawShape(Texture2D& page, int x, int y, int w, int h, const ShapeStyle& style) {
    bool outlined = style.outlineWidth > 0.0f && style.outline.a > 0.0f;
    for (int py = 0; py < h; ++py) {
        Color fill = Color::Lerp(style.color, style.color2, h > 1 ? py / float(h - 1) : 0.0f);
        for (int px = 0; px < w; ++px) {
            if (outlined) {
                float outer = Coverage(style, float(w), float(h), px, py, 0.0f);
                if (outer > 0.0f) page.BlendPixel(x + px, y + py, style.outline, outer);
                float inner = Coverage(style, float(w), float(h), px, py, style.outlineWidth);
                if (inner > 0.0f) page.BlendPixel(x + px, y + py, fill, inner);
            } else {
                float c = Coverage(style, float(w), float(h), px, py, 0.0f);
                if (c > 0.0f) page.BlendPixel(x + px, y + py, fill, c);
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
