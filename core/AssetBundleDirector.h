// The one place characters, stadium backgrounds, chest models, spell models, card pictures and crest parts
// are loaded from. Most ship with the game as templates with fixed resource paths; the characters and
// stadiums of the later stadiums come from two downloadable content packs, "characters" and "stadiums",
// which the player needs only from the fifth stadium (index 4) on.
//
// A content pack is data, never code: a JSON object {"bundle": name, "assets": {assetName: {"template":
// shipped template path, "sprite": sprite name, "size": [w, h], "color": "#rrggbb", "parts": {childName:
// {"sprite", "size", "color"}}}}}. Each asset is made from a template the game ships, its sprites dressed
// as the pack says (the root's, and those of the named children). A pack is used only when
// its SHA-256 matches the version service's hash for it; a good pack is kept in the data folder under its
// version, so a later start with the same version and hash does not download it again.
//
// The loaders return the resource path of the template to instantiate (engine::Resources::Instantiate),
// or nothing (logged) when there is none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/Result.h"

class AssetBundleDirector : public engine::Component {
  public:
    static constexpr const char* kCharactersBundle = "characters";
    static constexpr const char* kStadiumsBundle = "stadiums";
    // Stadiums 0 to 3 ship with the game; the characters and backgrounds of later ones come from the packs.
    static constexpr int32_t kShippedStadiums = 4;
    // Data-folder subfolder of the kept packs, and the prefix of the resource paths of their assets.
    static constexpr const char* kCacheFolder = "Bundles";

    // How a pack dresses one sprite of an asset.
    struct Dress {
        std::string sprite;
        std::optional<engine::Vector2> size;
        std::optional<engine::Color> color;
    };
    // One asset of a pack: the shipped template and its dressed sprites by child name ("" the root).
    struct PackAsset {
        std::string templatePath;
        std::map<std::string, Dress> dresses;
    };
    // A parsed content pack.
    struct ContentPack {
        std::string bundle;
        std::map<std::string, PackAsset> assets;

        // Fails on anything but a pack of that name whose assets each name a template.
        [[nodiscard]] static platform::Result<ContentPack> Parse(std::string_view json,
                                                                 std::string_view bundle);
    };

    static inline AssetBundleDirector* instance = nullptr;

    // True when the packs are not needed or both are in place.
    bool isBundlesLoaded = false;
    // True once the last Initialize ended in the download error (a pack missing, unreadable or tampered).
    bool hasFailed = false;
    // 0 to 1 while "characters" downloads, then 1 to 2 while "stadiums" does.
    float currentProgress = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    // Downloads the packs when the player's highest stadium needs them; ends with isBundlesLoaded true, or
    // with the download error message (its button restarts the loading) and isBundlesLoaded false.
    engine::Routine Initialize();

    // The shipped templates, and the pack assets of the director's loaded packs.
    [[nodiscard]] static std::optional<std::string> LoadChestSlot(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadChestOpen(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadChestInfo(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadChestTexture(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadCharacter(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadStadium(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadSpellUI(int32_t id);
    [[nodiscard]] static std::optional<std::string> LoadBigCard(const std::string& card);
    [[nodiscard]] static std::optional<std::string> LoadOtherTexture(const std::string& textureName);
    [[nodiscard]] static std::optional<std::string> LoadClubCrest(const std::string& textureName);

    // "Stadiums/Stadium_03" for 3: the shipped template of a stadium below kShippedStadiums.
    [[nodiscard]] static std::string StadiumPath(int32_t id);

    // Character ids shipped with the game: 0 to 16, 21, 26 and 27.
    [[nodiscard]] static bool IsShippedCharacter(int32_t id);
    // The pack asset's resource path once its pack is loaded ("Bundles/characters/Character_022").
    [[nodiscard]] static std::string BundlePath(std::string_view bundle, std::string_view asset);
    // base joined with name as a path: one "/" between them.
    [[nodiscard]] static std::string JoinUrl(const std::string& base, const std::string& name);

    // Drops the loaded packs, their templates and every object made from them.
    void UnloadBundles();
    [[nodiscard]] bool HasBundle(std::string_view bundle) const;

  private:
    // Fetches one pack (from the kept copy when its version and hash match, else downloading it), checks
    // and installs it; sets ok.
    engine::Routine Fetch(std::string bundle, std::string url, int32_t version, std::string hash,
                          float progressBase, bool& ok);
    void Install(ContentPack pack);
    void Failed(const std::string& why);
    [[nodiscard]] static std::optional<std::string> Shipped(const std::string& path);
    [[nodiscard]] static std::optional<std::string> FromBundle(std::string_view bundle,
                                                               const std::string& asset);

    std::map<std::string, ContentPack> bundles_;
    std::vector<engine::Ref<engine::GameObject>> loadedObjects_;
};
