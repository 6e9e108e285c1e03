// The pitch dressing: kit textures by clamped ids and the shader globals they set, the characters' tint,
// the pedestal's size and turn, the bar glow's timeline, the scrolling background, the rotation keeper and
// the menu/match effect switch.
#include <gtest/gtest.h>

#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "match/NetworkDirector.h"
#include "menu/MenuDirector.h"
#include "pitch/FXBarFull.h"
#include "pitch/FixLocalRotation.h"
#include "pitch/MenuFXControl.h"
#include "pitch/PedestalStandard.h"
#include "pitch/TeamColorsSetter.h"
#include "pitch/TilingBackground.h"
#include "tests/support/EngineFixture.h"

namespace pitch_test {
namespace {

// Exercises decorative components on a bare engine, without a full pitch around them. The fixture
// adds the UI and tween systems and an UpdateManager before a test body runs; the tests then
// create their own objects, fill the fields by hand and compare the results. Kit, pedestal and
// Play/Stop results are checked straight after the call, while the rest needs Frame() or Frames()
// to run first. Shader globals, the profile hook and the registered menu live outside the tested
// objects, so the order of steps within a test matters.
class PitchDressingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine::GameObject::Create("Updates")->AddComponent<UpdateManager>();
    }
};

TEST_F(PitchDressingTest, KitIdsAreClampedToTheListsAndSetTheGlobals) {
    auto* kits = engine::GameObject::Create("Kits")->AddComponent<TeamColorsSetter>();
    kits->listPatterns = TeamColorsSetter::MakeKitPatternMasks(4);
    kits->listColors.resize(10);
    struct Case {
        int32_t pattern, color;
        const char* mask;
        const char* colors;
    };
    // With 4 masks and 10 colour sets, 7 and 99 land on the last indexes 3 and 9, the negative ids
    // land on 0, and the pair 1, 4 passes through unchanged.
    const Case cases[] = {{7, 99, "KitPattern03", "KitColors09"},
                          {-2, -1, "KitPattern00", "KitColors00"},
                          {1, 4, "KitPattern01", "KitColors04"}};
    for (const Case& c : cases) {
        kits->SetPlayer(c.pattern, c.color);
        EXPECT_EQ(kits->teamPlayerMask->name(), c.mask);
        EXPECT_EQ(kits->teamPlayerColors->name(), c.colors);
        // Compares pointers, not names: the global has to be the very texture the setter stores.
        EXPECT_EQ(engine::Shader::GetGlobalTexture("_TeamPlayerMask"), kits->teamPlayerMask);
        EXPECT_EQ(engine::Shader::GetGlobalTexture("_TeamPlayerColors"), kits->teamPlayerColors);
    }
    // The tutorial coach's kit: pattern 0 and colour 1; the shipped colour 1 is #cb1616.
    kits->SetRival(0, 1);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_TeamRivalMask")->name(), "KitPattern00");
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_TeamRivalColors")->GetPixel(0, 0),
              engine::Color::FromBytes(0xcb, 0x16, 0x16));

    // Globals overwritten elsewhere come back from the stored textures.
    engine::Shader::SetGlobalTexture("_TeamPlayerMask", nullptr);
    kits->SetNewColors();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_TeamPlayerMask"), kits->teamPlayerMask);

    // The profile's kit reaches the one registered setter; a second one removes itself.
    engine::Ref<TeamColorsSetter> second =
        engine::GameObject::Create("Kits2")->AddComponent<TeamColorsSetter>();
    // The removal shows after a frame, which is why the second setter is held in a Ref: it tests
    // false once its component is gone, where a raw pointer would dangle.
    Frame();
    EXPECT_FALSE(second) << "the second setter removed itself";
    EXPECT_EQ(TeamColorsSetter::Instance(), kits);
    // An ASSERT, because the next line calls the hook and must not run when nothing is registered.
    ASSERT_TRUE(PlayerManager::hooks.setTeamPlayer);
    PlayerManager::hooks.setTeamPlayer(2, 5);
    EXPECT_EQ(kits->teamPlayerMask->name(), "KitPattern02");
}

