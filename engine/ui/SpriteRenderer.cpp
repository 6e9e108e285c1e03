/*
 * Works out what to draw for one world sprite: four transformed corners, the matching texture
 * coordinates and the final tint. GetQuad takes the texture and rectangle from the atlas, or a
 * whole placeholder when the atlas, its texture or the sprite is missing, and gets its colour from
 * DrawnColor.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/ui/Shader.h"
#include "engine/ui/UIResources.h"

namespace engine {

bool SpriteRenderer::GetQuad(Quad& out) const {
    if (!gameObject()) return false;
    UISpriteData* sp = atlas ? atlas->GetSprite(spriteName) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sp && atlas->texture()) {
        const Texture2D* t = atlas->texture();
        out.texture = t;
        u0 = float(sp->x) / t->width();
        u1 = float(sp->x + sp->width) / t->width();
        // Atlas rows count from the top but v from the bottom: a 64-high sprite at y = 0 on a
        // 256-high page gets v0 = 0.75 and v1 = 1.
        v0 = 1.0f - float(sp->y + sp->height) / t->height();
        v1 = 1.0f - float(sp->y) / t->height();
    } else {
        out.texture = UIResources::Placeholder(spriteName);
    }
    // Mirroring swaps texture coordinates, so the corners keep their order and place.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    GameObject* go = gameObject();
    out.corners = {go->TransformPoint({-hx, -hy}), go->TransformPoint({-hx, hy}),
                   go->TransformPoint({hx, hy}), go->TransformPoint({hx, -hy})};
    out.uvs = {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)};
    out.color = DrawnColor();
    return true;
}

Color SpriteRenderer::DrawnColor() const {
    Color c = color;
    if (!tintTexture.empty()) {
        const auto tint = Shader::GetGlobalTexture(tintTexture);
        if (tint && tint->width() > 0 && tint->height() > 0) {
            const Color first = tint->GetPixel(0, 0);
            // The alpha still comes from color, so fading works on tinted sprites too.
            c = Color(first.r, first.g, first.b, color.a);
        }
    }
    if (propertyBlock_.isEmpty()) return c;
    const float gray = Mathf::Clamp01(propertyBlock_.GetFloat("_Gray"));
    if (gray > 0.0f) {
        // The grey is taken from all three channels before any changes: pure red at gray 0.5 gives
        // 0.299 here, then about (0.65, 0.15, 0.15).
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c.r += (l - c.r) * gray;
        c.g += (l - c.g) * gray;
        c.b += (l - c.b) * gray;
    }
    const Color flash = propertyBlock_.GetColor("_FlashColor");
    c.r = Mathf::Clamp01(c.r + flash.r);
    c.g = Mathf::Clamp01(c.g + flash.g);
    c.b = Mathf::Clamp01(c.b + flash.b);
    return c;
}

}  // namespace engine
