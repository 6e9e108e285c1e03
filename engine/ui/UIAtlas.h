// An atlas of the UI toolkit: one texture page holding named sprite records. Atlases are drawn at
// start-up from recipe files (see UIAtlasRecipe), so sliced, tiled and filled sprites read real
// texture coordinates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Texture2D.h"

namespace engine {

// A sprite record in atlas pixels, origin at the texture's top-left corner.
struct UISpriteData {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;

    [[nodiscard]] bool hasBorder() const {
        return (borderLeft | borderRight | borderTop | borderBottom) != 0;
    }
    [[nodiscard]] bool hasPadding() const {
        return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0;
    }
};

class UIAtlas {
  public:
    explicit UIAtlas(std::string name);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] UIMaterial* spriteMaterial() { return &material_; }
    [[nodiscard]] Texture2D* texture() const { return texture_.get(); }
    void SetTexture(std::unique_ptr<Texture2D> texture);
    [[nodiscard]] float pixelSize() const { return pixelSize_; }
    void pixelSize(float value) { pixelSize_ = value; }
    [[nodiscard]] bool premultipliedAlpha() const { return premultipliedAlpha_; }
    void premultipliedAlpha(bool value) { premultipliedAlpha_ = value; }

    [[nodiscard]] std::vector<UISpriteData>& spriteList() { return sprites_; }
    [[nodiscard]] const std::vector<UISpriteData>& spriteList() const { return sprites_; }
    // The record of that name, or null.
    [[nodiscard]] UISpriteData* GetSprite(const std::string& name);
    [[nodiscard]] std::vector<std::string> GetListOfSprites() const;

  private:
    std::string name_;
    std::unique_ptr<Texture2D> texture_;
    UIMaterial material_;
    float pixelSize_ = 1.0f;
    bool premultipliedAlpha_ = false;
    std::vector<UISpriteData> sprites_;
};

}  // namespace engine
