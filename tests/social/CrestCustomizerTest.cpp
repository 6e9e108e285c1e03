// The crest's per-object shader values: textures and colours from the five choices, the no-club
// background, and the clip limits of the scroll panel that holds it, followed as the list scrolls.
#include "social/CrestCustomizer.h"

#include <gtest/gtest.h>

#include "core/CorvathUtils.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "tests/support/EngineFixture.h"

namespace {

class CrestCustomizerTest : public testing_support::EngineTest {};

void ExpectColor(engine::Color a, engine::Color b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
    EXPECT_FLOAT_EQ(a.a, b.a);
}

TEST_F(CrestCustomizerTest, ValuesFollowTheChoicesAndAPlayerInNoClubGetsTheNoneBackground) {
    auto* crest = engine::GameObject::Create("Crest")->AddComponent<CrestCustomizer>();
    crest->Setup(-1, 4, 3, 3, 2, 7, 11, nullptr);
    EXPECT_EQ(crest->bloc.GetTexture("_Crest"), "ClubCrestBackNone");
    EXPECT_EQ(crest->bloc.GetTexture("_Shape"), "ClubCrestPattern02");
    EXPECT_EQ(crest->bloc.GetTexture("_Sticker"), "ClubCrestSticker11");
    EXPECT_FLOAT_EQ(crest->bloc.GetFloat("_StickerScale"), 8.9f);

    crest->Setup(12, 4, 3, 3, 2, 7, 11, nullptr);
    EXPECT_EQ(crest->bloc.GetTexture("_Crest"), "ClubCrestBack04");
    // Background colour 3: a gradient from the club table down to the bottom table.
    ExpectColor(crest->bloc.GetColor("_CrestTint"), CorvathUtils::HexToColor("#3AFF10FF"));
    ExpectColor(crest->bloc.GetColor("_CrestGrad"), CorvathUtils::HexToColor("#178200FF"));
    ExpectColor(crest->bloc.GetColor("_ShapeTint"), Structs::listColorClub[7]);

    // A crest copied from another by its ids draws the same.
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<CrestCustomizer>();
    copy->Setup(12, crest->idCrest, crest->idColorCrestTop, crest->idColorCrestBottom, crest->idPattern,
                crest->idColorPattern, crest->idSticker, nullptr);
    ExpectColor(copy->PatternColor, crest->PatternColor);
    EXPECT_EQ(copy->Sticker, crest->Sticker);
}

TEST_F(CrestCustomizerTest, TheClipFollowsTheClippingPanelAndIsOpenOutsideOne) {
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<CrestCustomizer>();
    loose->Setup(1, 0, 0, 0, 0, 0, 0, nullptr);
    const engine::Vector4 open = loose->bloc.GetVector("_Clip");
    EXPECT_FLOAT_EQ(open.x, 1.0f);
    EXPECT_FLOAT_EQ(open.y, 0.0f);
    EXPECT_FLOAT_EQ(open.z, 0.0f);
    EXPECT_FLOAT_EQ(open.w, 0.0f);

    engine::GameObject* list = engine::GameObject::Create("List");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->clipping(engine::UIPanel::Clipping::SoftClip);
    panel->baseClipRegion({0.0f, 100.0f, 400.0f, 600.0f});
    panel->clipOffset({0.0f, 50.0f});
    list->SetLocalPosition({0.0f, 200.0f, 0.0f});
    // Found among the parents when none is given.
    auto* crest = engine::GameObject::Create("Crest", engine::GameObject::Create("Row", list))
                      ->AddComponent<CrestCustomizer>();
    crest->Setup(1, 0, 0, 0, 0, 0, 0, nullptr);
    crest->height = 1920.0f;
    crest->ForceRender();
    // H 1920, centre 100, height 600, offset 50, position 200.
    EXPECT_FLOAT_EQ(crest->ClipDown, (960.0f - (50.0f + 300.0f - 100.0f + 200.0f)) / 1920.0f);
    EXPECT_FLOAT_EQ(crest->ClipUp, (50.0f + 100.0f + 300.0f + 200.0f + 960.0f) / 1920.0f);
    EXPECT_FLOAT_EQ(crest->bloc.GetVector("_Clip").x, 1.0f - crest->ClipDown);
    EXPECT_FLOAT_EQ(crest->bloc.GetVector("_Clip").y, 1.0f - crest->ClipUp);

    // Scrolling the list moves the clip on the next frame.
    const float before = crest->ClipUp;
    panel->clipOffset({0.0f, 250.0f});
    Frame();
    EXPECT_FLOAT_EQ(crest->ClipUp, before + 200.0f / 1920.0f);
}

}  // namespace
