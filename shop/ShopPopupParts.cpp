/*
 * Holds small builders shared by shop screens: one group creates labels, sprites and the dim
 * cover, the other picks the atlas for a sprite name and pads numbers with zeros.
 */
#include "shop/ShopPopupParts.h"

#include <cstdio>

#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace shop_popup {

engine::UILabel* Label(engine::GameObject* parent, const char* name, engine::Vector3 at, int w, int h,
                       int size, int depth, TextTypes::TEXT_TYPES style) {
    return ui_build::StyledLabel(parent, name, at, w, h, size, depth, style);
}

engine::UISprite* Sprite(engine::GameObject* parent, const char* name, const std::string& sprite,
                         engine::Vector3 at, int w, int h, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas("Shop"));
    s->spriteName(sprite);
    s->type(engine::UIBasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

void DimCover(engine::GameObject& root) {
    engine::GameObject* blocker = engine::GameObject::Create("Blocker", &root);
    auto* dim = blocker->AddComponent<engine::UITexture>();
    dim->mainTexture(engine::UIResources::WhiteTexture());
    dim->color(engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    // Anchors from 0 to 1 with zero offsets stretch the cover instead of giving it a fixed size.
    dim->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    blocker->AddComponent<engine::UIBoxCollider>();
}

}  // namespace shop_popup

namespace shop_art {

void Set(UISpriteMOD* sprite, const std::string& name) {
    if (!sprite) return;
    static const char* const kAtlases[] = {"Shop", "Cards", "MatchTab", "Collection", "Chests", "Career"};
    engine::UIAtlas* found = nullptr;
    // The first atlas in list order that holds the name wins, so a name present in both Shop and
    // Cards is drawn from Shop.
    for (const char* atlasName : kAtlases) {
        engine::UIAtlas* atlas = engine::UIResources::GetAtlas(atlasName);
        if (atlas && atlas->GetSprite(name)) {
            found = atlas;
            break;
        }
    }
    if (!found) found = engine::UIResources::GetAtlas("Shop");
    // The atlas is assigned only when it changes, and before the name, so that the name is set
    // against the atlas it was found in.
    if (sprite->atlas() != found) sprite->atlas(found);
    sprite->spriteName(name);
}

std::string Digits(int32_t n, int width) {
    char text[16];
    // With width 3, 7 gives 007 and 1234 stays whole; a minus sign counts towards the width, so -5
    // gives -05.
    std::snprintf(text, sizeof text, "%0*d", width, n);
    return text;
}

}  // namespace shop_art
