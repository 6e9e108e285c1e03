#include "ui/UIBuild.h"

#include "engine/GameObject.h"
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
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(20, 20, 30));
    label->depth(depth);
    return label;
}

}  // namespace ui_build
