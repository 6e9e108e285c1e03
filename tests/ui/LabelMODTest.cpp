// The game label's effect passes and colours, and the pooled label's copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CorvathPool.h"
#include "engine/ui/UIFont.h"
#include "menu/MenuDirector.h"
#include "rewards/PanelShowResources.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UILabelPool.h"

namespace widget_test {
namespace {

using engine::Color;
using engine::UILabel;
using engine::Vector2;
using engine::Vector3;

// Builds labels of a fixed size and font size under the fixture's root, so the tests differ only
// in text, effect and colour. The template parameter gives the pooled label the same setup.
class LabelMODTest : public WidgetTest {
  protected:
    template <class L = UILabelMOD>
    L* AddLabel(const std::string& text, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create("label", parent ? parent : rootGo);
        auto* l = go->AddComponent<L>();
        l->SetDimensions(200, 40);
        l->fontSize(24);
        l->text(text);
        return l;
    }
};

TEST_F(LabelMODTest, EffectPassesAndTheirOffsets) {
    struct Case {
        UILabel::Effect effect;
        std::vector<Vector2> offsets;  // of each effect copy, in the order they lie before the text
    };
    const Case cases[] = {
        {UILabel::Effect::None, {}},
        {UILabel::Effect::Shadow, {{1, -1}}},
        {UILabel::Effect::Outline8,
         {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, -2}}},
        {UILabel::Effect::Outline,
         {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, -2}, {-1, -2}, {1, -2}}},
    };
    // One label serves all the cases, so each change of effect style must also rebuild the
    // geometry.
    UILabelMOD* label = AddLabel("AB");
    int postFillOffset = -1;
    label->onPostFill = [&](engine::UIWidget*, int offset, engine::UIVerts&, engine::UIUVs&,
                            engine::UICols&) { postFillOffset = offset; };
    for (const Case& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(int(c.effect)));
        label->effectStyle(c.effect);
        Frame();
        const auto& v = label->geometry().verts;
        const size_t block = 8;  // two glyph quads
        // Two glyphs make 8 vertices per block, and the text itself adds one block to the effect
        // copies: 8 for None, 16 for Shadow, 80 for Outline8 with its 9 copies and 96 for Outline
        // with 11.
        ASSERT_EQ(v.size(), block * (c.offsets.size() + 1));
        const size_t text = c.offsets.size() * block;
        for (size_t k = 0; k < c.offsets.size(); ++k) {
            for (size_t i = 0; i < block; ++i) {
                // The text is the last block, so it is drawn over its copies. Subtracting it
                // vertex by vertex leaves the offset of copy k alone, and this also checks the
                // order of the passes.
                Vector3 d = v[k * block + i] - v[text + i];
                EXPECT_EQ(d, Vector3(c.offsets[k].x, c.offsets[k].y, 0)) << "copy " << k << " vertex " << i;
            }
        }
        // The post-fill callback gets the first index handed to the last pass.
        int expected = c.offsets.size() > 1 ? int((c.offsets.size() - 1) * block) : 0;
        // With Outline8 the last pass starts at (9 - 1) x 8 = 64, and with Outline at 80. None and
        // Shadow both report 0, since no earlier pass has moved the start.
        EXPECT_EQ(postFillOffset, expected);
    }
}

