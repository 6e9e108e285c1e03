// A fresh engine with the UI system, a root (1280 x 720 virtual pixels, one per screen pixel) with a
// panel, and a small test atlas drawn from a recipe.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UIAtlasRecipe.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

// The tests compute their expected numbers from these sizes, borders and paddings, so a change
// here means changing them too. Borders are listed as left, bottom, right, top.
inline const char* kTestAtlas = R"({
  "atlas": "Test",
  "sprites": [
    {"name": "Box", "size": [40, 20], "shape": "rect", "color": "#ff0000"},
    {"name": "Frame", "size": [30, 30], "border": [10, 8, 6, 4], "shape": "roundrect", "radius": 6,
     "color": "#3060c0", "outline": "#ffffff", "outlineWidth": 2},
    {"name": "Tile", "size": [10, 10], "shape": "rect", "color": "#00ff00"},
    {"name": "Padded", "size": [29, 18], "padding": [1, 1, 1, 1], "shape": "circle", "color": "#ffff00"},
    {"name": "Particle", "size": [16, 16], "shape": "circle", "color": "#ffffff"}
  ]
})";

class UITest : public testing_support::EngineTest {
  protected:
    // The base class goes first because the engine is used right after it. If the recipe cannot be
    // parsed, the assertion prints the parser's message and leaves before the root is made.
    void SetUp() override {
        EngineTest::SetUp();
        ui = engine->AddSystem<engine::UISystem>();
        std::string error;
        atlas = engine::UIResources::AddAtlas(engine::UIAtlasRecipe::Parse(kTestAtlas, "Test", error));
        ASSERT_TRUE(atlas) << error;
        rootGo = engine::GameObject::Create("UI Root");
        root = rootGo->AddComponent<engine::UIRoot>();
        panel = rootGo->AddComponent<engine::UIPanel>();
    }

    // A null parent means the root. The atlas is set before the name: a nameless sprite takes the
    // atlas's first entry, which the wanted name then replaces.
    engine::UISprite* AddSprite(const std::string& name, engine::GameObject* parent,
                                const std::string& sprite, int w, int h, int depth = 0) {
        auto* go = engine::GameObject::Create(name, parent ? parent : rootGo);
        auto* s = go->AddComponent<engine::UISprite>();
        s->atlas(atlas);
        s->spriteName(sprite);
        s->SetDimensions(w, h);
        s->depth(depth);
        return s;
    }

    // Screen position (origin bottom-left) of a point of the root's space.
    static engine::Vector2 Screen(float x, float y) { return {640.0f + x, 360.0f + y}; }

    // Plain pointers filled in by SetUp(); the fixture itself deletes none of them.
    engine::UISystem* ui = nullptr;
    engine::UIAtlas* atlas = nullptr;
    engine::GameObject* rootGo = nullptr;
    engine::UIRoot* root = nullptr;
    engine::UIPanel* panel = nullptr;
};

}  // namespace ui_test
