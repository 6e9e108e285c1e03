/*
 * Keeps one State per engine holding atlases, fonts, placeholder pictures and the white texture,
 * and hands out raw pointers into it. LoadAll reads a folder: the atlas recipes in sorted order,
 * then the font settings, which only record names and a folder. Fonts, placeholders and the white
 * texture are made when first asked for and then reused.
 */
#include "engine/ui/UIResources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/UIAtlasRecipe.h"
#include "engine/ui/UIDrawing.h"

namespace engine {

namespace {

// The unique_ptrs own the objects, so pointers handed out survive growth of the vector and maps.
// They end when their entry is erased or the State goes.
struct State {
    std::vector<std::unique_ptr<UIAtlas>> atlases;
    std::map<std::string, std::unique_ptr<UIFont>> fonts;
    std::string fontFolder = "/usr/share/fonts/truetype/dejavu";
    std::string defaultFont = "DejaVuSans.ttf";
    std::string boldFont = "DejaVuSans-Bold.ttf";
    std::map<std::string, std::string> languageFonts;
    std::map<std::string, std::unique_ptr<Texture2D>> placeholders;
    std::unique_ptr<Texture2D> white;
};

// Each engine loads its own atlases and fonts; they go with it.
State& S() {
    return Engine::Get().State<State>();
}

}  // namespace

std::string UIResources::Folder() {
    std::string configured = Settings::Global().GetString("uiFolder");
    return configured.empty() ? std::string(KICKVALE_DATA_DIR) + "/ui" : configured;
}

void UIResources::LoadAll(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> recipes;
    // With an error_code, a folder that can't be opened gives an empty loop instead of an
    // exception, and loading goes on to the fonts.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string file = entry.path().filename().string();
        // The suffix is 11 characters long, so the size test skips a file with nothing before it.
        if (file.size() > 11 && file.ends_with(".atlas.json")) recipes.push_back(entry.path().string());
    }
    if (ec) Log::Error("UI resources: folder '" + folder + "' could not be read: " + ec.message());
    // Directory order is unspecified. Sorting fixes the load order, and with it which atlas stays
    // when two share a name.
    std::sort(recipes.begin(), recipes.end());
    for (const auto& r : recipes) LoadAtlas(r);
    std::string fonts = folder + "/fonts.json";
    if (std::filesystem::exists(fonts)) LoadFontSettings(fonts);
}

UIAtlas* UIResources::LoadAtlas(const std::string& path) {
    std::string error;
    auto atlas = UIAtlasRecipe::Load(path, error, Settings::Global().GetString("uiAtlasCache"));
    if (!atlas) {
        Log::Error(error + "; its sprites draw as placeholders");
        // The name runs from the last slash to the first dot: "ui/common.atlas.json" gives
        // "common". A path without a slash works too, since npos + 1 is 0.
        std::string name = path.substr(path.find_last_of('/') + 1);
        atlas = std::make_unique<UIAtlas>(name.substr(0, name.find('.')));
    }
    return AddAtlas(std::move(atlas));
}

UIAtlas* UIResources::AddAtlas(std::unique_ptr<UIAtlas> atlas) {
    auto& list = S().atlases;
    // A new atlas replaces one of the same name, which is destroyed here, so pointers to the old
    // atlas must not be used afterwards. The argument must not be null, because its name is read.
    std::erase_if(list, [&](const auto& a) { return a->name() == atlas->name(); });
    list.push_back(std::move(atlas));
    return list.back().get();
}

UIAtlas* UIResources::GetAtlas(const std::string& name) {
    for (const auto& a : S().atlases) {
        if (a->name() == name) return a.get();
    }
    return nullptr;
}

std::vector<UIAtlas*> UIResources::Atlases() {
    std::vector<UIAtlas*> out;
    for (const auto& a : S().atlases) out.push_back(a.get());
    return out;
}

bool UIResources::LoadFontSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    // Exceptions are switched off, so bad JSON comes back as a discarded value. A missing,
    // malformed or non-object file then ends in the same error branch, before any setting is
    // touched.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        Log::Error("UI font settings '" + path + "' could not be read; using the default fonts");
        return false;
    }
    State& s = S();
    // Only a string overwrites the current setting, so a file may give just some of the keys and
    // leave the rest as they were.
    auto text = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    text("folder", s.fontFolder);
    text("default", s.defaultFont);
    text("bold", s.boldFont);
    if (j.contains("languages") && j["languages"].is_object()) {
        for (const auto& [language, file] : j["languages"].items()) {
            if (file.is_string()) s.languageFonts[language] = file.get<std::string>();
        }
    }
    return true;
}

UIFont* UIResources::GetFont(const std::string& file) {
    State& s = S();
    // A name with a slash is used as it stands; a bare one goes under "uiFontFolder" if set, else
    // under the font folder. The cache is keyed by the resulting path, so after a folder change
    // the same bare name gets its own entry.
    std::string path = file.find('/') == std::string::npos ? s.fontFolder + "/" + file : file;
    std::string override = Settings::Global().GetString("uiFontFolder");
    if (!override.empty() && file.find('/') == std::string::npos) path = override + "/" + file;
    auto& slot = s.fonts[path];
    // A slot left empty is tried again on the next request.
    if (!slot) slot = UIFont::Load(path);
    return slot.get();
}

UIFont* UIResources::DefaultFont() {
    return GetFont(S().defaultFont);
}
UIFont* UIResources::BoldFont() {
    return GetFont(S().boldFont);
}

UIFont* UIResources::FontForLanguage(const std::string& language) {
    auto it = S().languageFonts.find(language);
    return it != S().languageFonts.end() ? GetFont(it->second) : DefaultFont();
}

Texture2D* UIResources::Placeholder(const std::string& name) {
    auto& slot = S().placeholders[name];
    if (slot) return slot.get();
    Log::ErrorOnce("sprite:" + name, "UI sprite '" + name + "' is missing; drawing a placeholder");
    slot = std::make_unique<Texture2D>("placeholder:" + name, 128, 32);
    detail::ShapeStyle st;
    st.color = st.color2 = Color::FromBytes(230, 0, 200);
    st.outline = Color::FromBytes(40, 0, 40);
    st.outlineWidth = 2.0f;
    detail::DrawShape(*slot, 0, 0, 128, 32, st);
    detail::DrawText(*slot, 2, 0, 124, 32, name.empty() ? std::string("?") : name, Color::white(), 14);
    slot->MarkChanged();
    return slot.get();
}

Texture2D* UIResources::WhiteTexture() {
    auto& w = S().white;
    if (!w) {
        w = std::make_unique<Texture2D>("white", 4, 4);
        w->Clear(Color::white());
    }
    return w.get();
}

}  // namespace engine
