// An atlas sprite widget: one named sprite record of an atlas, drawn by the UIBasicSprite kinds with
// the record's border and padding. A name the atlas does not hold draws a labelled placeholder. A
// picture made at run time (a downloaded or cached one) can stand in for the record: the sprite then
// draws the whole texture over its rectangle until it is given a sprite name again.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBasicSprite.h"

namespace engine {

class UISprite : public UIBasicSprite {
  public:
    [[nodiscard]] UIAtlas* atlas() const { return mAtlas; }
    virtual void atlas(UIAtlas* value);
    [[nodiscard]] const std::string& spriteName() const { return mSpriteName; }
    virtual void spriteName(const std::string& value);
    [[nodiscard]] bool isValid() { return GetAtlasSprite() != nullptr; }
    // The record of the current name (the atlas's first sprite when no name is set); null when missing.
    UISpriteData* GetAtlasSprite();
    void SetAtlasSprite(UISpriteData* sp);
    // Shows that texture (kept alive while shown) instead of the atlas record; null goes back to the
    // record. Setting a sprite name also goes back to it.
    void SetTexture(std::shared_ptr<Texture2D> texture);
    [[nodiscard]] const std::shared_ptr<Texture2D>& runtimeTexture() const { return mRuntimeTexture; }

    [[nodiscard]] UIMaterial* material() const override;
    [[nodiscard]] Texture2D* mainTexture() const override;
    [[nodiscard]] Vector4 border() const override;
    [[nodiscard]] Vector4 padding() const override;
    [[nodiscard]] float pixelSize() const override { return mAtlas ? mAtlas->pixelSize() : 1.0f; }
    [[nodiscard]] bool premultipliedAlpha() const override { return mAtlas && mAtlas->premultipliedAlpha(); }
    [[nodiscard]] Vector4 drawingDimensions() const override;
    void MakePixelPerfect() override;
    void OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) override;

  protected:
    void OnUpdate() override;
    // The cached record, without looking it up.
    [[nodiscard]] const UISpriteData* cachedSprite() const { return mSprite; }
    [[nodiscard]] bool isMissing() const;

    UIAtlas* mAtlas = nullptr;
    std::string mSpriteName;
    UISpriteData* mSprite = nullptr;
    bool mSpriteSet = false;
    std::shared_ptr<Texture2D> mRuntimeTexture;
};

// A widget that draws a whole texture (or its uvRect part).
class UITexture : public UIBasicSprite {
  public:
    [[nodiscard]] Texture2D* mainTexture() const override { return mTexture; }
    void mainTexture(Texture2D* value) override;
    [[nodiscard]] Rect uvRect() const { return mRect; }
    void uvRect(Rect value);
    [[nodiscard]] Vector4 border() const override { return mBorder; }
    void border(Vector4 value);
    void MakePixelPerfect() override;
    void OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) override;

  private:
    Texture2D* mTexture = nullptr;
    Rect mRect{0, 0, 1, 1};
    Vector4 mBorder;
};

}  // namespace engine
