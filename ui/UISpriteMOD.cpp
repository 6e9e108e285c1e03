/*
 * Resolves the sprite's atlas record and texture, and derives the size limits and the decision to
 * draw from them. A runtime texture takes precedence over the atlas in both mainTexture and
 * OnFill. The setters skip equal values and mark the widget changed only when the drawn result can
 * differ.
 */
#include "ui/UISpriteMOD.h"

#include <algorithm>

using engine::Vector4;

const engine::UISpriteData* UISpriteMOD::record() const {
    // The cached record wins; otherwise the name is looked up on each call and the result is not
    // stored.
    if (cachedSprite()) return cachedSprite();
    return mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr;
}

Vector4 UISpriteMOD::dimensions() const {
    const engine::UISpriteData* sp = record();
    if (!sp) return {};
    return {float(sp->x), float(sp->y), float(sp->width), float(sp->height)};
}

// The sliced and advanced kinds keep both borders and both paddings of an axis, raised to even.
int UISpriteMOD::MinimumAlong(float borders, float paddings, int least) const {
    if (type() != Type::Sliced && type() != Type::Advanced) return least;
    float ps = pixelSize();
    // Borders and paddings are scaled and rounded separately: sums of 9 and 2 at pixel size 1 give
    // 11, raised to 12.
    int n = engine::Mathf::RoundToInt(borders * ps) + engine::Mathf::RoundToInt(ps * paddings);
    if (n & 1) ++n;
    return std::max(n, least);
}

int UISpriteMOD::minWidth() const {
    Vector4 b = border(), p = padding();
    return MinimumAlong(b.x + b.z, p.x + p.z, UIBasicSpriteMOD::minWidth());
}

int UISpriteMOD::minHeight() const {
    Vector4 b = border(), p = padding();
    return MinimumAlong(b.y + b.w, p.y + p.w, UIBasicSpriteMOD::minHeight());
}

engine::Texture2D* UISpriteMOD::mainTexture() const {
    if (runtimeTexture()) return runtimeTexture().get();
    engine::UIMaterial* m = mAtlas ? mAtlas->spriteMaterial() : nullptr;
    return m ? m->mainTexture : nullptr;
}

void UISpriteMOD::fillCenter(bool value) {
    if (value == fillCenter()) return;
    // Hiding the centre forgets its former type, so showing it again always gives Sliced.
    centerType = value ? AdvancedType::Sliced : AdvancedType::Invisible;
    MarkAsChanged();
}

void UISpriteMOD::applyGradient(bool value) {
    if (value == mApplyGradient) return;
    mApplyGradient = value;
    MarkAsChanged();
}

void UISpriteMOD::gradientTop(engine::Color value) {
    if (value == mGradientTop) return;
    mGradientTop = value;
    // With the gradient off the colour is just stored; applyGradient marks the change when it is
    // switched on.
    if (mApplyGradient) MarkAsChanged();
}

void UISpriteMOD::gradientBottom(engine::Color value) {
    if (value == mGradientBottom) return;
    mGradientBottom = value;
    if (mApplyGradient) MarkAsChanged();
}

void UISpriteMOD::OnFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols) {
    if (!runtimeTexture() && (!mainTexture() || !GetAtlasSprite())) return;
    engine::UISprite::OnFill(verts, uvs, cols);
}

void UISpriteMOD::OnInit() {
    // Resetting the switch makes this a one-time step, so a later OnInit cannot hide a centre
    // shown since.
    if (!mFillCenter) {
        mFillCenter = true;
        centerType = AdvancedType::Invisible;
    }
    UIBasicSpriteMOD::OnInit();
}
