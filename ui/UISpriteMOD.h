// The game's atlas sprite: one named sprite of a toolkit atlas, drawn by the kinds of UIBasicSpriteMOD.
// It behaves like the toolkit's atlas sprite, except that a name the atlas does not hold draws nothing,
// and the minimum size of the sliced and advanced kinds also keeps the sprite's padding.
#pragma once

#include "ui/UIBasicSpriteMOD.h"

class UISpriteMOD : public UIBasicSpriteMOD {
  public:
    // (x, y, width, height) of the sprite in atlas pixels, whatever the pixel size; zero without one.
    [[nodiscard]] engine::Vector4 dimensions() const override;
    [[nodiscard]] int minWidth() const override;
    [[nodiscard]] int minHeight() const override;
    // The atlas texture; no placeholder for a missing sprite.
    [[nodiscard]] engine::Texture2D* mainTexture() const override;

    [[nodiscard]] bool fillCenter() const { return centerType != AdvancedType::Invisible; }
    void fillCenter(bool value);
    void applyGradient(bool value);
    void gradientTop(engine::Color value);
    void gradientBottom(engine::Color value);

    void OnFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols) override;

    // Former centre switch: false is turned into an invisible centre once, when the sprite starts.
    bool mFillCenter = true;

  protected:
    void OnInit() override;

  private:
    [[nodiscard]] const engine::UISpriteData* record() const;
    [[nodiscard]] int MinimumAlong(float borders, float paddings, int least) const;
};
