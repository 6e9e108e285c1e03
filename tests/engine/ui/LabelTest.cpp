// Labels: markup parsing, overflow, effects, and fonts that fail to load.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::UILabel;

class LabelTest : public UITest {
  protected:
    // The label hangs under the root with its font size and overflow mode left at their defaults;
    // a test sets those afterwards and calls Frame() before it reads sizes or geometry.
    UILabel* AddLabel(const std::string& text, int w, int h) {
        auto* go = engine::GameObject::Create("label", rootGo);
        auto* l = go->AddComponent<UILabel>();
        l->SetDimensions(w, h);
        l->text(text);
        return l;
    }
};

TEST(LabelMarkup, ParsesColoursAndClosings) {
    struct Case {
        const char* text;
        const char* plain;
        std::vector<Color> colors;  // one per character
    };
    const Color w = Color::white(), r = Color::FromBytes(255, 0, 0), g = Color::FromBytes(0, 255, 0);
    // Colours nest like a stack. In the third case a is red and b green, the first [-] goes back
    // to red for c, and the second goes back to the base white for d. Tags that are understood
    // vanish from the plain text, while broken ones count as characters: "[ff0000" without its
    // bracket gives 7.
    const Case cases[] = {
        {"ab", "ab", {w, w}},
        {"[ff0000]a[-]b", "ab", {r, w}},
        {"[ff0000]a[00ff00]b[-]c[-]d", "abcd", {r, g, r, w}},
        {"[-]a", "a", {w}},                                    // a stray closing keeps the base colour
        {"[zzzzzz]a", "[zzzzzz]a", std::vector<Color>(9, w)},  // not a colour: shown as typed
        {"[b]a[/b]", "a", {w}},
        {"[ff000080]a", "a", {Color::FromBytes(255, 0, 0, 128)}},
        {"[ff0000", "[ff0000", std::vector<Color>(7, w)},
    };
    for (const Case& c : cases) {
        auto chars = UILabel::ParseMarkup(c.text, w, true);
        EXPECT_EQ(UILabel::StripMarkup(c.text), c.plain) << c.text;
        // This has to stop the test on a mismatch, because the loop below uses the index of a
        // parsed character to read c.colors.
        ASSERT_EQ(chars.size(), c.colors.size()) << c.text;
        for (size_t i = 0; i < chars.size(); ++i)
            EXPECT_EQ(chars[i].color, c.colors[i]) << c.text << " at " << i;
    }
    // Without encoding the markup is plain text.
    EXPECT_EQ(UILabel::ParseMarkup("[ff0000]a", w, false).size(), 9u);
}

TEST_F(LabelTest, ShrinkContentFitsItsBox) {
    auto* l = AddLabel("The quick brown fox jumps over the lazy dog", 120, 40);
    l->fontSize(40);
    l->overflowMethod(UILabel::Overflow::ShrinkContent);
    Frame();
    // Text of this length at size 40 is far wider than 120, so a final size of 40 would mean that
    // no shrinking took place.
    EXPECT_LT(l->finalFontSize(), 40);
    engine::Vector2 printed = l->printedSize();
    EXPECT_LE(printed.x, 120.0f);
    EXPECT_LE(printed.y, 40.0f);
    // Every glyph quad lies inside the widget.
    for (const auto& v : l->geometry().verts) {
        // The vertices are relative to the centre of the widget, so a width of 120 reaches from
        // -60 to 60; the extra 0.5 leaves room for rounding at the glyph edges.
        EXPECT_GE(v.x, -60.5f);
        EXPECT_LE(v.x, 60.5f);
    }
    // Without this check a label that drew nothing would pass the loop above, which would then
    // have no vertex to test.
    EXPECT_FALSE(l->geometry().verts.empty());
}

// Shrinking tries every size from the label's own down to one that fits: the sizes only measured keep an
// empty page, and the size drawn holds a page as large as its few glyphs need.
TEST_F(LabelTest, ShrinkingDrawsOnlyTheSizeItKeeps) {
    auto* l = AddLabel("GOAL", 100, 40);
    l->fontSize(177);
    l->overflowMethod(UILabel::Overflow::ShrinkContent);
    Frame();
    ASSERT_LT(l->finalFontSize(), 60);
    ASSERT_FALSE(l->geometry().verts.empty());
    // 177 is the label's own size and so the first one tried. Its page must still have the area of
    // an empty one, 64 * 64 = 4096 pixels, which shows that measuring put no glyphs on it.
    const engine::Texture2D* measured = l->font()->GetFace(177)->texture();
    EXPECT_EQ(measured->width() * measured->height(), 64 * 64);
    const engine::Texture2D* drawn = l->mainTexture();
    EXPECT_LE(drawn->width(), 256);
    EXPECT_LE(drawn->height(), 64);
}

// Three labels go through the same frame, one per mode. Clamping keeps the font size and cuts the
// text to the one line that fits a height of 30; resizing freely widens the box from 10 for a
// single line; resizing the height keeps the width of 80 and wraps.
TEST_F(LabelTest, OverflowModes) {
    auto* clamp = AddLabel("one two three four five six seven", 80, 30);
    clamp->fontSize(20);
    clamp->overflowMethod(UILabel::Overflow::ClampContent);
    auto* resize = AddLabel("Score 2 : 1", 10, 10);
    resize->fontSize(20);
    resize->overflowMethod(UILabel::Overflow::ResizeFreely);
    auto* height = AddLabel("one two three four five six seven", 80, 10);
    height->fontSize(20);
    height->overflowMethod(UILabel::Overflow::ResizeHeight);
    Frame();
    EXPECT_EQ(clamp->lineCount(), 1);
    EXPECT_EQ(clamp->finalFontSize(), 20);
    EXPECT_GT(resize->width(), 60);
    EXPECT_EQ(resize->lineCount(), 1);
    EXPECT_GT(height->lineCount(), 2);
    EXPECT_EQ(height->width(), 80);
    EXPECT_GE(float(height->height()), height->printedSize().y);
    // Wrapping shows up in the processed text as inserted line breaks, since the text given to the
    // label has none.
    EXPECT_EQ(height->processedText().find('\n') != std::string::npos, true);
}

