// Frame stepping of the sprite-sheet animation on real time, its loop rules, and the label tint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/SpriteAnimationMod.h"
#include "ui/TintLabelText.h"
#include "ui/UILabelMOD.h"

namespace widget_test {
namespace {

class SpriteAnimationModTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Out of name order, with a sprite of another prefix among them; frame k is 10 + 2k pixels.
        const Record records[] = {
            {"run_2", 0, 0, 14, 14, {}, {}},  {"run_0", 20, 0, 10, 10, {}, {}}, {"idle", 40, 0, 8, 8, {}, {}},
            {"run_1", 60, 0, 12, 12, {}, {}}, {"run_3", 80, 0, 16, 16, {}, {}},
        };
        frames = MakeAtlas("Anim", records, std::size(records));
    }
    void TearDown() override {
        WidgetTest::TearDown();
        frames.reset();
    }

    // A fresh icon (no time left over from another run), started, showing "idle".
    void MakeIcon() {
        if (anim) engine::GameObject::Destroy(anim->gameObject());
        auto* go = engine::GameObject::Create("icon", rootGo);
        sprite = go->AddComponent<UISpriteMOD>();
        sprite->atlas(frames.get());
        sprite->spriteName("idle");
        anim = go->AddComponent<SpriteAnimationMod>();
        anim->Prefix = "run_";
        Frame(0.0);
    }

    std::unique_ptr<engine::UIAtlas> frames;
    UISpriteMOD* sprite = nullptr;
    SpriteAnimationMod* anim = nullptr;
};

TEST_F(SpriteAnimationModTest, StepsByRealTimeWithALongFrameCountedAsOneSecond) {
    struct Case {
        int fps;
        double dt;
        int frameIndex;
    };
    const Case cases[] = {
        {30, 0.11, 3},  // 0.11 s is three whole frames of 1/30 s
        {4, 5.0, 3},    // counted as 1 s: 1.0 > 0.75 > 0.5 > 0.25, and 0.25 is not more than a frame
        {4, 0.25, 0},   // exactly one frame's time is not more than it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fps " + std::to_string(c.fps) + ", dt " + std::to_string(c.dt));
        MakeIcon();
        anim->FPS = c.fps;
        anim->Loop = false;
        anim->ResetToBeginning();
        anim->Play();
        engine::Time::SetTimeScale(0.0f);  // real time: the game's time scale does not slow it
        Frame(c.dt);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(anim->frameIndex, c.frameIndex);
        EXPECT_EQ(sprite->spriteName(), "run_" + std::to_string(c.frameIndex));
    }
}

