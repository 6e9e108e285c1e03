/*
 * Creates a child object under a parent, adds its widget and sets it up, then returns the
 * component, or the object itself for DimCover, so that the caller can adjust it further. Caption
 * builds on Label and adds a component holding the translation key. The sprite and label builders
 * add no collider, so an element that should react to taps also needs a call to Tap.
 */
#include "ui/UIBuild.h"

#include "core/LabelConfig.h"
#include "core/LanguageAsset.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace ui_build {

UISpriteMOD* Sprite(engine::GameObject* parent, const std::string& name, engine::UIAtlas* atlas,
                    const std::string& sprite, int w, int h, int depth, engine::Vector3 at,
                    UIBasicSpriteMOD::Type type) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<UISpriteMOD>();
    s->atlas(atlas);
    s->spriteName(sprite);
    s->type(type);
    // The minimum size depends on the kind and the sprite's borders, so atlas, sprite name and
    // kind are set before the size.
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UILabelMOD* Label(engine::GameObject* parent, const std::string& name, int w, int h, int fontSize, int depth,
                  engine::Vector3 at, engine::Color color) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<UILabelMOD>();
    label->SetDimensions(w, h);
    label->fontSize(fontSize);
    label->color(color);
    label->alignment(engine::UILabel::Alignment::Center);
    // Text too long for the w x h box is drawn smaller; the box keeps its size.
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(20, 20, 30));
    label->depth(depth);
    return label;
}

UILabelMOD* Caption(engine::GameObject* parent, const std::string& name, const std::string& key, int w, int h,
                    int fontSize, int depth, engine::Vector3 at, engine::Color color) {
    UILabelMOD* label = Label(parent, name, w, h, fontSize, depth, at, color);
    // No text is set here: the component gets the label to write to and the key to look up.
    auto* text = label->gameObject()->AddComponent<LanguageAsset>();
    text->lab = label;
    text->keyTranslation = key;
    return label;
}

void Tap(engine::GameObject* go, std::function<void()> onTap) {
    // An existing collider is kept, so a repeated call adds no second one. The handler below is
    // assigned, not added, so the last call's onTap replaces the earlier one.
    if (!go->GetComponent<engine::UIBoxCollider>()) go->AddComponent<engine::UIBoxCollider>();
    engine::UIEventListener::Get(go)->onClick = [onTap = std::move(onTap)](engine::GameObject*) {
        // An empty function is accepted and makes the tap do nothing; calling it unchecked would
        // throw.
        if (onTap) onTap();
    };
}

engine::GameObject* DimCover(engine::GameObject* parent, float alpha) {
    engine::GameObject* blocker = engine::GameObject::Create("Blocker", parent);
    auto* dim = blocker->AddComponent<engine::UITexture>();
    // A white texture multiplied by black gives a plain dark layer; at the default alpha of 0.6,
    // 40% of what lies below shows through.
    dim->mainTexture(engine::UIResources::WhiteTexture());
    dim->color(engine::Color(0.0f, 0.0f, 0.0f, alpha));
    // The relative edges 0, 0, 1 and 1 with zero pixel offsets stretch the cover over the full
    // anchor area, so no size is set.
    dim->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    // The collider is what catches the taps; with no handler attached here, they end at the cover.
    blocker->AddComponent<engine::UIBoxCollider>();
    return blocker;
}

engine::UILabel* StyledLabel(engine::GameObject* parent, const char* name, engine::Vector3 at, int w, int h,
                             int size, int depth, TextTypes::TEXT_TYPES style) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(w, h);
    label->fontSize(size);
    label->depth(depth);
    label->alignment(engine::UILabel::Alignment::Center);
    // Colour and effect are left unset here, as the look is meant to come from the text style.
    go->AddComponent<LabelConfig>()->textType = style;
    return label;
}

}  // namespace ui_build
