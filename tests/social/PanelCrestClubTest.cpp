// The crest editor: the preview follows the five choices (the background in one flat colour), taps
// choose at once and silently, centring chooses only from 2 s after opening and only a new element, and
// the create form gets the ids only when they are applied. And the crests as they are drawn, in and out
// of a clipped list, against a committed image.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='PanelCrestClubTest.Golden*'
// then look at tests/social/golden/crests.png before committing it.
#include "social/PanelCrestClub.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "social/ClubCrestElement.h"
#include "social/CrestCustomizer.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/RewardsFixture.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = Structs::ClubCrestElement;

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/social/golden/crests.png";

void ExpectColor(engine::Color a, engine::Color b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
    EXPECT_FLOAT_EQ(a.a, b.a);
}

class PanelCrestClubTest : public rewards_test::RewardsTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 640;
        return c;
    }
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
    }
    PanelCrestClub* Editor() { return PanelCrestClub::Instance(uiRoot); }
    std::vector<std::string> Sounds() const {
        return engine::AudioSystem::Current()->recorder()->PostedNames();
    }
    int TapEdits() const {
        int n = 0;
        for (const std::string& name : Sounds()) n += name == "UI_Tap_Edit";
        return n;
    }
};

TEST_F(PanelCrestClubTest, ThePreviewFollowsTheChoicesAndTheBackgroundIsFlat) {
    PanelCrestClub* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->Setup(1, 3, 2, 4, 5);
    Frame();
    EXPECT_TRUE(editor->isShowing);
    CrestCustomizer* crest = editor->crestCustom.get();
    ASSERT_NE(crest, nullptr);
    EXPECT_EQ(crest->bloc.GetTexture("_Crest"), "ClubCrestBack01");
    // Background colour 3, flat in the editor: both ends of the gradient are "#3AFF10FF".
    ExpectColor(crest->bloc.GetColor("_CrestTint"), CorvathUtils::HexToColor("#3AFF10FF"));
    ExpectColor(crest->bloc.GetColor("_CrestGrad"), CorvathUtils::HexToColor("#3AFF10FF"));
    EXPECT_EQ(crest->bloc.GetTexture("_Shape"), "ClubCrestPattern02");
    ExpectColor(crest->bloc.GetColor("_ShapeTint"), Structs::listColorClub[4]);
    EXPECT_EQ(crest->bloc.GetTexture("_Sticker"), "ClubCrestSticker05");

    // Each element shows its choice: a picture by name, a colour as a tinted swatch; id = place.
    ASSERT_EQ(editor->listBackgroundColors.size(), Structs::listColorClub.size());
    EXPECT_EQ(editor->listBackgrounds[2]->sprElement->spriteName(), "ClubCrestBack02");
    EXPECT_EQ(editor->listPatterns[3]->sprElement->spriteName(), "ClubCrestPattern03");
    EXPECT_EQ(editor->listForegrounds[7]->sprElement->spriteName(), "ClubCrestSticker07");
    ExpectColor(editor->listPatternColors[9]->sprElement->color(), Structs::listColorClub[9]);
    for (const auto* list : {&editor->listBackgrounds, &editor->listPatterns, &editor->listForegrounds}) {
        for (size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i]->id, static_cast<int32_t>(i));
    }
    // Every list comes to rest on the current choice.
    Frames(4);
    EXPECT_EQ(editor->centerPattern->centeredObject(), editor->listPatterns[2]->gameObject());
    EXPECT_EQ(editor->centerForeground->centeredObject(), editor->listForegrounds[5]->gameObject());
}

TEST_F(PanelCrestClubTest, TapsChooseAtOnceAndCentringOnlyLaterAndOnlySomethingNew) {
    PanelCrestClub* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->Setup(0, 0, 0, 0, 0);
    Frame();
    engine::AudioSystem::Current()->recorder()->Clear();
    // Before 2 s a centring changes nothing, but a tap on the last element chooses it, silently.
    editor->centerPattern->onCenter.Raise(editor->listPatterns[3]->gameObject());
    EXPECT_EQ(editor->idPattern, 0);
    editor->listForegrounds.back()->OnClick();
    EXPECT_EQ(editor->idForeground, PanelCrestClub::kForegrounds - 1);
    EXPECT_EQ(editor->crestCustom->Sticker, "ClubCrestSticker07");
    EXPECT_EQ(TapEdits(), 0);

    Frames(64);
    ASSERT_TRUE(editor->canCenterSelect);
    struct Case {
        engine::Ref<UICenterOnChildMOD> PanelCrestClub::*centre;
        std::vector<engine::Ref<ClubCrestElement>> PanelCrestClub::*list;
        int32_t PanelCrestClub::*id;
        int32_t to;
    };
    const Case cases[] = {
        {&PanelCrestClub::centerBackground, &PanelCrestClub::listBackgrounds, &PanelCrestClub::idBackground,
         4},
        {&PanelCrestClub::centerBackgroundColor, &PanelCrestClub::listBackgroundColors,
         &PanelCrestClub::idBackgroundColor, 10},
        {&PanelCrestClub::centerPattern, &PanelCrestClub::listPatterns, &PanelCrestClub::idPattern, 3},
        {&PanelCrestClub::centerPatternColor, &PanelCrestClub::listPatternColors,
         &PanelCrestClub::idPatternColor, 6},
        {&PanelCrestClub::centerForeground, &PanelCrestClub::listForegrounds, &PanelCrestClub::idForeground,
         1},
    };
    int sounds = 0;
    for (const Case& c : cases) {
        engine::GameObject* target = (editor->*c.list)[static_cast<size_t>(c.to)]->gameObject();
        (editor->*c.centre)->onCenter.Raise(target);
        EXPECT_EQ(editor->*c.id, c.to);
        EXPECT_EQ(TapEdits(), ++sounds);
        // The same element again: no sound, no change.
        (editor->*c.centre)->onCenter.Raise(target);
        EXPECT_EQ(TapEdits(), sounds);
    }
    ExpectColor(editor->crestCustom->CrestTop, Structs::listColorClub[10]);
    ExpectColor(editor->crestCustom->CrestBottom, Structs::listColorClub[10]);
}

