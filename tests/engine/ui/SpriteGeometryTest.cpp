// Quads of the sprite kinds: sliced, filled, tiled, padding, and the placeholder of a missing sprite.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

using engine::UIBasicSprite;
using engine::Vector2;
using engine::Vector3;

class SpriteGeometryTest : public UITest {
  protected:
    // Texture coordinates of an atlas pixel position (rows from the top).
    Vector2 UV(float x, float y) const {
        // Texture v grows upwards while atlas rows are counted from the top, hence the 1 - y /
        // height. The bottom edge of a sprite is therefore at y + height.
        return {x / atlas->texture()->width(), 1.0f - y / atlas->texture()->height()};
    }
    static void ExpectUV(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-6f);
        EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    }
};

TEST_F(SpriteGeometryTest, SlicedSpriteHasNineQuadsWithBorderEdges) {
    auto* s = AddSprite("s", nullptr, "Frame", 100, 60);
    s->type(UIBasicSprite::Type::Sliced);
    Frame();
    const auto& g = s->geometry();
    // Nine quads of four vertices. They are stored column by column, so the quad at column c and
    // row r starts at vertex (3c + r) * 4: the centre at 16 and the top-right one at 32. Offset 0
    // in a quad is its bottom-left corner and offset 2 its top-right.
    ASSERT_EQ(g.verts.size(), 36u);
    const engine::UISpriteData* d = atlas->GetSprite("Frame");
    // Columns at x0, x0 + left border, x1 - right border, x1; rows likewise with bottom and top.
    EXPECT_EQ(g.verts[0], Vector3(-50, -30));
    // The border of Frame is left 10, bottom 8, right 6 and top 4. From the corner (-50, -30) the
    // first cut is at (-40, -22); from (50, 30) the last is at (44, 26).
    EXPECT_EQ(g.verts[2], Vector3(-40, -22));
    EXPECT_EQ(g.verts[16], Vector3(-40, -22));  // centre quad (column 1, row 1)
    EXPECT_EQ(g.verts[18], Vector3(44, 26));
    EXPECT_EQ(g.verts[34], Vector3(50, 30));
    ExpectUV(g.uvs[0], UV(d->x, d->y + d->height));
    // The cuts in the texture use the same border in atlas pixels, so corners keep their size
    // while the middle stretches.
    ExpectUV(g.uvs[16], UV(d->x + 10, d->y + d->height - 8));
    ExpectUV(g.uvs[18], UV(d->x + d->width - 6, d->y + 4));
    ExpectUV(g.uvs[34], UV(d->x + d->width, d->y));

    s->centerType = UIBasicSprite::AdvancedType::Invisible;
    // centerType is assigned as a plain field, so the sprite has to be told to rebuild. Leaving
    // out the centre quad gives 8 * 4 = 32 vertices.
    s->MarkAsChanged();
    Frame();
    EXPECT_EQ(s->geometry().verts.size(), 32u);
    // The smallest size is what the borders need: 10 + 6 = 16 across and 8 + 4 = 12 up.
    EXPECT_EQ(s->minWidth(), 16);
    EXPECT_EQ(s->minHeight(), 12);
}

TEST_F(SpriteGeometryTest, SlicedWithoutBorderDrawsOneQuad) {
    auto* s = AddSprite("s", nullptr, "Box", 100, 60);
    s->type(UIBasicSprite::Type::Sliced);
    Frame();
    EXPECT_EQ(s->geometry().verts.size(), 4u);
}

TEST_F(SpriteGeometryTest, FilledQuadCountsByDirectionAndAmount) {
    struct Case {
        UIBasicSprite::FillDirection direction;
        float amount;
        bool invert;
        size_t quads;
    };
    using D = UIBasicSprite::FillDirection;
    // Radial180 works on two halves and Radial360 on four quarters, and a part counts once the
    // fill reaches it: 0.3 of a full turn covers one quarter and enters a second, 0.9 enters all
    // four. A full 1.0 is one plain quad again. Amounts very near 0 or 1 are treated as empty or
    // full.
    const Case cases[] = {
        {D::Horizontal, 0.5f, false, 1},  {D::Vertical, 0.25f, true, 1},   {D::Radial90, 0.0005f, false, 0},
        {D::Radial90, 0.9995f, false, 1}, {D::Radial90, 0.5f, false, 1},   {D::Radial180, 0.5f, false, 1},
        {D::Radial180, 0.75f, false, 2},  {D::Radial360, 0.25f, false, 1}, {D::Radial360, 0.3f, false, 2},
        {D::Radial360, 0.5f, true, 2},    {D::Radial360, 1.0f, false, 1},  {D::Radial360, 0.9f, false, 4},
    };
    auto* s = AddSprite("s", nullptr, "Box", 100, 100);
    s->type(UIBasicSprite::Type::Filled);
    for (const Case& c : cases) {
        // The sprite is shared by the cases, so all three settings are written each time and none
        // carries over.
        s->fillDirection(c.direction);
        s->fillAmount(c.amount);
        s->invert(c.invert);
        Frame();
        EXPECT_EQ(s->geometry().verts.size(), c.quads * 4)
            << "direction " << int(c.direction) << " amount " << c.amount << " invert " << c.invert;
    }
}

