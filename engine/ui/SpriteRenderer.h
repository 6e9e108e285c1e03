// A sprite in the world (the pitch, caps, effects): one atlas sprite drawn centred on its object with
// the object's position, rotation and scale, tinted, ordered by sortingOrder. A missing sprite draws the
// labelled placeholder.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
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

    struct Quad {
        const Texture2D* texture = nullptr;
        std::array<Vector3, 4> corners;  // world: bottom-left, top-left, top-right, bottom-right
        std::array<Vector2, 4> uvs;      // v = 0 at the bottom of the texture
        Color color;
    };
    // What the window draws; false when there is nothing to draw.
    [[nodiscard]] bool GetQuad(Quad& out) const;
};

}  // namespace engine
