#include "engine/ui/UIAtlasRecipe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ui/UIDrawing.h"

namespace engine {

namespace {

using nlohmann::json;

struct SpriteRecipe {
    UISpriteData data;
    detail::ShapeStyle style;
};

// Reads [l, b, r, t] or one number for all four.
bool ReadSides(const json& j, const char* key, int& l, int& b, int& r, int& t, std::string& error) {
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

}  // namespace

std::optional<Color> UIAtlasRecipe::ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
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

std::unique_ptr<UIAtlas> UIAtlasRecipe::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "UI atlas recipe '" + path + "' could not be read";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    auto atlas = Parse(ss.str(), name, error);
    if (!atlas) error = "UI atlas recipe '" + path + "': " + error;
    return atlas;
}

std::unique_ptr<UIAtlas> UIAtlasRecipe::Parse(const std::string& text, const std::string& name,
                                              std::string& error) {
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
        if (r.data.borderLeft + r.data.borderRight > r.data.width ||
            r.data.borderTop + r.data.borderBottom > r.data.height) {
            return fail("border is wider than the sprite");
        }
        auto& st = r.style;
        st.shape = s.value("shape", std::string("rect"));
        if (!detail::IsKnownShape(st.shape)) return fail("unknown shape '" + st.shape + "'");
        st.radius = s.value("radius", 0.0f);
        st.outlineWidth = s.value("outlineWidth", 0.0f);
        st.direction = s.value("direction", std::string("up"));
        st.text = s.value("text", std::string());
        if (st.text.empty()) st.text = s.value("glyph", std::string());
        st.textSize = s.value("textSize", 0);
        if (!ReadColor(s, "color", st.color, why) || !ReadColor(s, "color2", st.color2, why) ||
            !ReadColor(s, "outline", st.outline, why) || !ReadColor(s, "textColor", st.textColor, why)) {
            return fail(why);
        }
        if (!s.contains("color2")) st.color2 = st.color;
        recipes.push_back(std::move(r));
    }

    // Shelf packing into one page 1024 wide with a 2-pixel gap, tallest sprites first.
    std::vector<size_t> order(recipes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return recipes[a].data.height > recipes[b].data.height; });
    const int pageWidth = 1024, gap = 2;
    int x = gap, y = gap, shelf = 0;
    for (size_t i : order) {
        auto& d = recipes[i].data;
        if (x + d.width + gap > pageWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        d.x = x;
        d.y = y;
        x += d.width + gap;
        shelf = std::max(shelf, d.height);
    }
    int pageHeight = 64;
    while (pageHeight < y + shelf + gap) pageHeight *= 2;
    auto page = std::make_unique<Texture2D>(atlasName, pageWidth, pageHeight);
    for (const auto& r : recipes)
        detail::DrawShape(*page, r.data.x, r.data.y, r.data.width, r.data.height, r.style);
    page->MarkChanged();
    atlas->SetTexture(std::move(page));
    for (auto& r : recipes) atlas->spriteList().push_back(r.data);
    return atlas;
}

}  // namespace engine