TEST_F(PanelCrestClubTest, TheFormGetsTheIdsOnlyWhenApplied) {
    PanelCrestClub* editor = Editor();
    ASSERT_NE(editor, nullptr);
    std::array<int32_t, 5> applied{-1, -1, -1, -1, -1};
    int formShown = 0;
    editor->updateCrestCustom = [&](int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
        applied = {a, b, c, d, e};
    };
    editor->showFormCrest = [&] { ++formShown; };
    editor->Setup(1, 2, 3, 4, 5);
    Frame();
    editor->ChangePattern(0);
    editor->OnClose();
    EXPECT_EQ(applied[0], -1) << "closing without applying keeps the form's ids";
    EXPECT_EQ(formShown, 1);
    Frames(31);
    EXPECT_FALSE(editor->isShowing);

    editor->Setup(1, 2, 3, 4, 5);
    Frame();
    editor->ChangeBackgroundColor(9);
    editor->ApplyChanges();
    EXPECT_EQ(applied, (std::array<int32_t, 5>{1, 9, 3, 4, 5}));
    EXPECT_EQ(formShown, 2);
    // Closed, the editor no longer listens to its lists.
    Frames(76);
    ASSERT_TRUE(editor->canCenterSelect);
    editor->centerPattern->onCenter.Raise(editor->listPatterns[1]->gameObject());
    EXPECT_EQ(editor->idPattern, 3);
}

TEST_F(PanelCrestClubTest, GoldenCrestsInAndOutOfAClippedList) {
    engine::UIAtlas* art = engine::UIResources::GetAtlas(PanelCrestClub::kAtlas);
    auto crestAt = [&](engine::GameObject* parent, const char* name, engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->SetLocalPosition(at);
        auto* c = o->AddComponent<CrestCustomizer>();
        auto* back = o->AddComponent<UISpriteMOD>();
        back->atlas(art);
        back->spriteName("ClubCrestBack00");
        back->type(UIBasicSpriteMOD::Type::Simple);
        back->SetDimensions(120, 138);
        back->depth(3);
        c->back = back;
        return c;
    };
    // A list 600 x 200 clipping softly, scrolled so its last crest is cut by the edge.
    engine::GameObject* list = engine::GameObject::Create("List", uiRoot);
    list->SetLocalPosition({0.0f, 320.0f, 0.0f});
    auto* clip = list->AddComponent<engine::UIPanel>();
    clip->depth(2);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    clip->baseClipRegion({0.0f, 0.0f, 600.0f, 200.0f});
    CrestCustomizer* noClub = crestAt(list, "NoClub", {-200.0f, 0.0f, 0.0f});
    noClub->Setup(-1, 2, 5, 5, 1, 0, 3, nullptr);
    CrestCustomizer* green = crestAt(list, "Green", {0.0f, 0.0f, 0.0f});
    green->Setup(7, 1, 3, 3, 2, 9, 0, nullptr);
    CrestCustomizer* cut = crestAt(list, "Cut", {290.0f, 60.0f, 0.0f});
    cut->Setup(8, 0, 6, 6, 0, 1, 0, nullptr);
    // The same green crest outside any clipping panel, and beside it the editor's preview of that
    // colour, copied from the editor and drawn flat.
    CrestCustomizer* loose = crestAt(uiRoot, "Loose", {-170.0f, 0.0f, 0.0f});
    loose->Setup(7, 1, 3, 3, 2, 9, 0, nullptr);
    PanelCrestClub* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->Setup(1, 3, 3, 0, 0);
    Frame();
    CrestCustomizer* flat = crestAt(uiRoot, "Flat", {170.0f, 0.0f, 0.0f});
    flat->Setup(7, 1, 3, 3, 2, 9, 0, nullptr);
    flat->CrestTop = editor->crestCustom->CrestTop;
    flat->CrestBottom = editor->crestCustom->CrestBottom;
    flat->ForceRender();
    editor->OnClose();
    Frames(31);
    ASSERT_FALSE(editor->gameObject()->activeSelf());

    EXPECT_EQ(noClub->bloc.GetTexture("_Crest"), "ClubCrestBackNone");
    EXPECT_EQ(noClub->bloc.GetTexture("_Shape"), "ClubCrestPattern01");
    const engine::Vector4 open = loose->bloc.GetVector("_Clip");
    EXPECT_EQ(open, engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NE(green->bloc.GetVector("_Clip"), open) << "a crest in the list is clipped to it";
    ExpectColor(loose->bloc.GetColor("_CrestTint"), CorvathUtils::HexToColor("#3AFF10FF"));
    ExpectColor(loose->bloc.GetColor("_CrestGrad"), CorvathUtils::HexToColor("#178200FF"));
    ExpectColor(flat->bloc.GetColor("_CrestTint"), CorvathUtils::HexToColor("#3AFF10FF"));
    ExpectColor(flat->bloc.GetColor("_CrestGrad"), CorvathUtils::HexToColor("#3AFF10FF"));
    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}

}  // namespace
