// The UI's shared resources: atlases drawn from the recipe files, fonts by file and by language, and
// labelled placeholders for sprites that are missing. They belong to the running engine and go with it.
// Failures are logged naming the file; the game then goes on with placeholders.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Texture2D.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"

namespace engine {

class UIResources {
  public:
    // Folder of the recipes and font settings ("<data>/ui" unless the setting "uiFolder" names another).
    [[nodiscard]] static std::string Folder();
    // Loads every "*.atlas.json" of the folder and the font settings "fonts.json".
    static void LoadAll(const std::string& folder = Folder());
    // Loads one recipe; the setting "uiAtlasCache" names a folder where drawn pages are kept between
    // starts (none: every start draws). A failure logs an error naming the file and registers an empty atlas
    // of that name, so its sprites draw as placeholders.
    static UIAtlas* LoadAtlas(const std::string& path);
    static UIAtlas* AddAtlas(std::unique_ptr<UIAtlas> atlas);
    // A loaded atlas by name, or null.
    [[nodiscard]] static UIAtlas* GetAtlas(const std::string& name);
    [[nodiscard]] static std::vector<UIAtlas*> Atlases();

    // Font settings: {"folder": ..., "default": file, "bold": file, "languages": {language: file}}.
    static bool LoadFontSettings(const std::string& path);
    // A font by file name (looked up in the font folder unless it is a path); cached.
    [[nodiscard]] static UIFont* GetFont(const std::string& file);
    [[nodiscard]] static UIFont* DefaultFont();
    [[nodiscard]] static UIFont* BoldFont();
    // The language's font from the settings; the default font for a language without one.
    [[nodiscard]] static UIFont* FontForLanguage(const std::string& language);

    // A visible picture with the missing sprite's name; the first request for a name logs an error.
    [[nodiscard]] static Texture2D* Placeholder(const std::string& name);
    [[nodiscard]] static Texture2D* WhiteTexture();
};

}  // namespace engine
