/*
 * Builds a UI atlas from a JSON recipe. Load reads the file and derives the atlas name and cache
 * path; Parse validates each sprite, packs all of them into one page and then fills the page from
 * the disk cache or by drawing the shapes. The cache holds pixels alone: sprite positions are
 * recomputed every time, so the packing must give the same result for the same recipe. A bad
 * recipe gives null with a message in error, while a cache failure just means drawing again.
 */
#include "engine/ui/UIAtlasRecipe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/ui/UIDrawing.h"
#include "engine/ui/UIResources.h"

namespace engine {

namespace {

using nlohmann::json;

// One parsed sprite: data ends up in the atlas, while style is needed just for drawing and is then
// dropped.
struct SpriteRecipe {
    UISpriteData data;
    detail::ShapeStyle style;
};

// Reads [l, b, r, t] or one number for all four.
bool ReadSides(const json& j, const char* key, int& l, int& b, int& r, int& t, std::string& error) {
    // The entry is optional: an absent key counts as success and leaves the outputs at their
    // defaults.
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (v.is_number_integer()) {
        l = b = r = t = v.get<int>();
        return true;
    }
    if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const json& e) {
            return e.is_number_integer() && e.get<int>() >= 0;
        })) {
        l = v[0];
        b = v[1];
        r = v[2];
        t = v[3];
        return true;
    }
    error = std::string("'") + key + "' must be a whole number or [left, bottom, right, top]";
    return false;
}

// Like ReadSides, leaves out untouched when the key is absent or wrong; error is set only on
// false.
bool ReadColor(const json& j, const char* key, Color& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) {
        error = std::string("'") + key + "' must be a colour text like \"#rrggbb\"";
        return false;
    }
    auto c = UIAtlasRecipe::ParseColor(j[key].get<std::string>());
    if (!c) {
        error = std::string("'") + key + "' is not a colour: " + j[key].get<std::string>();
        return false;
    }
    out = *c;
    return true;
}

// The drawn page kept on disk: a magic, the recipe's key, the page's size, then its RGBA bytes.
constexpr char kCacheMagic[8] = {'K', 'V', 'A', 'T', 'L', 'A', 'S', '1'};

// FNV-1a over a run of bytes. The hash so far goes in as h, so several pieces chain into one key.
uint64_t Fnv1a(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// Whether the cache file holds a page of this key and size; fills the page when it does.
bool ReadCache(const std::string& file, uint64_t key, Texture2D& page) {
    std::ifstream in(file, std::ios::binary);
    char magic[8];
    uint64_t storedKey = 0;
    int32_t size[2] = {0, 0};
    // The checks run from cheapest to dearest, so a foreign or outdated file is turned down before
    // any pixels are read.
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kCacheMagic, sizeof magic) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(&storedKey), sizeof storedKey) || storedKey != key) return false;
    if (!in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != page.width() ||
        size[1] != page.height()) {
        return false;
    }
    // Read whole before anything is kept: a short file leaves the page as it was.
    std::vector<char> pixels(size_t(page.width()) * size_t(page.height()) * 4);
    if (!in.read(pixels.data(), std::streamsize(pixels.size()))) return false;
    // A longer file is not one this game wrote.
    if (in.peek() != std::char_traits<char>::eof()) return false;
    std::memcpy(page.data(), pixels.data(), pixels.size());
    return true;
}

// Written beside and renamed into place, so a reader never meets half a page.
void WriteCache(const std::string& file, uint64_t key, const Texture2D& page) {
    std::error_code ec;
    // The error is not checked here: if the folder is missing, opening the file below fails and is
    // handled there.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    const std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const int32_t size[2] = {page.width(), page.height()};
        out.write(kCacheMagic, sizeof kCacheMagic);
        out.write(reinterpret_cast<const char*>(&key), sizeof key);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(page.data()),
                  std::streamsize(page.width()) * page.height() * 4);
        // A stream stays failed after its first error, so this one test also catches a failed open
        // or any failed write above.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // Happens after the block above has closed the stream, since some platforms refuse to rename
    // an open file.
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace

