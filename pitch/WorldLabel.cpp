/*
 * Lays a string out as a row of child sprites and keeps pointers to them in glyphs_. A changed
 * text goes through Rebuild, which destroys the row and builds it anew, while colour and alpha are
 * applied to the standing sprites.
 */
#include "pitch/WorldLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIAtlas.h"
#include "pitch/PitchSprites.h"

std::string WorldLabel::GlyphName(char c) {
    return std::string("Glyph") + c;
}

void WorldLabel::text(const std::string& value) {
    if (value == text_ && glyphs_.size() == value.size()) return;
    text_ = value;
    Rebuild();
}

void WorldLabel::color(engine::Color value) {
    color_ = value;
    for (engine::SpriteRenderer* glyph : glyphs_) glyph->color = color_;
}

void WorldLabel::alpha(float value) {
    color_.a = value;
    color(color_);
}

void WorldLabel::Rebuild() {
    for (engine::SpriteRenderer* glyph : glyphs_) engine::GameObject::Destroy(glyph->gameObject());
    glyphs_.clear();
    const float step = glyphHeight * advance;
    // With the default step of 0.8 * 0.6 = 0.48, two characters sit at -0.24 and 0.24. Empty text
    // must not reach size() - 1, which would wrap.
    const float first = -0.5f * step * static_cast<float>(text_.size() > 0 ? text_.size() - 1 : 0);
    engine::UIAtlas* atlas = PitchSprites::Atlas();
    for (size_t i = 0; i < text_.size(); ++i) {
        // A skipped character still uses up its index, which leaves the gap; without an atlas
        // nothing is skipped.
        if (atlas && !atlas->GetSprite(GlyphName(text_[i]))) continue;
        engine::GameObject* object = engine::GameObject::Create("Glyph", gameObject());
        object->SetLocalPosition(engine::Vector3(first + step * static_cast<float>(i), 0.0f, 0.0f));
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->atlas = atlas;
        sprite->spriteName = GlyphName(text_[i]);
        sprite->size = engine::Vector2(step, glyphHeight);
        sprite->sortingOrder = sortingOrder;
        sprite->color = color_;
        glyphs_.push_back(sprite);
    }
}
