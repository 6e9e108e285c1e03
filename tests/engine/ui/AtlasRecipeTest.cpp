// Atlas recipes: drawing, packing, and the errors of bad recipe files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/UIAtlasRecipe.h"
#include "engine/ui/UIResources.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::UIAtlasRecipe;

// Parses three shapes into one page and samples pixels relative to each sprite's own x and y,
// because the packer decides where a sprite lands.
TEST(AtlasRecipe, DrawsSpritesIntoThePage) {
    std::string error;
    auto atlas = UIAtlasRecipe::Parse(R"({"sprites": [
        {"name": "Red", "size": [20, 10], "border": [1, 2, 3, 4], "padding": 5, "color": "#ff0000"},
        {"name": "Ring", "size": [40, 40], "shape": "circle", "color": "#0000ff", "outline": "#ffffff", "outlineWidth": 4},
        {"name": "Clear", "size": [8, 8], "shape": "none"}]})",
                                      "Named", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->name(), "Named");
    ASSERT_EQ(atlas->spriteList().size(), 3u);
    const auto* red = atlas->GetSprite("Red");
    ASSERT_NE(red, nullptr);
    // The four border numbers are read in the order left, bottom, right, top.
    EXPECT_EQ(red->borderLeft, 1);
    EXPECT_EQ(red->borderBottom, 2);
    EXPECT_EQ(red->borderRight, 3);
    EXPECT_EQ(red->borderTop, 4);
    // Padding may be a single number instead of a list.
    EXPECT_EQ(red->paddingTop, 5);
    const auto* ring = atlas->GetSprite("Ring");
    const engine::Texture2D* page = atlas->texture();
    EXPECT_EQ(page->GetPixel(red->x + 10, red->y + 5), Color::red());
    // The centre of the 40 by 40 circle shows the fill. One pixel in from the edge on the middle
    // column lies within the 4 pixel outline, and the corner lies outside the circle, so it stays
    // transparent.
    EXPECT_EQ(page->GetPixel(ring->x + 20, ring->y + 20), Color::blue());
    EXPECT_EQ(page->GetPixel(ring->x + 20, ring->y + 1), Color::white());
    EXPECT_EQ(page->GetPixel(ring->x, ring->y).a, 0.0f);
    // Sprites never overlap.
    EXPECT_TRUE(red->x + red->width <= ring->x || ring->x + ring->width <= red->x ||
                red->y + red->height <= ring->y || ring->y + ring->height <= red->y);
}

