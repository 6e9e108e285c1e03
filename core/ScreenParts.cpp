/*
 * Builds start-up widgets in code: the sprite and label builders create a child object under the
 * given parent, place it, add one widget and return a plain pointer to it, while the object stays
 * the owner. LoadingBar stacks two sprites and a label made by these builders.
 */
#include "core/ScreenParts.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"

namespace {

// With a parent at the centre of the 1280-unit-high screen the lower edge is at -640, so the bar's
// centre is 200 units above it.
constexpr float kBarY = -440.0f;

}  // namespace

engine::UISprite* ScreenParts::Sprite(engine::GameObject* parent, const char* name, const char* atlas,
                                      const char* sprite, int w, int h, engine::Vector3 at, int depth,
                                      engine::UIBasicSprite::Type type) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(sprite);
    s->type(type);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

engine::UILabel* ScreenParts::Label(engine::GameObject* parent, const char* name, int w, int h,
                                    engine::Vector3 at, int size, int depth, bool outlined) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(w, h);
    label->fontSize(size);
    label->depth(depth);
    // Text too long for the box is drawn smaller, so the given size is the largest it gets.
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->alignment(engine::UILabel::Alignment::Center);
    if (outlined) {
        label->effectStyle(engine::UILabel::Effect::Outline);
        label->effectColor(engine::Color::FromBytes(10, 30, 15));
    }
    return label;
}

ScreenParts::ProgressBar ScreenParts::LoadingBar(engine::GameObject* parent, int depth) {
    // The back is 620 by 40 and the fill 612 by 32, which leaves a rim of 4 units on each side.
    Sprite(parent, "ProgressBack", "Common", "BarBack", 620, 40, {0, kBarY, 0}, depth,
           engine::UIBasicSprite::Type::Sliced);
    // A filled sprite of the bar's own size: an empty bar draws nothing.
    engine::UISprite* fill = Sprite(parent, "ProgressFill", "Loading", "ProgressFill", 612, 32, {0, kBarY, 0},
                                    depth + 1, engine::UIBasicSprite::Type::Filled);
    ProgressBar parts;
    parts.bar = fill->gameObject()->AddComponent<engine::UIProgressBar>();
    parts.bar->foregroundWidget = fill;
    parts.bar->value(0.0f);
    // Takes the highest of the three depths, so the number is drawn above the fill.
    parts.label = Label(parent, "LabelProgress", 200, 36, {0, kBarY, 0}, 26, depth + 2);
    parts.label->color(engine::Color::FromBytes(255, 255, 255));
    return parts;
}
