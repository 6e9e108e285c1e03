// Quads of the game's sprite kinds, its gradient, and what the atlas sprite supplies (padding, minimum
// size, dimensions, missing sprites). Atlas page 256 x 128; see WidgetFixture.h for the records.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/WidgetFixture.h"

namespace widget_test {
namespace {

using engine::Color;
using engine::Vector3;
using Type = UIBasicSpriteMOD::Type;
using Flip = engine::UIBasicSprite::Flip;

// One axis-aligned quad: positions (x0, y0)-(x1, y1) and texture coordinates (u0, v0)-(u1, v1) of its
// bottom-left and top-right corners.
struct Quad {
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

void ExpectQuads(const engine::UIGeometry& g, const std::vector<Quad>& expected) {
    ASSERT_EQ(g.verts.size(), expected.size() * 4);
    for (size_t q = 0; q < expected.size(); ++q) {
        const Quad& e = expected[q];
        size_t i = q * 4;
        SCOPED_TRACE("quad " + std::to_string(q));
        // Corner order: bottom-left, top-left, top-right, bottom-right.
        EXPECT_NEAR(g.verts[i].x, e.x0, 1e-4f);
        EXPECT_NEAR(g.verts[i].y, e.y0, 1e-4f);
        EXPECT_NEAR(g.verts[i + 1].x, e.x0, 1e-4f);
        EXPECT_NEAR(g.verts[i + 1].y, e.y1, 1e-4f);
        EXPECT_NEAR(g.verts[i + 2].x, e.x1, 1e-4f);
        EXPECT_NEAR(g.verts[i + 2].y, e.y1, 1e-4f);
        EXPECT_NEAR(g.verts[i + 3].x, e.x1, 1e-4f);
        EXPECT_NEAR(g.verts[i + 3].y, e.y0, 1e-4f);
        EXPECT_NEAR(g.uvs[i].x, e.u0, 1e-6f);
        EXPECT_NEAR(g.uvs[i].y, e.v0, 1e-6f);
        EXPECT_NEAR(g.uvs[i + 2].x, e.u1, 1e-6f);
        EXPECT_NEAR(g.uvs[i + 2].y, e.v1, 1e-6f);
    }
}

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

using SpriteMODTest = WidgetTest;

TEST_F(SpriteMODTest, SimpleQuadAndItsFlip) {
    UISpriteMOD* s = AddSprite("Plain", 64, 32);
    Frame();
    ExpectQuads(s->geometry(), {{-32, -16, 32, 16, 0, 0.75f, 0.25f, 1}});
    s->flip(Flip::Horizontally);
    Frame();
    ExpectQuads(s->geometry(), {{-32, -16, 32, 16, 0.25f, 0.75f, 0, 1}});
    s->flip(Flip::Both);
    Frame();
    ExpectQuads(s->geometry(), {{-32, -16, 32, 16, 0.25f, 1, 0, 0.75f}});
}

// Frame: border (left 8, bottom 20, right 12, top 16), so the sliced-out box is 64 - 8 - 20 = 36 wide
// and 64 - 16 - 12 = 36 high. Texture columns run mirrored: outer right 0.5, inner right 0.453125,
// inner left 0.28125, outer left 0.25; rows bottom to top 0.5, 0.65625, 0.875, 1.
std::vector<Quad> SlicedOutQuads(float x0, float x1) {
    float px[4] = {x0, (x0 + x1 - 36) / 2, (x0 + x1 + 36) / 2, x1};
    const float py[4] = {-50, -18, 18, 50};
    const float tx[4] = {0.5f, 0.453125f, 0.28125f, 0.25f};
    const float ty[4] = {0.5f, 0.65625f, 0.875f, 1};
    std::vector<Quad> out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            out.push_back({px[i], py[j], px[i + 1], py[j + 1], tx[i], ty[j], tx[i + 1], ty[j + 1]});
    }
    return out;
}

TEST_F(SpriteMODTest, SlicedOutKeepsTheCentreBoxMirroredWhateverTheFlip) {
    UISpriteMOD* s = AddSprite("Frame", 200, 100, Type::SlicedOut);
    Frame();
    ExpectQuads(s->geometry(), SlicedOutQuads(-100, 100));
    ASSERT_EQ(s->geometry().verts.size(), 36u);
    EXPECT_EQ(s->geometry().verts[16], Vector3(-18, -18));  // centre box, bottom-left corner

    for (Flip flip : {Flip::Horizontally, Flip::Vertically, Flip::Both}) {
        s->flip(flip);
        Frame();
        SCOPED_TRACE("flip " + std::to_string(int(flip)));
        ExpectQuads(s->geometry(), SlicedOutQuads(-100, 100));
    }
}

TEST_F(SpriteMODTest, SlicedOutCentresTheBoxOnTheDrawingRectangleForAnyPivot) {
    UISpriteMOD* s = AddSprite("Frame", 200, 100, Type::SlicedOut);
    s->pivot(engine::UIPivot::Left);
    Frame();
    // Drawing rectangle 0..200: the box spans 82..118.
    ExpectQuads(s->geometry(), SlicedOutQuads(0, 200));
}

TEST_F(SpriteMODTest, SlicedOutVariants) {
    struct Case {
        const char* what;
        const char* sprite;
        int w, h;
        bool hideCentre;
        float pixelSize;
        size_t quads;
        float firstColumnEnd;  // x of the box's left edge (quad 0's right edge)
    };
    const Case cases[] = {
        {"no border draws one simple quad", "Plain", 64, 32, false, 1, 1, 32},
        {"invisible centre skips one quad", "Frame", 200, 100, true, 1, 8, -18},
        // Borders scale with the pixel size, the sprite's own size does not: 64 - 16 - 40 = 8 wide.
        {"pixel size 2", "Frame", 200, 100, false, 2, 9, -4},
        // A rectangle narrower than the box gives border quads of negative extent, emitted as they are.
        {"smaller than the box", "Frame", 20, 100, false, 1, 9, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        atlas->pixelSize(c.pixelSize);
        UISpriteMOD* s = AddSprite(c.sprite, c.w, c.h, Type::SlicedOut);
        if (c.hideCentre) s->centerType = engine::UIBasicSprite::AdvancedType::Invisible;
        Frame();
        ASSERT_EQ(s->geometry().verts.size(), c.quads * 4);
        EXPECT_FLOAT_EQ(s->geometry().verts[2].x, c.firstColumnEnd);
        engine::GameObject::Destroy(s->gameObject());
    }
}

TEST_F(SpriteMODTest, SlicedQuadsWithTheGradient) {
    UISpriteMOD* s = AddSprite("Frame", 100, 100, Type::Sliced);
    s->color(Color(1, 0.5f, 1, 1));
    s->gradientBottom(Color(0, 0, 0, 1));
    s->gradientTop(Color(1, 1, 1, 1));
    s->applyGradient(true);
    Frame();
    const auto& g = s->geometry();
    ASSERT_EQ(g.verts.size(), 36u);
    // Column edges -50, -42, 38, 50; row edges -50, -30, 34, 50.
    EXPECT_EQ(g.verts[0], Vector3(-50, -50));
    EXPECT_EQ(g.verts[6], Vector3(-42, 34));
    EXPECT_EQ(g.verts[35], Vector3(50, 34));
    // Rows: bottom colour, then 20 % (bottom border 20 of 100) towards the top colour, then 84 % (top
    // border 16), then the top colour; each times the sprite colour.
    ExpectColor(g.cols[0], Color(0, 0, 0, 1));
    ExpectColor(g.cols[1], Color(0.2f, 0.1f, 0.2f, 1));
    ExpectColor(g.cols[4], Color(0.2f, 0.1f, 0.2f, 1));
    ExpectColor(g.cols[5], Color(0.84f, 0.42f, 0.84f, 1));
    ExpectColor(g.cols[9], Color(1, 0.5f, 1, 1));
    ExpectColor(g.cols[11], Color(0.84f, 0.42f, 0.84f, 1));

    // A simple sprite (or a sliced one without border) takes bottom and top colours at its corners.
    UISpriteMOD* plain = AddSprite("Plain", 64, 32, Type::Sliced);
    plain->applyGradient(true);
    Frame();
    const auto& p = plain->geometry().cols;
    ASSERT_EQ(p.size(), 4u);
    ExpectColor(p[0], Color(0.7f, 0.7f, 0.7f, 1));
    ExpectColor(p[1], Color(1, 1, 1, 1));
    ExpectColor(p[2], Color(1, 1, 1, 1));
    ExpectColor(p[3], Color(0.7f, 0.7f, 0.7f, 1));

    // The sliced-out kind takes no gradient.
    s->type(Type::SlicedOut);
    Frame();
    for (Color c : s->geometry().cols) ExpectColor(c, Color(1, 0.5f, 1, 1));
}

TEST_F(SpriteMODTest, TiledRepeatsAndCutsTheLastTile) {
    // Tile: 20 x 20 at (128, 0): u 0.5 .. 0.578125, v 0.84375 .. 1. Two and a half tiles wide.
    UISpriteMOD* s = AddSprite("Tile", 50, 20, Type::Tiled);
    s->pivot(engine::UIPivot::BottomLeft);
    Frame();
    ExpectQuads(s->geometry(), {{0, 0, 20, 20, 0.5f, 0.84375f, 0.578125f, 1},
                                {20, 0, 40, 20, 0.5f, 0.84375f, 0.578125f, 1},
                                {40, 0, 50, 20, 0.5f, 0.84375f, 0.5390625f, 1}});

    // A tile 1.5 pixels wide (pixel size 0.075) draws nothing.
    atlas->pixelSize(0.075f);
    s->MarkAsChanged();
    Frame();
    EXPECT_TRUE(s->geometry().verts.empty());
}

TEST_F(SpriteMODTest, FilledCutsAtTheRadialThresholds) {
    UISpriteMOD* s = AddSprite("Tile", 100, 100, Type::Filled);
    s->fillDirection(engine::UIBasicSprite::FillDirection::Horizontal);
    s->fillAmount(0.25f);
    Frame();
    ExpectQuads(s->geometry(), {{-50, -50, -25, 50, 0.5f, 0.84375f, 0.51953125f, 1}});

    s->fillDirection(engine::UIBasicSprite::FillDirection::Radial90);
    s->fillAmount(0.0009f);
    Frame();
    EXPECT_TRUE(s->geometry().verts.empty()) << "below 0.001 nothing is drawn";

    s->fillAmount(0.9995f);
    Frame();
    ExpectQuads(s->geometry(), {{-50, -50, 50, 50, 0.5f, 0.84375f, 0.578125f, 1}});

    // Half way the quad is cut along the diagonal from the bottom-left corner: the top-left corner
    // moves to the top-right one.
    s->fillAmount(0.5f);
    Frame();
    const auto& g = s->geometry();
    ASSERT_EQ(g.verts.size(), 4u);
    EXPECT_EQ(g.verts[0], Vector3(-50, -50));
    EXPECT_NEAR(g.verts[1].x, 50, 1e-4f);
    EXPECT_NEAR(g.verts[1].y, 50, 1e-4f);
    EXPECT_EQ(g.verts[3], Vector3(50, -50));
    EXPECT_NEAR(g.uvs[1].x, 0.578125f, 1e-6f);
}

TEST_F(SpriteMODTest, AdvancedTilesItsSidesAndDropsTheCornersOfInvisibleSides) {
    UISpriteMOD* s = AddSprite("Frame", 100, 100, Type::Advanced);
    s->leftType = engine::UIBasicSprite::AdvancedType::Invisible;
    s->bottomType = engine::UIBasicSprite::AdvancedType::Tiled;
    Frame();
    // Columns -50, -42, 38, 50; rows -50, -30, 34, 50. The inner tile is 44 x 28 pixels, so the bottom
    // side (80 wide) takes a whole tile and 36/44 of one. No left side, no left corners.
    ExpectQuads(s->geometry(), {
                                   {-42, -50, 2, -30, 0.28125f, 0.5f, 0.453125f, 0.65625f},
                                   {2, -50, 38, -30, 0.28125f, 0.5f, 0.421875f, 0.65625f},
                                   {-42, -30, 38, 34, 0.28125f, 0.65625f, 0.453125f, 0.875f},
                                   {-42, 34, 38, 50, 0.28125f, 0.875f, 0.453125f, 1},
                                   {38, -50, 50, -30, 0.453125f, 0.5f, 0.5f, 0.65625f},
                                   {38, -30, 50, 34, 0.453125f, 0.65625f, 0.5f, 0.875f},
                                   {38, 34, 50, 50, 0.453125f, 0.875f, 0.5f, 1},
                               });
}

TEST_F(SpriteMODTest, OddPaddedSizeGainsAPixelOfPaddingBeforeScaling) {
    // Padded: 25 x 18 with padding (3, 1, 3, 1): 31 x 20 padded, so the right padding becomes 4 and a
    // 62 x 40 widget scales everything by 2.
    UISpriteMOD* s = AddSprite("Padded", 62, 40);
    Frame();
    ExpectQuads(s->geometry(), {{-25, -18, 23, 18, 0, 0.359375f, 0.09765625f, 0.5f}});

    // The sliced kind does not scale its padding.
    s->type(Type::Sliced);
    Frame();
    ExpectQuads(s->geometry(), {{-28, -19, 28, 19, 0, 0.359375f, 0.09765625f, 0.5f}});
}

TEST_F(SpriteMODTest, MinimumSizeKeepsBorderAndPaddingOfSlicedAndAdvanced) {
    // PadFrame: border left 5 + right 4, padding 1 + 1: 11, raised to 12; border bottom 3 + top 3,
    // padding 0 + 1: 7, raised to 8. Other kinds keep the widget's minimum of 2.
    struct Case {
        Type type;
        int minWidth, minHeight;
    };
    const Case cases[] = {{Type::Sliced, 12, 8}, {Type::Advanced, 12, 8}, {Type::SlicedOut, 2, 2},
                          {Type::Simple, 2, 2},  {Type::Tiled, 2, 2},     {Type::Filled, 2, 2}};
    UISpriteMOD* s = AddSprite("PadFrame", 40, 40);
    for (const Case& c : cases) {
        s->type(c.type);
        EXPECT_EQ(s->minWidth(), c.minWidth) << "type " << int(c.type);
        EXPECT_EQ(s->minHeight(), c.minHeight) << "type " << int(c.type);
    }
    s->type(Type::Sliced);
    s->SetDimensions(4, 4);
    EXPECT_EQ(s->width(), 12);
    EXPECT_EQ(s->height(), 8);
}

TEST_F(SpriteMODTest, DimensionsAreAtlasPixelsWhateverThePixelSize) {
    UISpriteMOD* s = AddSprite("Wide", 100, 40);
    EXPECT_EQ(s->dimensions(), engine::Vector4(128, 64, 100, 40));
    atlas->pixelSize(2);
    EXPECT_EQ(s->dimensions(), engine::Vector4(128, 64, 100, 40));
    s->spriteName("Nothing");
    EXPECT_EQ(s->dimensions(), engine::Vector4(0, 0, 0, 0));
}

TEST_F(SpriteMODTest, MissingAndEmptySpriteNames) {
    UISpriteMOD* missing = AddSprite("Nothing", 40, 40);
    Frame();
    EXPECT_FALSE(missing->isValid());
    EXPECT_TRUE(missing->geometry().verts.empty()) << "a missing sprite draws nothing, no placeholder";

    auto* go = engine::GameObject::Create("first", rootGo);
    auto* first = go->AddComponent<UISpriteMOD>();
    first->atlas(atlas.get());
    first->SetDimensions(64, 32);
    Frame();
    EXPECT_EQ(first->spriteName(), "Plain");
    ExpectQuads(first->geometry(), {{-32, -16, 32, 16, 0, 0.75f, 0.25f, 1}});
}

TEST_F(SpriteMODTest, FormerCentreSwitchTurnsIntoAnInvisibleCentre) {
    auto* go = engine::GameObject::Create("frame", rootGo);
    go->SetActive(false);
    auto* s = go->AddComponent<UISpriteMOD>();
    s->mFillCenter = false;
    s->atlas(atlas.get());
    s->spriteName("Frame");
    s->type(Type::Sliced);
    go->SetActive(true);
    Frame();
    EXPECT_FALSE(s->fillCenter());
    EXPECT_EQ(s->geometry().verts.size(), 32u);
    s->fillCenter(true);
    Frame();
    EXPECT_EQ(s->geometry().verts.size(), 36u);
}

}  // namespace
}  // namespace widget_test
