// A fresh engine with the UI system, a root (1280 x 720 virtual pixels) with a panel, the hub's update
// relay, and a hand-made atlas whose sprite records sit at known places of a 256 x 128 page, so that
// texture coordinates are plain numbers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "ui/UISpriteMOD.h"

namespace widget_test {

struct Record {
    const char* name;
    int x, y, w, h;
    int border[4];   // left, bottom, right, top
    int padding[4];  // left, bottom, right, top
};

// Records of the hand-made atlas.
inline const Record kRecords[] = {
    {"Plain", 0, 0, 64, 32, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"Frame", 64, 0, 64, 64, {8, 20, 12, 16}, {0, 0, 0, 0}},
    {"Tile", 128, 0, 20, 20, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"PadFrame", 160, 0, 20, 20, {5, 3, 4, 3}, {1, 0, 1, 1}},
    {"Padded", 0, 64, 25, 18, {0, 0, 0, 0}, {3, 1, 3, 1}},
    {"Wide", 128, 64, 100, 40, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

inline std::unique_ptr<engine::UIAtlas> MakeAtlas(const std::string& name, const Record* records, size_t n) {
    auto atlas = std::make_unique<engine::UIAtlas>(name);
    atlas->SetTexture(std::make_unique<engine::Texture2D>(name, 256, 128));
    for (size_t i = 0; i < n; ++i) {
        const Record& r = records[i];
        engine::UISpriteData d;
        d.name = r.name;
        d.x = r.x, d.y = r.y, d.width = r.w, d.height = r.h;
        d.borderLeft = r.border[0], d.borderBottom = r.border[1];
        d.borderRight = r.border[2], d.borderTop = r.border[3];
        d.paddingLeft = r.padding[0], d.paddingBottom = r.padding[1];
        d.paddingRight = r.padding[2], d.paddingTop = r.padding[3];
        atlas->spriteList().push_back(d);
    }
    return atlas;
}

class WidgetTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = engine->AddSystem<engine::UISystem>();
        atlas = MakeAtlas("Widgets", kRecords, std::size(kRecords));
        rootGo = engine::GameObject::Create("UI Root");
        root = rootGo->AddComponent<engine::UIRoot>();
        panel = rootGo->AddComponent<engine::UIPanel>();
        engine::GameObject::Create("Updates")->AddComponent<UpdateManager>();
    }

    // A sprite of the fixture's atlas (or of from), named after its sprite.
    UISpriteMOD* AddSprite(const std::string& sprite, int w, int h,
                           UIBasicSpriteMOD::Type type = UIBasicSpriteMOD::Type::Simple,
                           engine::GameObject* parent = nullptr, engine::UIAtlas* from = nullptr) {
        auto* go = engine::GameObject::Create(sprite, parent ? parent : rootGo);
        auto* s = go->AddComponent<UISpriteMOD>();
        s->atlas(from ? from : atlas.get());
        s->spriteName(sprite);
        s->type(type);
        s->SetDimensions(w, h);
        return s;
    }

    engine::UISystem* ui = nullptr;
    std::unique_ptr<engine::UIAtlas> atlas;
    engine::GameObject* rootGo = nullptr;
    engine::UIRoot* root = nullptr;
    engine::UIPanel* panel = nullptr;
};

}  // namespace widget_test