TEST_F(PitchDressingTest, ACharacterTakesItsTeamsKitColourOnceTheKitIsSet) {
    auto* sprite = engine::GameObject::Create("Character")->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(0.1f, 0.2f, 0.3f, 0.5f);
    // Names the shader global to tint from. While that global holds no kit texture, GetQuad falls
    // back to the sprite's own colour, as the first check shows.
    sprite->tintTexture = TeamColorsSetter::kPlayerColors;
    engine::SpriteRenderer::Quad quad;
    ASSERT_TRUE(sprite->GetQuad(quad));
    EXPECT_EQ(quad.color, engine::Color(0.1f, 0.2f, 0.3f, 0.5f)) << "no kit yet: the sprite's own colour";
    auto* kits = engine::GameObject::Create("Kits")->AddComponent<TeamColorsSetter>();
    // No list is filled in this test, so colour id 11 is looked up in what the setter brings
    // itself.
    kits->SetPlayer(0, 11);  // #171717
    ASSERT_TRUE(sprite->GetQuad(quad));
    engine::Color kit = engine::Color::FromBytes(0x17, 0x17, 0x17);
    // The expected colour mixes two sources: red, green and blue from the kit, and the 0.5 alpha
    // from the sprite, so a half transparent character stays so after tinting.
    kit.a = 0.5f;
    EXPECT_EQ(quad.color, kit) << "the kit's colour with the sprite's own alpha";
}

