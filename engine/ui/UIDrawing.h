// Software drawing of atlas recipe shapes and texts into a texture page (anti-aliased by 4x4 samples,
// deterministic on every machine).
#pragma once

#include <string>

#include "engine/ui/Texture2D.h"

namespace engine::detail {

struct ShapeStyle {
    std::string shape = "rect";  // rect, roundrect, circle, triangle, none
    float radius = 0.0f;
    Color color = Color::white();   // fill at the top
    Color color2 = Color::white();  // fill at the bottom (vertical gradient)
    Color outline = Color::clear();
    float outlineWidth = 0.0f;
    std::string direction = "up";  // triangles: up, down, left, right
    std::string text;              // a glyph or a short text drawn centred
    Color textColor = Color::white();
    int textSize = 0;  // pixels; 0 picks one from the sprite's height
};

bool IsKnownShape(const std::string& shape);
void DrawShape(Texture2D& page, int x, int y, int w, int h, const ShapeStyle& style);
// Text centred in the rectangle with the bold UI font; does nothing when no font can be opened.
void DrawText(Texture2D& page, int x, int y, int w, int h, const std::string& text, Color color, int size);

}  // namespace engine::detail