TEST_F(SpriteGeometryTest, FilledTextureCoordinatesFollowTheAmount) {
    auto* s = AddSprite("s", nullptr, "Box", 100, 100);
    s->type(UIBasicSprite::Type::Filled);
    s->fillDirection(UIBasicSprite::FillDirection::Horizontal);
    const engine::UISpriteData* d = atlas->GetSprite("Box");
    for (float amount : {0.25f, 0.5f, 1.0f}) {
        s->fillAmount(amount);
        Frame();
        const auto& g = s->geometry();
        ASSERT_EQ(g.verts.size(), 4u);
        // The quad grows from its left edge: at 0.25 the right edge is -50 + 25 = -25. The texture
        // is cut by the same share, 10 of the 40 pixels of Box, so the picture is revealed and not
        // squeezed.
        EXPECT_FLOAT_EQ(g.verts[2].x, -50.0f + 100.0f * amount);
        ExpectUV(g.uvs[2], UV(d->x + d->width * amount, d->y));
    }
    // Radial 90 at one half cuts the quad along the diagonal from the bottom-left corner.
    s->fillDirection(UIBasicSprite::FillDirection::Radial90);
    s->fillAmount(0.5f);
    Frame();
    const auto& g = s->geometry();
    ASSERT_EQ(g.verts.size(), 4u);
    EXPECT_NEAR(g.verts[1].x, 50.0f, 1e-3f);
    EXPECT_NEAR(g.verts[1].y, 50.0f, 1e-3f);
}

TEST_F(SpriteGeometryTest, TiledCutsTheLastTile) {
    auto* s = AddSprite("s", nullptr, "Tile", 25, 10);
    // With this pivot x runs from 0 to 25, so the tile edges can be read directly as 10, 20 and
    // 25.
    s->pivot(engine::UIPivot::BottomLeft);
    s->type(UIBasicSprite::Type::Tiled);
    Frame();
    const auto& g = s->geometry();
    ASSERT_EQ(g.verts.size(), 12u);
    // The third quad starts at vertex 8. It has 5 of the tile's 10 units left, so its texture also
    // ends halfway, at d->x + 5.
    EXPECT_FLOAT_EQ(g.verts[8].x, 20.0f);
    EXPECT_FLOAT_EQ(g.verts[10].x, 25.0f);
    const engine::UISpriteData* d = atlas->GetSprite("Tile");
    ExpectUV(g.uvs[10], UV(d->x + 5, d->y));
}

TEST_F(SpriteGeometryTest, PaddingAndPixelPerfectSize) {
    auto* s = AddSprite("s", nullptr, "Padded", 10, 10);
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 32);  // 29 + 2 padding = 31, raised to even
    EXPECT_EQ(s->height(), 20);
    s->SetDimensions(62, 40);
    // The result holds left, bottom, right and top in x, y, z and w. Across, the scale is 62 / 31
    // = 2: left is -31 + 1 * 2 = -29 and right is 31 - 2 * 2 = 27. Upwards 40 / 20 = 2 as well,
    // with equal padding, which gives -18 and 18.
    engine::Vector4 v = s->drawingDimensions();
    // Padded width 31 is odd: one more pixel of right padding, then scaled by 62 / 31.
    EXPECT_FLOAT_EQ(v.x, -29.0f);
    EXPECT_FLOAT_EQ(v.z, 27.0f);
    EXPECT_FLOAT_EQ(v.y, -18.0f);
    EXPECT_FLOAT_EQ(v.w, 18.0f);
}

TEST_F(SpriteGeometryTest, MissingSpriteDrawsPlaceholderLoggedOnce) {
    engine::LogCapture log;
    auto* a = AddSprite("a", nullptr, "NoSuchSpriteForGeometryTest", 80, 30);
    // A second sprite with the same missing name is needed to show that the message is not
    // repeated and that the placeholder texture is shared.
    auto* b = AddSprite("b", nullptr, "NoSuchSpriteForGeometryTest", 80, 30);
    Frame();
    EXPECT_FALSE(a->isValid());
    EXPECT_EQ(a->geometry().verts.size(), 4u);
    ASSERT_NE(a->mainTexture(), nullptr);
    EXPECT_NE(a->mainTexture(), atlas->texture());
    EXPECT_EQ(a->mainTexture(), b->mainTexture());
    int lines = 0;
    for (const auto& [level, text] : log.Lines()) {
        // Counting just the lines with this name keeps unrelated messages from changing the
        // result.
        if (text.find("NoSuchSpriteForGeometryTest") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(SpriteGeometryTest, EmptyNameTakesTheFirstSprite) {
    // The sprite is built by hand because AddSprite() would give it a name; here the name must
    // still be empty when the atlas is set.
    auto* go = engine::GameObject::Create("s", rootGo);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(atlas);
    EXPECT_EQ(s->spriteName(), atlas->spriteList().front().name);
    EXPECT_TRUE(s->isValid());
}

}  // namespace
}  // namespace ui_test