TEST_F(LabelMODTest, EffectCopiesTakeTheColourOfWhatTheyCopy) {
    struct Case {
        const char* what;
        Color vertex;
        Color effect;
        float labelAlpha;
        Color expected;
    };
    // An opaque vertex takes the effect's alpha once, giving 0.5. At vertex alpha 0.5 the result
    // is 0.5 x 0.5 x 0.5 = 0.125. Colours multiply per channel, as in 0.5 x 0.5 = 0.25 for green,
    // and the label's alpha scales the effect's: 1 x 0.5 = 0.5.
    const Case cases[] = {
        {"opaque white, half black effect", {1, 1, 1, 1}, {0, 0, 0, 0.5f}, 1, {0, 0, 0, 0.5f}},
        {"half transparent: effect alpha twice", {1, 1, 1, 0.5f}, {0, 0, 0, 0.5f}, 1, {0, 0, 0, 0.125f}},
        {"opaque colour times the effect",
         {1, 0.5f, 0.25f, 1},
         {0.5f, 0.5f, 0.5f, 1},
         1,
         {0.5f, 0.25f, 0.125f, 1}},
        {"the label's alpha scales the effect", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.5f, {0, 0, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UILabelMOD* label = AddLabel("A");
        label->effectColor(c.effect);
        label->alpha(c.labelAlpha);
        engine::UIVerts verts{Vector3(0, 0), Vector3(0, 10), Vector3(10, 10), Vector3(10, 0)};
        engine::UIUVs uvs(4);
        engine::UICols cols(4, c.vertex);
        // The call appends an untouched copy of vertices 0 to 3 as 4 to 7, then shifts and
        // recolours the originals in place. The text therefore moves to the end of the buffer, and
        // the next pass can work on the block that starts at 4.
        label->ApplyShadow(verts, uvs, cols, 0, 4, 2, -3);
        ASSERT_EQ(cols.size(), 8u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(cols[i].r, c.expected.r, 1e-6f);
            EXPECT_NEAR(cols[i].g, c.expected.g, 1e-6f);
            EXPECT_NEAR(cols[i].b, c.expected.b, 1e-6f);
            EXPECT_NEAR(cols[i].a, c.expected.a, 1e-6f);
            EXPECT_EQ(cols[4 + i], c.vertex) << "the appended copy keeps the text's colour";
        }
        EXPECT_EQ(verts[0], Vector3(2, -3));
        EXPECT_EQ(verts[4], Vector3(0, 0));
    }
}

TEST_F(LabelMODTest, WithoutAUsableFontNothingIsDrawn) {
    std::unique_ptr<engine::UIFont> broken = engine::UIFont::Load("/nonexistent/none.ttf");
    UILabelMOD* label = AddLabel("AB");
    label->font(broken.get());
    // Outline makes the most copies, 11, yet without glyphs there is nothing to copy and the
    // buffer must stay empty.
    label->effectStyle(UILabel::Effect::Outline);
    Frame();
    EXPECT_TRUE(label->geometry().verts.empty());
}

TEST_F(LabelMODTest, PooledLabelsAreInactiveCopiesUnderTheFlyingResourcesDisplay) {
    auto* menuGo = engine::GameObject::Create("Menu");
    auto* menu = menuGo->AddComponent<MenuDirector>();
    auto* display =
        engine::GameObject::Create("PanelShowResources", menuGo)->AddComponent<PanelShowResources>();
    menu->panelShowResources = display;
    // The copies find their parent through the menu instance, so the display has to be set and the
    // instance registered before the pool makes any.
    MenuDirector::Instance(menu);

    auto* original = AddLabel<UILabelPool>("+25");
    original->gameObject()->SetLocalPosition({10, 20, 0});
    original->effectStyle(UILabel::Effect::Outline8);
    original->color(Color(1, 0.8f, 0, 1));
    CorvathPool::Pool<UILabelPool> pool(original);
    UILabelPool* copy = pool.Take(true);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->gameObject()->parent(), display->gameObject());
    // Copies arrive inactive, so whoever takes one has to activate it before it can be seen.
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->text(), "+25");
    EXPECT_EQ(copy->effectStyle(), UILabel::Effect::Outline8);
    EXPECT_EQ(copy->color(), Color(1, 0.8f, 0, 1));
    EXPECT_EQ(copy->width(), 200);
    // The local position is carried over unchanged although the copy has a different parent from
    // its template.
    EXPECT_EQ(copy->gameObject()->localPosition(), Vector3(10, 20, 0));

    // Without a loaded menu the copies go beside the template.
    engine::GameObject::Destroy(menuGo);
    // The frame lets the destruction take effect before the pool looks for a parent again.
    Frame();
    UILabelPool* second = pool.Take(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->parent(), rootGo);

    // The reference turns false once the object is destroyed, which the raw pointer could not
    // show.
    engine::Ref<engine::GameObject> secondGo(second->gameObject());
    // The label has to be released first: shrinking destroys free labels, and this one is still
    // taken.
    pool.Release(second);
    pool.SetSize(1);
    Frame();
    EXPECT_FALSE(secondGo) << "shrinking the pool destroys a free label";
}

}  // namespace
}  // namespace widget_test