// Hashes everything the drawn pixels depend on: the drawing version, the name, the recipe text and
// the bold font's path, size and write time. A change in one of them gives another key, and
// ReadCache then refuses the old page.
uint64_t UIAtlasRecipe::CacheKey(const std::string& text, const std::string& name) {
    // Bump the version whenever the drawing itself changes what it puts into a page.
    static const char kVersion[] = "kickvale-atlas-drawing-1";
    uint64_t h = Fnv1a(0xcbf29ce484222325ull, kVersion, sizeof kVersion);
    // The + 1 includes the terminating zero, which separates the pieces: without it name "ab" with
    // text "c" would hash like "a" with "bc".
    h = Fnv1a(h, name.data(), name.size() + 1);
    h = Fnv1a(h, text.data(), text.size());
    // Texts are drawn with the bold font: a different font file draws a different page.
    if (UIFont* font = UIResources::BoldFont()) {
        const std::string& path = font->path();
        h = Fnv1a(h, path.data(), path.size() + 1);
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(path, ec);
        // An unreadable size or time counts as 0, so the key is still produced.
        const uint64_t size = ec ? 0 : uint64_t(bytes);
        const auto stamp = std::filesystem::last_write_time(path, ec);
        const int64_t written = ec ? 0 : int64_t(stamp.time_since_epoch().count());
        h = Fnv1a(h, &size, sizeof size);
        h = Fnv1a(h, &written, sizeof written);
    }
    return h;
}

// Accepts "#rrggbb" and "#rrggbbaa" in either letter case. "#ff8000" gives 255, 128, 0 and, with
// no alpha digits, the preset 255.
std::optional<Color> UIAtlasRecipe::ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    // i steps over pairs of digits and k over the channels; the length check above guarantees
    // whole pairs and at most four of them.
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int v = 0;
        for (size_t d = i; d < i + 2; ++d) {
            char c = text[d];
            int n = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (n < 0) return std::nullopt;
            v = v * 16 + n;
        }
        bytes[k] = v;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::unique_ptr<UIAtlas> UIAtlasRecipe::Load(const std::string& path, std::string& error,
                                             const std::string& cacheFolder) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "UI atlas recipe '" + path + "' could not be read";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    // The name then ends at the first dot: "ui/icons.atlas.json" becomes "icons".
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    auto atlas = Parse(ss.str(), name, error,
                       cacheFolder.empty() ? std::string() : cacheFolder + "/" + name + ".atlas");
    // Parse knows nothing of the file, so its message gets the path in front here.
    if (!atlas) error = "UI atlas recipe '" + path + "': " + error;
    return atlas;
}

