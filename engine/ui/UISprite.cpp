/*
 * Chooses a picture for a widget and fills in its vertices: one class takes it from an atlas by
 * sprite name or from a runtime texture, the other from a plain texture and a uv rectangle. In the
 * first, mSprite is a cache for mSpriteName; changes clear it and GetAtlasSprite looks it up
 * again, while a runtime texture goes before the atlas. Each OnFill works out an outer and an
 * inner uv rectangle for Fill, then calls onPostFill if it is set.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/ui/UIResources.h"

namespace engine {

void UISprite::atlas(UIAtlas* value) {
    if (value == mAtlas) return;
    // This comes before mAtlas changes, while material() and mainTexture() still answer for the
    // old atlas.
    RemoveFromPanel();
    mAtlas = value;
    // The pointer belongs to the old atlas and must go. The name stays and is looked up in the new
    // one; only an empty name takes the new atlas's first sprite.
    mSprite = nullptr;
    mSpriteSet = false;
    if (mSpriteName.empty() && mAtlas && !mAtlas->spriteList().empty()) {
        SetAtlasSprite(&mAtlas->spriteList().front());
    }
    MarkAsChanged();
}

void UISprite::spriteName(const std::string& value) {
    // Naming a sprite ends the use of a runtime texture even when the name is unchanged, so this
    // has to come before the early return.
    if (mRuntimeTexture) SetTexture(nullptr);
    if (value == mSpriteName) return;
    mSpriteName = value;
    mSprite = nullptr;
    mSpriteSet = false;
    mChanged = true;
}

// Returns the cached sprite or looks it up by name. A name the atlas lacks gives null and is kept,
// so that the placeholder can show it; only an empty name falls back to the first sprite, whose
// name is then adopted.
UISpriteData* UISprite::GetAtlasSprite() {
    if (!mSpriteSet) mSprite = nullptr;
    if (mSprite) return mSprite;
    if (!mAtlas) return nullptr;
    if (!mSpriteName.empty()) {
        if (UISpriteData* sp = mAtlas->GetSprite(mSpriteName)) {
            SetAtlasSprite(sp);
            return mSprite;
        }
        return nullptr;
    }
    if (!mAtlas->spriteList().empty()) {
        SetAtlasSprite(&mAtlas->spriteList().front());
        mSpriteName = mSprite->name;
    }
    return mSprite;
}

void UISprite::SetAtlasSprite(UISpriteData* sp) {
    mChanged = true;
    mSpriteSet = true;
    if (sp) {
        mSprite = sp;
        mSpriteName = sp->name;
    } else {
        // Null drops the sprite but keeps the name of the one that was cached; with none cached
        // the name is emptied.
        mSpriteName = mSprite ? mSprite->name : std::string();
        mSprite = nullptr;
    }
}

void UISprite::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == mRuntimeTexture) return;
    RemoveFromPanel();
    mRuntimeTexture = std::move(texture);
    MarkAsChanged();
}

// A name without an atlas counts as missing, but having neither does not, so an unconfigured
// sprite gets no placeholder. An empty name is missing only in an empty atlas, since otherwise the
// first sprite would be taken.
bool UISprite::isMissing() const {
    if (mSprite) return false;
    if (!mAtlas) return !mSpriteName.empty();
    return mSpriteName.empty() ? mAtlas->spriteList().empty() : mAtlas->GetSprite(mSpriteName) == nullptr;
}

UIMaterial* UISprite::material() const {
    if (mMaterial) return mMaterial;
    return mAtlas ? mAtlas->spriteMaterial() : nullptr;
}

Texture2D* UISprite::mainTexture() const {
    if (mRuntimeTexture) return mRuntimeTexture.get();
    if (isMissing()) return UIResources::Placeholder(mSpriteName);
    UIMaterial* m = material();
    return m ? m->mainTexture : nullptr;
}

Vector4 UISprite::border() const {
    if (mRuntimeTexture) return {};
    // A const method can't refresh the cache through GetAtlasSprite, so with an empty cache it
    // looks the name up without storing the result.
    const UISpriteData* sp = mSprite ? mSprite : (mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr);
    if (!sp) return {};
    return {float(sp->borderLeft), float(sp->borderBottom), float(sp->borderRight), float(sp->borderTop)};
}

Vector4 UISprite::padding() const {
    if (mRuntimeTexture) return {};
    const UISpriteData* sp = mSprite ? mSprite : (mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr);
    if (!sp) return {};
    return {float(sp->paddingLeft), float(sp->paddingBottom), float(sp->paddingRight), float(sp->paddingTop)};
}

// Starts with the widget's rectangle around its pivot, takes off the sprite's padding unless it is
// tiled, then narrows the rest to the draw region. The result is left, bottom, right, top in local
// units.
Vector4 UISprite::drawingDimensions() const {
    if (mRuntimeTexture) return UIWidget::drawingDimensions();
    Vector2 po = pivotOffset();
    float x0 = -po.x * mWidth, y0 = -po.y * mHeight, x1 = x0 + mWidth, y1 = y0 + mHeight;
    const UISpriteData* sp = mSprite ? mSprite : (mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr);
    if (sp && type() != Type::Tiled) {
        float ps = pixelSize();
        int pl = sp->paddingLeft, pb = sp->paddingBottom, pr = sp->paddingRight, pt = sp->paddingTop;
        if (type() != Type::Simple && ps != 1.0f) {
            pl = Mathf::RoundToInt(pl * ps);
            pb = Mathf::RoundToInt(pb * ps);
            pr = Mathf::RoundToInt(pr * ps);
            pt = Mathf::RoundToInt(pt * ps);
        }
        float sx = 1.0f, sy = 1.0f;
        if (type() == Type::Simple || type() == Type::Filled) {
            int fw = pl + pr + sp->width, fh = pt + pb + sp->height;
            if (fw > 0 && fh > 0) {
                // An odd full size gets one more unit of padding, matching the rounding up to even
                // in MakePixelPerfect. A 31-wide sprite without padding in a 32-wide widget has
                // scale 32 / 31 and is drawn 30.97 wide, not stretched to 32.
                if (fw & 1) ++pr;
                if (fh & 1) ++pt;
                sx = float(mWidth) / fw;
                sy = float(mHeight) / fh;
            }
        }
        // Swapping after the odd unit was added lets that unit change sides with the flipped
        // picture.
        if (mFlip == Flip::Horizontally || mFlip == Flip::Both) std::swap(pl, pr);
        if (mFlip == Flip::Vertically || mFlip == Flip::Both) std::swap(pb, pt);
        x0 += sx * pl;
        x1 -= sx * pr;
        y0 += sy * pb;
        y1 -= sy * pt;
    }
    // The region moves the edges only within the space the borders leave. On a width of 100 with
    // borders of 10 and 10, left and right both at 0.5 give 40 and 60, so the borders still have
    // their 20 units.
    Vector4 b = mAtlas ? border() * pixelSize() : Vector4();
    float bx = b.x + b.z, by = b.y + b.w;
    return {
        Mathf::LerpUnclamped(x0, x1 - bx, mDrawRegion.x), Mathf::LerpUnclamped(y0, y1 - by, mDrawRegion.y),
        Mathf::LerpUnclamped(x0 + bx, x1, mDrawRegion.z), Mathf::LerpUnclamped(y0 + by, y1, mDrawRegion.w)};
}

void UISprite::MakePixelPerfect() {
    UISpriteData* sp = GetAtlasSprite();
    if (!sp) return;
    UIWidget::MakePixelPerfect();
    if (type() == Type::Tiled) return;
    // A sprite with borders that is neither simple nor filled keeps the size the base call left.
    // The others take their padded size, rounded up to even so that half of it is whole: 31
    // becomes 32.
    if (mainTexture() && (type() == Type::Simple || type() == Type::Filled || !sp->hasBorder())) {
        float ps = pixelSize();
        int w = Mathf::RoundToInt(ps * (sp->width + sp->paddingLeft + sp->paddingRight));
        int h = Mathf::RoundToInt(ps * (sp->height + sp->paddingTop + sp->paddingBottom));
        if (w & 1) ++w;
        if (h & 1) ++h;
        SetDimensions(w, h);
    }
}

void UISprite::OnUpdate() {
    if (mChanged || !mSpriteSet) {
        // Setting the flag with a null pointer still leads to a fresh lookup, because
        // GetAtlasSprite returns early only for a non-null sprite.
        mSpriteSet = true;
        mSprite = nullptr;
        mChanged = true;
    }
}

void UISprite::OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    Texture2D* tex = mainTexture();
    if (!tex) return;
    UISpriteData* sp = mRuntimeTexture ? nullptr : GetAtlasSprite();
    if (!sp) {
        // A runtime picture, or a missing sprite's labelled placeholder, over the whole widget.
        Vector4 v = UIWidget::drawingDimensions();
        Color c = drawingColor();
        verts.insert(verts.end(),
                     {Vector3(v.x, v.y), Vector3(v.x, v.w), Vector3(v.z, v.w), Vector3(v.z, v.y)});
        uvs.insert(uvs.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
        cols.insert(cols.end(), {c, c, c, c});
        return;
    }
    float tw = float(tex->width()), th = float(tex->height());
    auto norm = [&](float x, float y, float w, float h) {
        // Sprite rows count from the top, uv from the bottom: in a 256-high texture a sprite at y
        // 0 with height 64 starts at v = 1 - 64 / 256 = 0.75.
        return Rect(x / tw, 1.0f - (y + h) / th, w / tw, h / th);
    };
    Rect outer = norm(float(sp->x), float(sp->y), float(sp->width), float(sp->height));
    Rect inner = norm(float(sp->x + sp->borderLeft), float(sp->y + sp->borderTop),
                      float(sp->width - sp->borderLeft - sp->borderRight),
                      float(sp->height - sp->borderTop - sp->borderBottom));
    // The buffers may already hold vertices, so onPostFill is told where this widget's own begin.
    int offset = static_cast<int>(verts.size());
    Fill(verts, uvs, cols, outer, inner);
    if (onPostFill) onPostFill(this, offset, verts, uvs, cols);
}

void UITexture::mainTexture(Texture2D* value) {
    if (value != mTexture) {
        RemoveFromPanel();
        mTexture = value;
        MarkAsChanged();
    }
}

void UITexture::uvRect(Rect value) {
    if (!(value == mRect)) {
        mRect = value;
        MarkAsChanged();
    }
}

void UITexture::border(Vector4 value) {
    if (value != mBorder) {
        mBorder = value;
        MarkAsChanged();
    }
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    // Only the part inside the uv rectangle counts: a 256-wide texture with uv width 0.5 makes the
    // widget 128 wide.
    if (mTexture && type() != Type::Tiled) {
        SetDimensions(Mathf::RoundToInt(mTexture->width() * mRect.width),
                      Mathf::RoundToInt(mTexture->height() * mRect.height));
    }
}

void UITexture::OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    if (!mTexture) return;
    float tw = float(mTexture->width()), th = float(mTexture->height());
    // The border is in texture pixels (left, bottom, right, top) and becomes uv by division: 16
    // pixels of a 256-wide texture move the inner left edge by 0.0625.
    Rect inner(mRect.x + mBorder.x / tw, mRect.y + mBorder.y / th, mRect.width - (mBorder.x + mBorder.z) / tw,
               mRect.height - (mBorder.y + mBorder.w) / th);
    int offset = static_cast<int>(verts.size());
    Fill(verts, uvs, cols, mRect, inner);
    if (onPostFill) onPostFill(this, offset, verts, uvs, cols);
}

}  // namespace engine