TEST(AtlasRecipe, BadRecipesSayWhy) {
    // Pairs a broken recipe with a fragment that its error text must contain, so the rest of the
    // wording can change freely.
    struct Case {
        const char* text;
        const char* reason;
    };
    // The cases run from unreadable JSON through missing fields to values out of range. In the
    // border case, left 3 plus right 3 makes 6, more than the sprite's width of 4.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"atlas": "A"})", "no 'sprites'"},
        {R"({"sprites": [{"size": [4, 4]}]})", "no name"},
        {R"({"sprites": [{"name": "a", "size": [0, 4]}]})", "size must be"},
        {R"({"sprites": [{"name": "a", "size": "big"}]})", "'size' must be"},
        {R"({"sprites": [{"name": "a", "size": [4, 4], "color": "red"}]})", "not a colour"},
        {R"({"sprites": [{"name": "a", "size": [4, 4], "shape": "star"}]})", "unknown shape 'star'"},
        {R"({"sprites": [{"name": "a", "size": [4, 4], "border": [3, 0, 3, 0]}]})", "border is wider"},
        {R"({"sprites": [{"name": "a", "size": [4, 4], "padding": [1, 2]}]})", "'padding'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A failed parse returns null and puts the reason in the error string, which is new for
        // each case so that an earlier message cannot satisfy the check.
        EXPECT_EQ(UIAtlasRecipe::Parse(c.text, "A", error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// Loaded atlases belong to an engine.
class AtlasResourcesTest : public testing_support::EngineTest {};

TEST_F(AtlasResourcesTest, BrokenFileIsReportedAndItsSpritesArePlaceholders) {
    testing_support::TempFolder folder;
    // The atlas is looked up below as "Broken", the file name without its .atlas.json ending.
    std::string path = folder.path() + "/Broken.atlas.json";
    {
        // The inner block closes the stream, so the text is fully written before LoadAll reads the
        // folder. The sprite has a name but no size, which makes the recipe invalid.
        std::ofstream out(path);
        out << R"({"sprites": [{"name": "x"}]})";
    }
    engine::LogCapture log;
    engine::UIResources::LoadAll(folder.path());
    // The log must name the file by its full path, so that the broken one can be found among many.
    EXPECT_TRUE(log.ContainsError(path));
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Broken");
    ASSERT_NE(atlas, nullptr) << "the game goes on with an empty atlas";
    EXPECT_TRUE(atlas->spriteList().empty());

    std::string error;
    // Loading one recipe directly reports failure through the return value and the error string,
    // and the string names the missing file.
    EXPECT_EQ(UIAtlasRecipe::Load(folder.path() + "/Missing.atlas.json", error), nullptr);
    EXPECT_NE(error.find("Missing.atlas.json"), std::string::npos);
}

TEST_F(AtlasResourcesTest, ShippedRecipesLoad) {
    engine::LogCapture log;
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    // Errors about a recipe carry its path, and that path contains "atlas", so this short word is
    // enough to catch a recipe that fails to load.
    EXPECT_FALSE(log.ContainsError("atlas")) << "shipped recipes load without errors";
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    ASSERT_NE(common, nullptr);
    EXPECT_NE(common->GetSprite("Button"), nullptr);
    EXPECT_NE(common->GetSprite("Particle"), nullptr);
}

// The drawn page is kept under the recipe's key: a later load takes it back instead of drawing, and
// any change to the recipe, or a cache file that is not whole, draws the page again.
TEST_F(AtlasResourcesTest, CachedPageIsReusedOnlyForTheSameRecipe) {
    testing_support::TempFolder folder;
    const std::string recipe = folder.path() + "/Cached.atlas.json";
    const std::string cache = folder.path() + "/cache";
    const std::string cached = cache + "/Cached.atlas";
    // Rewrites the same recipe file with only the colour changed. The stream closes when the
    // lambda returns, so the next load reads the whole text.
    auto write = [&](const char* color) {
        std::ofstream out(recipe, std::ios::trunc);
        out << R"({"sprites": [{"name": "Box", "size": [16, 16], "shape": "roundrect", "radius": 4, "color": ")"
            << color << R"(", "glyph": "A"}]})";
    };
    // Loads through the cache folder, which may read the stored page or write a new one. The
    // expectation inside prints the error, and callers still assert the result before using it.
    auto load = [&] {
        std::string error;
        auto atlas = UIAtlasRecipe::Load(recipe, error, cache);
        EXPECT_TRUE(atlas) << error;
        return atlas;
    };
    auto bytes = [](const engine::UIAtlas& atlas) {
        const engine::Texture2D* page = atlas.texture();
        // Copies the whole page at four bytes a pixel. The width is widened to size_t first, so
        // the product is not computed in int.
        return std::vector<uint8_t>(page->data(), page->data() + size_t(page->width()) * page->height() * 4);
    };
    auto centre = [](engine::UIAtlas& atlas) {
        const auto* box = atlas.GetSprite("Box");
        // Two pixels in from the left at mid height is clear of the rounded corners and of the
        // glyph in the middle, so the sample shows the plain fill colour.
        return atlas.texture()->GetPixel(box->x + 2, box->y + 8);
    };

    write("#ff0000");
    std::string error;
    // No cache folder is passed here, so this page is drawn directly and serves as the reference.
    const auto drawn = UIAtlasRecipe::Load(recipe, error);
    ASSERT_TRUE(drawn) << error;
    const auto first = load();
    ASSERT_TRUE(first);
    ASSERT_TRUE(std::filesystem::exists(cached));
    EXPECT_EQ(bytes(*first), bytes(*drawn)) << "a page from the cache is the page drawn";

    // Taken back, not drawn: a page marked in the file shows up in the loaded atlas.
    {
        std::fstream file(cached, std::ios::in | std::ios::out | std::ios::binary);
        // The page data ends the file, so replacing the last byte changes one byte of the page
        // while the file keeps its length and its key.
        file.seekp(-1, std::ios::end);
        file.put(char(0x5a));
    }
    const auto again = load();
    ASSERT_TRUE(again);
    // The mark can only come from the file; a freshly drawn page would not carry it.
    EXPECT_EQ(bytes(*again).back(), 0x5a);

    write("#00ff00");
    const auto changed = load();
    ASSERT_TRUE(changed);
    EXPECT_EQ(centre(*changed), Color::green())
        << "a changed recipe is drawn again, not taken from the cache";
    // This load comes after the green page was stored, so it must give the same bytes as the page
    // just drawn.
    EXPECT_EQ(bytes(*load()), bytes(*changed)) << "and its page replaces the stale one";

    // A cut file is not used.
    std::filesystem::resize_file(cached, std::filesystem::file_size(cached) / 2);
    // The colour changes together with the cut, and the page must come out blue, whatever is left
    // in the file.
    write("#0000ff");
    const auto cut = load();
    ASSERT_TRUE(cut);
    EXPECT_EQ(centre(*cut), Color::blue());
    write("#00ff00");
    // The previous load dealt with the blue recipe, and now the recipe is green again with only
    // 100 bytes of cache left. That is far less than the 1024 bytes a 16 by 16 box needs at four
    // bytes a pixel. The result must match the earlier green page byte for byte.
    std::filesystem::resize_file(cached, 100);
    EXPECT_EQ(bytes(*load()), bytes(*changed));
}

}  // namespace

