// A sprite in the world (the pitch, caps, effects): one atlas sprite drawn centred on its object with
// the object's position, rotation and scale, tinted, ordered by sortingOrder. A missing sprite draws the
// labelled placeholder. Its property block may carry "_Gray" (0..1: the tint goes that far towards its
// grey) and "_FlashColor" (added to the tint), which is how models show exhaustion and hit flashes.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/MaterialPropertyBlock.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    UIAtlas* atlas = nullptr;
    std::string spriteName;
    Color color = Color::white();
    int sortingOrder = 0;
    // Size in world units at scale 1.
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    // A global texture (Shader) whose first pixel takes the place of color's red, green and blue while it
    // is set: a team's kit colours dress its caps. Empty: none.
    std::string tintTexture;

    struct Quad {
        const Texture2D* texture = nullptr;
        std::array<Vector3, 4> corners;  // world: bottom-left, top-left, top-right, bottom-right
        std::array<Vector2, 4> uvs;      // v = 0 at the bottom of the texture
        Color color;
    };
    // What the window draws; false when there is nothing to draw.
    [[nodiscard]] bool GetQuad(Quad& out) const;

    // Copies of the renderer's shader values.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // The tint after the block's "_Gray" and "_FlashColor".
    [[nodiscard]] Color DrawnColor() const;

  private:
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