TEST_F(SpriteAnimationModTest, LoopsAndEndsOfARun) {
    struct Step {
        int frameIndex;
        const char* shown;
        int width;
        bool playing;
    };
    struct Case {
        const char* what;
        bool forward;
        bool loop;
        int start;
        std::vector<Step> steps;
    };
    // FPS 4 and frames of 9/32 s: one step per frame. Snap sizes the sprite to the frame shown.
    const Case cases[] = {
        {"forwards loop wraps to the first frame",
         true,
         true,
         0,
         {{1, "run_1", 12, true},
          {2, "run_2", 14, true},
          {3, "run_3", 16, true},
          {0, "run_0", 10, true},
          {1, "run_1", 12, true}}},
        {"backwards loop keeps showing frame 0",
         false,
         true,
         2,
         {{1, "run_1", 12, true}, {0, "run_0", 10, true}, {0, "run_0", 10, true}}},
        {"forwards run stops on the last frame shown",
         true,
         false,
         2,
         {{3, "run_3", 16, true}, {4, "run_3", 16, false}, {4, "run_3", 16, false}}},
        {"backwards run stops at frame 0",
         false,
         false,
         1,
         {{0, "run_0", 10, true}, {0, "run_0", 10, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeIcon();
        anim->FPS = 4;
        anim->Loop = c.loop;
        anim->frameIndex = c.start;
        if (c.forward)
            anim->Play();
        else
            anim->PlayReversed();
        for (const Step& s : c.steps) {
            Frame(9.0 / 32.0);
            EXPECT_EQ(anim->frameIndex, s.frameIndex);
            EXPECT_EQ(sprite->spriteName(), s.shown);
            EXPECT_EQ(sprite->width(), s.width);
            EXPECT_EQ(anim->isPlaying(), s.playing);
        }
    }
}

TEST_F(SpriteAnimationModTest, AfterARunThePlayInTheOtherDirectionStartsAtItsEnd) {
    MakeIcon();
    anim->FPS = 4;
    anim->Loop = false;
    anim->frameIndex = 3;
    anim->Play();
    Frame(9.0 / 32.0);
    ASSERT_FALSE(anim->isPlaying());
    anim->PlayReversed();
    Frame(9.0 / 32.0);
    EXPECT_EQ(sprite->spriteName(), "run_3") << "backwards after a forwards run starts from the last frame";

    // A first frame shorter than one animation frame does not end the backwards run.
    anim->Play();
    Frame(9.0 / 32.0);
    ASSERT_FALSE(anim->isPlaying());
    anim->PlayReversed();
    Frame(1.0 / 32.0);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteName(), "run_3");
    Frame(16.0 / 32.0);
    EXPECT_EQ(sprite->spriteName(), "run_2");

    anim->frameIndex = 0;
    Frame(9.0 / 32.0);
    ASSERT_FALSE(anim->isPlaying());
    anim->Play();
    Frame(9.0 / 32.0);
    EXPECT_EQ(sprite->spriteName(), "run_1") << "forwards after a backwards run starts from the second";
}

TEST_F(SpriteAnimationModTest, OneFrameDoesNotAnimateAndAFinishedRunCanDestroyItsObject) {
    MakeIcon();
    anim->namePrefix("idle");
    EXPECT_EQ(anim->frames(), 1);
    sprite->spriteName("run_2");
    anim->Play();
    Frames(10);
    EXPECT_EQ(anim->frameIndex, 0);
    EXPECT_EQ(sprite->spriteName(), "run_2") << "a single frame is never shown";

    anim->namePrefix("run_");
    EXPECT_EQ(anim->frames(), 4);
    anim->FPS = 4;
    anim->Loop = false;
    anim->DestroyAtFinish = true;
    anim->frameIndex = 3;
    engine::Ref<engine::GameObject> icon(anim->gameObject());
    Frame(9.0 / 32.0);
    EXPECT_FALSE(icon);
}

class TintLabelTextTest : public WidgetTest {};

TEST_F(TintLabelTextTest, MarkupRunsFromCyanToWhite) {
    struct Case {
        const char* text;
        const char* tinted;
    };
    const Case cases[] = {
        {"abc", "[55ffff]a[-][aaffff]b[-][ffffff]c[-]"},
        {"a b", "[55ffff]a[-] [ffffff]b[-]"},                            // the space counts in the length
        {"\xC3\xB1\xC3\xA1", "[7fffff]\xC3\xB1[-][ffffff]\xC3\xA1[-]"},  // two letters of two bytes
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TintLabelText::Tint(c.text), c.tinted) << c.text;
}

TEST_F(TintLabelTextTest, TintsOnceWhenEnabledAndAgainAfterALanguageChange) {
    auto* go = engine::GameObject::Create("title", rootGo);
    auto* label = go->AddComponent<UILabelMOD>();
    label->text("abc");
    go->SetActive(false);
    auto* tint = go->AddComponent<TintLabelText>();
    tint->label = label;
    go->SetActive(true);
    EXPECT_EQ(label->text(), "abc") << "tinted at the end of the frame";
    Frame();
    EXPECT_EQ(label->text(), "[55ffff]a[-][aaffff]b[-][ffffff]c[-]");

    go->SetActive(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(label->text(), "[55ffff]a[-][aaffff]b[-][ffffff]c[-]") << "re-enabling does not tint again";

    // The new language's text is set during the frame, before the tint runs at its end.
    EventsManager::CastChangeLanguage();
    label->text("xy");
    Frame();
    EXPECT_EQ(label->text(), "[7fffff]x[-][ffffff]y[-]");

    go->SetActive(false);
    EventsManager::CastChangeLanguage();
    Frame();
    EXPECT_EQ(label->text(), "[7fffff]x[-][ffffff]y[-]") << "a disabled tint does not listen";
}

}  // namespace
}  // namespace widget_test
