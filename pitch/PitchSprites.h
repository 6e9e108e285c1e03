// The sprites of the pitch's pieces live in the atlas "Pitch" (data/ui/Pitch.atlas.json). World sprites
// built without an atlas find theirs here.
#pragma once

namespace engine {
class GameObject;
class UIAtlas;
}  // namespace engine

class PitchSprites {
  public:
    PitchSprites() = delete;

    static constexpr const char* kAtlasName = "Pitch";

    // The loaded atlas, or null (its sprites then draw as placeholders).
    static engine::UIAtlas* Atlas();
    // Gives every sprite renderer under root without an atlas the pitch atlas, when it holds its sprite.
    static void Apply(engine::GameObject* root);
};
