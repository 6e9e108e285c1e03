/*
 * Makes the menu's widgets in code: each builder creates a child object, adds its components and
 * returns the main one, so the caller can still change the defaults. Button is the exception,
 * since it works on a sprite that already exists.
 */
#include "ui/MenuWidgets.h"

#include "core/LabelConfig.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "pitch/SoundButtonTap.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// Compares the name with those of the listed tap types; an unknown or misspelt one gives Basic
// without any notice.
SoundTapType TapType(const std::string& name) {
    for (SoundTapType t : {SoundTapType::Basic, SoundTapType::Empty, SoundTapType::Edit, SoundTapType::Apply,
                           SoundTapType::Close}) {
        if (SoundButtonTap::Name(t) == name) return t;
    }
    return SoundTapType::Basic;
}

}  // namespace

UISpriteMOD* MenuWidgets::Sprite(engine::GameObject* parent, const std::string& name,
                                 const std::string& sprite, engine::Vector3 at, int width, int height,
                                 int depth, bool sliced, const char* atlas) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<UISpriteMOD>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(sprite);
    // A sliced sprite keeps its borders unstretched, so the same back serves the 660 by 1010
    // credits and the 660 by 1040 settings.
    if (sliced) s->type(UIBasicSpriteMOD::Type::Sliced);
    s->SetDimensions(width, height);
    s->depth(depth);
    return s;
}

UILabelMOD* MenuWidgets::Label(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                               int width, int height, int fontSize, int depth, const std::string& key,
                               TextTypes::TEXT_TYPES style) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<UILabelMOD>();
    label->SetDimensions(width, height);
    label->fontSize(fontSize);
    label->depth(depth);
    label->alignment(engine::UILabel::Alignment::Center);
    // Every label starts centred and outlined; a caller that wants otherwise changes it on the
    // returned label, as the settings rows and the bubble do.
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(0, 0, 0, 140));
    auto* config = go->AddComponent<LabelConfig>();
    config->textType = style;
    // Without a key the translation fields stay at their defaults, and the caller supplies the
    // text.
    if (!key.empty()) {
        config->hasTranslation = true;
        config->hasBreakLine = true;
        config->keyTranslation = key;
    }
    return label;
}

// The sprite must not be null: its object receives the collider, the sound and the button.
engine::UIButton* MenuWidgets::Button(UISpriteMOD* sprite, const std::string& tap) {
    engine::GameObject* go = sprite->gameObject();
    go->AddComponent<engine::UIBoxCollider>();
    go->AddComponent<SoundButtonTap>()->soundTapType = TapType(tap);
    return go->AddComponent<engine::UIButton>();
}

engine::UITexture* MenuWidgets::Blocker(engine::GameObject* parent, float alpha, int depth) {
    engine::GameObject* go = engine::GameObject::Create("Blocker", parent);
    auto* dim = go->AddComponent<engine::UITexture>();
    dim->mainTexture(engine::UIResources::WhiteTexture());
    dim->color(engine::Color(0.0f, 0.0f, 0.0f, alpha));
    dim->depth(depth);
    // The size comes from the anchors on all four sides, so none is set here.
    dim->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    go->AddComponent<engine::UIBoxCollider>();
    return dim;
}

// This depth ranks the panel against other panels, not against single widgets.
engine::UIPanel* MenuWidgets::Panel(engine::GameObject* parent, const std::string& name, int depth) {
    auto* panel = engine::GameObject::Create(name, parent)->AddComponent<engine::UIPanel>();
    panel->depth(depth);
    return panel;
}