TEST_F(LabelTest, MarkupColoursTheGlyphs) {
    auto* l = AddLabel("[00ff00]A[-]B", 200, 40);
    l->color(Color(1, 1, 1, 0.5f));
    Frame();
    const auto& cols = l->geometry().cols;
    // Two visible glyphs with four vertices each give 8 colours: entries 0 to 3 belong to A and 4
    // to 7 to B. The tags themselves add no quads.
    ASSERT_EQ(cols.size(), 8u);
    // The markup names no alpha, so the green glyph still fades with the label's own 0.5; after
    // [-] the B is back to the label's colour.
    EXPECT_EQ(cols[0], Color(0, 1, 0, 0.5f));
    EXPECT_EQ(cols[4], Color(1, 1, 1, 0.5f));
    EXPECT_EQ(l->processedText(), "AB");
}

TEST_F(LabelTest, EffectsAddCopiesUnderTheText) {
    struct Case {
        UILabel::Effect effect;
        int copies;
    };
    const Case cases[] = {{UILabel::Effect::None, 0},
                          {UILabel::Effect::Shadow, 1},
                          {UILabel::Effect::Outline, 4},
                          {UILabel::Effect::Outline8, 8}};
    auto* l = AddLabel("Hi", 200, 40);
    l->effectColor(Color(0, 0, 0, 0.5f));
    l->effectDistance({2, 2});
    l->effectStyle(UILabel::Effect::None);
    Frame();
    const size_t plain = l->geometry().verts.size();
    // This is a copy, not a reference, because the label rebuilds its geometry for each style
    // below and the unshifted text is needed for comparison.
    const auto text = l->geometry().verts;
    ASSERT_GT(plain, 0u);
    for (const Case& c : cases) {
        l->effectStyle(c.effect);
        Frame();
        const auto& g = l->geometry();
        // Every copy repeats all vertices of the text. "Hi" has two glyphs and so 8 vertices,
        // which makes 8 * (4 + 1) = 40 for Outline and 8 * 9 = 72 for Outline8.
        ASSERT_EQ(g.verts.size(), plain * (c.copies + 1)) << int(c.effect);
        // The text itself comes last, unshifted and in its own colour.
        for (size_t i = 0; i < plain; ++i) EXPECT_EQ(g.verts[g.verts.size() - plain + i], text[i]);
        EXPECT_EQ(g.cols.back(), Color::white());
        if (c.copies > 0) {
            // In every style that has copies, the first one is shifted right and down by the
            // effect distance: +2 in x and -2 in y, as y grows upwards.
            EXPECT_EQ(g.verts[0].x, text[0].x + 2);
            EXPECT_EQ(g.verts[0].y, text[0].y - 2);
            EXPECT_EQ(g.cols[0], Color(0, 0, 0, 0.5f));
        }
    }
}

TEST_F(LabelTest, FontThatFailsToLoadIsReportedAndDrawsBoxes) {
    // The capture has to exist before GetFont() is called, since the error is logged during that
    // call.
    engine::LogCapture log;
    engine::UIFont* bad = engine::UIResources::GetFont("/nonexistent/NoSuchFont.ttf");
    // A font that cannot be loaded still comes back as an object; valid() tells it apart, and a
    // label can use it without a null check.
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->valid());
    EXPECT_TRUE(log.ContainsError("/nonexistent/NoSuchFont.ttf"));
    auto* l = AddLabel("ab c", 200, 40);
    l->font(bad);
    Frame();
    // The three letters of "ab c" give 3 * 4 = 12 vertices; the space draws nothing.
    EXPECT_EQ(l->geometry().verts.size(), 12u) << "one box per visible character";
}

TEST_F(LabelTest, LanguageFontsComeFromTheSettings) {
    testing_support::TempFolder folder;
    std::string path = folder.path() + "/fonts.json";
    {
        // The inner block closes the stream, and so writes the file out, before LoadFontSettings()
        // opens it.
        std::ofstream out(path);
        out << R"({"default": "DejaVuSans.ttf", "languages": {"Russian": "DejaVuSerif.ttf"}})";
    }
    ASSERT_TRUE(engine::UIResources::LoadFontSettings(path));
    // The settings give a bare file name, so the test looks for it within the path and does not
    // depend on the folder the font was found in.
    EXPECT_NE(engine::UIResources::FontForLanguage("Russian")->path().find("DejaVuSerif.ttf"),
              std::string::npos);
    // English has no entry in the file and falls back to the very same font object as the default.
    EXPECT_EQ(engine::UIResources::FontForLanguage("English"), engine::UIResources::DefaultFont());
    engine::LogCapture log;
    EXPECT_FALSE(engine::UIResources::LoadFontSettings(folder.path() + "/missing.json"));
    EXPECT_TRUE(log.ContainsError("missing.json"));
}

}  // namespace
}  // namespace ui_test