TEST_F(PitchDressingTest, APedestalIsAsWideAsItsCapAndTurnsForPlayerTwo) {
    struct Case {
        Structs::CapSize size;
        bool isP1;
        bool onlyRotate;
        int32_t seat;
        float scale;
        const char* sprite;
        float rotation;
    };
    // Sprite and turn depend on different inputs: isP1 picks the texture, the local seat picks the
    // rotation. The third case separates them, with PedestalP1 turned by 180 for seat 2. With
    // onlyRotate, the last case keeps scale 1 and its sprite although its size is Big.
    const Case cases[] = {
        {Structs::CapSize::Big, true, false, 1, 4.0f, "PedestalP1", 0.0f},
        {Structs::CapSize::Medium, false, false, 1, 3.0f, "PedestalP2", 0.0f},
        {Structs::CapSize::Small, true, false, 2, 2.2f, "PedestalP1", 180.0f},
        {Structs::CapSize::Big, true, true, 2, 1.0f, "Unset", 180.0f},
    };
    auto* network = engine::GameObject::Create("Network")->AddComponent<NetworkDirector>();
    for (const Case& c : cases) {
        // The seat must be in place before Setup, which applies the rotation at once; no frame
        // runs between the call and the checks.
        network->myPlayerID = c.seat;
        // A new object per case: the onlyRotate case expects the untouched scale 1, and a reused
        // pedestal would still carry 2.2 from the case before it.
        engine::GameObject* go = engine::GameObject::Create("Pedestal");
        auto* pedestal = go->AddComponent<PedestalStandard>();
        auto* icon = go->AddComponent<engine::SpriteRenderer>();
        // A marker that matches neither texture, so the last case can tell that Setup left the
        // sprite alone.
        icon->spriteName = "Unset";
        pedestal->baseIcon = icon;
        pedestal->textureP1 = "PedestalP1";
        pedestal->textureP2 = "PedestalP2";
        pedestal->onlyRotate = c.onlyRotate;
        pedestal->Setup(c.size, c.isP1);
        EXPECT_FLOAT_EQ(go->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(go->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(go->localScale().z, c.scale);
        EXPECT_EQ(icon->spriteName, c.sprite);
        EXPECT_FLOAT_EQ(go->localRotation(), c.rotation);
    }
}

TEST_F(PitchDressingTest, TheGlowRunsItsBarGrowsShrinksAndStartsAgainUntilStopped) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::UIPanel>();
    engine::GameObject* go = engine::GameObject::Create("Glow", root);
    // The glow moves along x; the odd height of 7 reveals a move that resets y.
    go->SetLocalPosition({0.0f, 7.0f, 0.0f});
    auto* sprite = go->AddComponent<engine::UISprite>();
    auto* glow = go->AddComponent<FXBarFull>();
    glow->sprite = sprite;
    glow->colorTint = engine::Color(1.0f, 0.8f, 0.2f, 0.75f);
    glow->size = {100, 10};
    glow->posInit = -50.0f;
    glow->posEnd = 50.0f;
    glow->timeMove = 2.0f;
    glow->timeScale = 0.5f;
    // Linear easing keeps the expected widths simple: halfway through a 0.5 s scale the width is
    // half of 100.
    glow->easeScaleIn = engine::Ease::Linear;
    glow->easeScaleOut = engine::Ease::Linear;
    glow->Play();
    EXPECT_TRUE(glow->isPlaying);
    EXPECT_EQ(sprite->color(), engine::Color(1.0f, 0.8f, 0.2f, 0.75f));
    // 0.25 s frames: the width grows for 0.5 s, stays, and shrinks from 1.5 s; at 2 s it starts again.
    struct Step {
        double at;
        float x;
        int width;
    };
    // x runs from -50 to 50 in 2 s, so it is -50 + 50 * t: -37.5 at 0.25 s and 37.5 at 1.75 s. The
    // shrink starts at timeMove - timeScale = 1.5 s, giving width 50 at 1.75 s. The last row, 2.25
    // s, is 0.25 s into the second run and equals the first row.
    const Step steps[] = {{0.25, -37.5f, 50}, {0.5, -25.0f, 100}, {1.0, 0.0f, 100},
                          {1.5, 25.0f, 100},  {1.75, 37.5f, 50},  {2.25, -37.5f, 50}};
    double now = 0.0;
    for (const Step& s : steps) {
        // Advances by the difference to the previous row, such as 2 frames from 1.75 to 2.25.
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
        // number does not lose one.
        Frames(static_cast<int>((s.at - now) / 0.25 + 0.5), 0.25);
        now = s.at;
        EXPECT_NEAR(go->localPosition().x, s.x, 1e-3) << s.at;
        EXPECT_FLOAT_EQ(go->localPosition().y, 7.0f);
        // The width is a whole number, hence the tolerance of 2 around the eased value.
        EXPECT_NEAR(sprite->width(), s.width, 2) << s.at;
        EXPECT_TRUE(glow->isPlaying) << s.at;
    }
    glow->Stop();
    EXPECT_FALSE(glow->isPlaying);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    const float x = go->localPosition().x;
    // One second, in which a glow still running would travel 50 units.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(go->localPosition().x, x) << "a stopped glow stays where it was";
}

TEST_F(PitchDressingTest, SmallVisualHelpers) {
    // The tiling offset wraps to 1 minus itself.
    auto* texture = engine::GameObject::Create("Tiles")->AddComponent<engine::UITexture>();
    texture->uvRect({0.95f, 0.2f, 1.0f, 1.0f});
    auto* tiling = texture->gameObject()->AddComponent<TilingBackground>();
    tiling->imageTexture = texture;
    tiling->speedX = 0.1f;
    tiling->speedY = 0.3f;
    Frame();
    // One frame adds the full speed: x goes from 0.95 to 1.05, passes 1 and becomes 1 - 1.05 =
    // -0.05, while y goes from 0.2 to 0.5 and does not wrap.
    EXPECT_NEAR(texture->uvRect().x, -0.05f, 1e-5);
    EXPECT_NEAR(texture->uvRect().y, 0.5f, 1e-5);

    // The keeper cancels its parent's turn.
    engine::GameObject* spinner = engine::GameObject::Create("Spinner");
    engine::GameObject* kept = engine::GameObject::Create("Kept", spinner);
    kept->AddComponent<FixLocalRotation>();
    spinner->SetLocalRotation(30.0f);
    // The correction is applied during the frame: the child gets local -30 against the parent's
    // 30, so its world rotation is 0.
    Frame();
    EXPECT_FLOAT_EQ(kept->localRotation(), -30.0f);
    EXPECT_NEAR(kept->rotation(), 0.0f, 1e-4);

    // The match effects without a menu, the menu ones in the menu.
    for (bool inMenu : {false, true}) {
        // A menu that did not wake through a game manager: registered by hand.
        if (inMenu) MenuDirector::Instance(engine::GameObject::Create("Menu")->AddComponent<MenuDirector>());
        // The pass without a menu has to come first, since the MenuDirector registered in the
        // second pass would otherwise still be found.
        engine::GameObject* fx = engine::GameObject::Create("FX");
        auto* control = fx->AddComponent<MenuFXControl>();
        control->menuVFX = engine::GameObject::Create("MenuVFX", fx);
        control->inGameVFX = engine::GameObject::Create("InGameVFX", fx);
        Frame();
        EXPECT_EQ(control->menuVFX->activeSelf(), inMenu);
        EXPECT_EQ(control->inGameVFX->activeSelf(), !inMenu);
    }
}

}  // namespace
}  // namespace pitch_test
