/*
 * Assembles plain widgets as child objects, with depths 1, 3 and 5 that stack background, button
 * and text in that order. AddLabel returns a label with no text and AddButton a button with no
 * click handler, so the caller supplies both.
 */
#include "devtools/DeveloperWidgets.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"

namespace developer_widgets {
namespace {
constexpr const char* kAtlas = "Panels";
}  // namespace

void AddBackground(engine::GameObject& root, int width, int height) {
    auto* back = engine::GameObject::Create("Background", &root)->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas(kAtlas));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(width, height);
    back->depth(1);
    back->gameObject()->AddComponent<engine::UIBoxCollider>();
}

engine::UILabel* AddLabel(engine::GameObject& parent, const char* name, engine::Vector3 position, int width,
                          int size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    go->SetLocalPosition(position);
    auto* label = go->AddComponent<engine::UILabel>();
    // The box is 16 units taller than the font size, so size 24 gives a height of 40;
    // ShrinkContent below reduces text that still does not fit.
    label->SetDimensions(width, size + 16);
    label->fontSize(size);
    label->depth(5);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(0, 0, 0, 110));
    return label;
}

engine::GameObject* AddButton(engine::GameObject& parent, const char* name, engine::Vector3 position,
                              int width, int height, const char* sprite, const std::string& caption) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    go->SetLocalPosition(position);
    auto* back = go->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas(kAtlas));
    back->spriteName(sprite);
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(width, height);
    back->depth(3);
    go->AddComponent<engine::UIBoxCollider>();
    go->AddComponent<engine::UIButton>();
    // The caption follows the button's size: 150 by 70 gives a box 130 wide and a font size of 70
    // / 2 - 4 = 31. Heights under 10 would leave no positive font size.
    AddLabel(*go, "Label", {0.0f, 2.0f, 0.0f}, width - 20, height / 2 - 4)->text(caption);
    return go;
}

}  // namespace developer_widgets
