// Software drawing of atlas recipe shapes and texts into a texture page (anti-aliased by 4x4 samples,
// deterministic on every machine).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Texture2D.h"

namespace engine::detail {

enum class ShapeKind : uint8_t { Rect, RoundRect, Circle, Triangle, None };
// Where a triangle's tip points.
enum class ShapeDirection : uint8_t { Up, Down, Left, Right };

struct ShapeStyle {
    ShapeKind shape = ShapeKind::Rect;
    float radius = 0.0f;
    Color color = Color::white();   // fill at the top
    Color color2 = Color::white();  // fill at the bottom (vertical gradient)
    Color outline = Color::clear();
    float outlineWidth = 0.0f;
    ShapeDirection direction = ShapeDirection::Up;
    std::string text;  // a glyph or a short text drawn centred
    Color textColor = Color::white();
    int textSize = 0;  // pixels; 0 picks one from the sprite's height
};

// "rect", "roundrect", "circle", "triangle" or "none"; nothing for another name.
[[nodiscard]] std::optional<ShapeKind> ParseShapeKind(const std::string& shape);
// "down", "left" or "right"; any other text points up.
[[nodiscard]] ShapeDirection ParseShapeDirection(const std::string& direction);
void DrawShape(Texture2D& page, int x, int y, int w, int h, const ShapeStyle& style);
// Text centred in the rectangle with the bold UI font; does nothing when no font can be opened.
void DrawText(Texture2D& page, int x, int y, int w, int h, const std::string& text, Color color, int size);

}  // namespace engine::detail