namespace {

// Glyph text is UTF-8: "é" draws the letter with its accent, not a replacement mark.
TEST_F(AtlasResourcesTest, GlyphsAreReadAsUtf8) {
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    std::string error;
    auto atlas = UIAtlasRecipe::Parse(R"({"sprites": [
        {"name": "E", "size": [32, 40], "shape": "none", "glyph": "e", "textColor": "#ffffff", "textSize": 28},
        {"name": "EAcute", "size": [32, 40], "shape": "none", "glyph": "é", "textColor": "#ffffff", "textSize": 28}]})",
                                      "Glyphs", error);
    ASSERT_TRUE(atlas) << error;
    const engine::Texture2D* page = atlas->texture();
    const auto* e = atlas->GetSprite("E");
    const auto* acute = atlas->GetSprite("EAcute");
    // Counts pixels with alpha above one half: inked for the plain letter's lower part, differ
    // where the two glyphs disagree there, and accent for ink that only the accented letter has
    // near the top.
    int inked = 0, differ = 0, accent = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float a = page->GetPixel(e->x + x, e->y + y).a;
            const float b = page->GetPixel(acute->x + x, acute->y + y).a;
            // Rows are counted from the top of the 40 pixel sprite. From 24 down the two letters
            // must match, above 14 only the accent may add ink, and the rows between are left out
            // of the counts. Text decoded byte by byte would draw other characters and break the
            // match.
            if (y >= 24) {
                inked += a > 0.5f;
                differ += (a > 0.5f) != (b > 0.5f);
            } else if (y < 14) {
                accent += (b > 0.5f) && !(a > 0.5f);
            }
        }
    }
    EXPECT_GT(inked, 20) << "the letter's lower half is drawn";
    EXPECT_EQ(differ, 0) << "both share the letter's lower half";
    EXPECT_GT(accent, 3) << "only the accented one has ink above the letter";
}

}  // namespace