std::unique_ptr<UIAtlas> UIAtlasRecipe::Parse(const std::string& text, const std::string& name,
                                              std::string& error, const std::string& cacheFile) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not valid JSON";
        return nullptr;
    }
    if (!root.contains("sprites") || !root["sprites"].is_array()) {
        error = "no 'sprites' list";
        return nullptr;
    }
    std::string atlasName = root.value("atlas", name);
    auto atlas = std::make_unique<UIAtlas>(atlasName);
    if (root.contains("pixelSize") && root["pixelSize"].is_number())
        atlas->pixelSize(root["pixelSize"].get<float>());

    std::vector<SpriteRecipe> recipes;
    for (const json& s : root["sprites"]) {
        SpriteRecipe r;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            s["name"].get<std::string>().empty()) {
            // Each earlier sprite has been added to recipes, so its size is this sprite's
            // zero-based index in the list.
            error = "sprite " + std::to_string(recipes.size()) + " has no name";
            return nullptr;
        }
        r.data.name = s["name"].get<std::string>();
        auto fail = [&](const std::string& why) {
            error = "sprite '" + r.data.name + "': " + why;
            return nullptr;
        };
        if (!s.contains("size") || !s["size"].is_array() || s["size"].size() != 2 ||
            !s["size"][0].is_number_integer() || !s["size"][1].is_number_integer()) {
            return fail("'size' must be [width, height]");
        }
        r.data.width = s["size"][0];
        r.data.height = s["size"][1];
        if (r.data.width < 1 || r.data.height < 1 || r.data.width > 2048 || r.data.height > 2048) {
            return fail("size must be 1..2048 pixels");
        }
        std::string why;
        if (!ReadSides(s, "border", r.data.borderLeft, r.data.borderBottom, r.data.borderRight,
                       r.data.borderTop, why) ||
            !ReadSides(s, "padding", r.data.paddingLeft, r.data.paddingBottom, r.data.paddingRight,
                       r.data.paddingTop, why)) {
            return fail(why);
        }
        // Opposite borders may meet but not overlap: 8 + 8 fits a width of 16 but not 15.
        if (r.data.borderLeft + r.data.borderRight > r.data.width ||
            r.data.borderTop + r.data.borderBottom > r.data.height) {
            return fail("border is wider than the sprite");
        }
        auto& st = r.style;
        const std::string shape = s.value("shape", std::string("rect"));
        const auto kind = detail::ParseShapeKind(shape);
        if (!kind) return fail("unknown shape '" + shape + "'");
        st.shape = *kind;
        st.radius = s.value("radius", 0.0f);
        st.outlineWidth = s.value("outlineWidth", 0.0f);
        st.direction = detail::ParseShapeDirection(s.value("direction", std::string("up")));
        st.text = s.value("text", std::string());
        // "glyph" is a second way to give the text, used when "text" is absent or empty.
        if (st.text.empty()) st.text = s.value("glyph", std::string());
        st.textSize = s.value("textSize", 0);
        if (!ReadColor(s, "color", st.color, why) || !ReadColor(s, "color2", st.color2, why) ||
            !ReadColor(s, "outline", st.outline, why) || !ReadColor(s, "textColor", st.textColor, why)) {
            return fail(why);
        }
        // Must follow the colour reads: a sprite with one colour gets it at both ends instead of
        // the style's default second colour.
        if (!s.contains("color2")) st.color2 = st.color;
        recipes.push_back(std::move(r));
    }

    // Shelf packing into one page 1024 wide with a 2-pixel gap, tallest sprites first.
    std::vector<size_t> order(recipes.size());
    // Indices are sorted instead of the recipes, so the atlas lists its sprites in file order
    // whatever the packing.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so sprites of equal height keep their file order and a recipe packs the same way
    // each run, as a cached page requires.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return recipes[a].data.height > recipes[b].data.height; });
    const int pageWidth = 1024, gap = 2;
    int x = gap, y = gap, shelf = 0;
    for (size_t i : order) {
        auto& d = recipes[i].data;
        // Starts a new shelf when the sprite and its right-hand gap don't fit. Widths 500, 500 and
        // 100 go to x = 2 and 504; the third would start at 1006 and need 1108, so it drops to x =
        // 2 below.
        if (x + d.width + gap > pageWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        d.x = x;
        d.y = y;
        x += d.width + gap;
        // With the tallest first, the shelf's first sprite sets its height.
        shelf = std::max(shelf, d.height);
    }
    // Doubles from 64 until the last shelf and its gap fit: y = 304 with a shelf of 40 needs 346,
    // giving 512.
    int pageHeight = 64;
    while (pageHeight < y + shelf + gap) pageHeight *= 2;
    auto page = std::make_unique<Texture2D>(atlasName, pageWidth, pageHeight);
    const uint64_t key = cacheFile.empty() ? 0 : CacheKey(text, name);
    // A failed ReadCache leaves the new page fully transparent, so drawing starts from a blank
    // page either way.
    if (cacheFile.empty() || !ReadCache(cacheFile, key, *page)) {
        for (const auto& r : recipes)
            detail::DrawShape(*page, r.data.x, r.data.y, r.data.width, r.data.height, r.style);
        if (!cacheFile.empty()) WriteCache(cacheFile, key, *page);
    }
    // ReadCache writes through data(), which doesn't raise the version, so the change is announced
    // here for both paths.
    page->MarkChanged();
    atlas->SetTexture(std::move(page));
    // Copied after packing, when x and y hold their final places.
    for (auto& r : recipes) atlas->spriteList().push_back(r.data);
    return atlas;
}

}  // namespace engine
