// Base of the game's own sprite widget. It draws the toolkit's sprite kinds (simple, sliced, tiled,
// filled, advanced) and one of its own, SlicedOut: the centre region keeps its native size in the
// middle of the widget and the borders stretch from it to the edges. The simple and sliced kinds may
// carry a vertical colour gradient.
//
// The game's sprites are all atlas sprites, so this base builds on the toolkit's atlas sprite and
// UISpriteMOD supplies what it reads (dimensions, the minimum size). Its kinds are numbered apart from
// the toolkit's: SlicedOut sits at 2, so Tiled, Filled and Advanced are 3, 4 and 5.
#pragma once

#include "engine/ui/UISprite.h"

class UIBasicSpriteMOD : public engine::UISprite {
  public:
    enum class Type { Simple = 0, Sliced = 1, SlicedOut = 2, Tiled = 3, Filled = 4, Advanced = 5 };

    [[nodiscard]] virtual Type type() const { return mType; }
    virtual void type(Type value);
    // (x, y, width, height) of the sprite in atlas pixels; zero in this base.
    [[nodiscard]] virtual engine::Vector4 dimensions() const { return {}; }
    [[nodiscard]] int minWidth() const override;
    [[nodiscard]] int minHeight() const override;

    // Vertical gradient of the simple and sliced kinds: each vertex colour is the drawing colour times
    // the gradient colour of its row.
    bool mApplyGradient = false;
    engine::Color mGradientTop = engine::Color::white();
    engine::Color mGradientBottom{0.7f, 0.7f, 0.7f, 1.0f};

  protected:
    void Fill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols, engine::Rect outer,
              engine::Rect inner) override;
    void SimpleFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols);
    void SlicedFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols);
    void SlicedOutFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols);
    void AdvancedFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols);
    // The gradient colour of a row of edges (0 bottom .. 3 top).
    [[nodiscard]] engine::Color GradientColor(int row) const;

    // The game's kind. The toolkit's own mType follows it with the nearest toolkit kind (SlicedOut as
    // Sliced), so the toolkit's padding and pixel-perfect rules treat the sprite alike.
    Type mType = Type::Simple;

  private:
    // Recolours the quads appended from start on: one simple quad, or the nine-slice quads in the
    // sliced order.
    void ApplyGradient(engine::UICols& cols, size_t start) const;
    [[nodiscard]] bool NoBorder() const;
};
