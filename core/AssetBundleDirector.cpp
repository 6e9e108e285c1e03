/*
 * Decides where the template behind an asset id comes from, and downloads, checks and registers
 * the templates that do not ship with the game. Initialize runs Fetch for one pack after the
 * other; Fetch takes the text from disk or network, tests its hash, parses it and passes it to
 * Install, which registers one builder per asset. The static loaders then only turn an id into a
 * resource path, so they find pack assets once Install has run. UnloadBundles reverses Install and
 * also runs before a new download and when the director is destroyed.
 */
#include "core/AssetBundleDirector.h"

#include <cstdio>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/NetworkHooks.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "platform/Crypto.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/PersistentFiles.h"

namespace {

const bool kReset = engine::OnProcessReset([] { AssetBundleDirector::instance = nullptr; });

// The digits argument is a minimum width, padded with zeros: id 22 with 3 digits after
// "Character_" gives "Character_022", while a longer number keeps all its digits. The result is
// cut at 95 characters, so prefixes must stay short.
std::string Numbered(const char* prefix, int32_t id, int digits) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s%0*d", prefix, digits, id);
    return buffer;
}

std::string Sha256Hex(std::string_view data) {
    return platform::Crypto::Hex(platform::Crypto::Sha256(data));
}

// The version is part of the file name, so a new version misses the old copy and is downloaded:
// version 7 of "characters" is kept as "Bundles/characters_7".
std::string CacheName(const std::string& bundle, int32_t version) {
    return std::string(AssetBundleDirector::kCacheFolder) + "/" + bundle + "_" + std::to_string(version);
}

// Removes the kept copies of a pack's other versions.
void DropOtherVersions(const platform::PersistentFiles& files, const std::string& bundle, int32_t version) {
    auto names = files.List(AssetBundleDirector::kCacheFolder);
    if (!names) return;
    // The underscore belongs to the prefix so that a pack whose name merely begins with this one
    // keeps its files.
    const std::string prefix = bundle + "_";
    const std::string keep = prefix + std::to_string(version);
    for (const std::string& name : names.Value()) {
        if (name.rfind(prefix, 0) == 0 && name != keep) {
            (void)files.Delete(std::string(AssetBundleDirector::kCacheFolder) + "/" + name);
        }
    }
}

// The sprite, size and colour of one dressing; fails on a mistyped size or colour.
platform::Result<AssetBundleDirector::Dress> ReadDress(const platform::Json& entry) {
    AssetBundleDirector::Dress dress;
    platform::Read(entry, "sprite", dress.sprite);
    // An absent size or colour is no error: the optional stays empty and Apply then leaves the
    // template's own value in place.
    if (auto size = entry.find("size"); size != entry.end()) {
        if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number())
            return platform::Fail("size is not [w, h]");
        dress.size = engine::Vector2((*size)[0].get<float>(), (*size)[1].get<float>());
    }
    if (auto color = entry.find("color"); color != entry.end()) {
        const std::string text = color->is_string() ? color->get<std::string>() : std::string();
        const engine::Color value = CorvathUtils::HexToColor(text);
        // Zero alpha is taken as a failed conversion, except in text of nine characters such as
        // "#11223300", where the last two digits give the alpha and may be zero.
        if (text.empty() || (value.a == 0.0f && text.size() != 9))
            return platform::Fail("color is not \"#rrggbb\"");
        dress.color = value;
    }
    return dress;
}

void Apply(const AssetBundleDirector::Dress& dress, engine::GameObject* object) {
    auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    if (!dress.sprite.empty()) sprite->spriteName = dress.sprite;
    if (dress.size) sprite->size = *dress.size;
    if (dress.color) sprite->color = *dress.color;
}

}  // namespace

// ---------------------------------------------------------------- content packs

platform::Result<AssetBundleDirector::ContentPack> AssetBundleDirector::ContentPack::Parse(
    std::string_view json, std::string_view bundle) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("not JSON: " + parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("not a JSON object");
    ContentPack pack;
    // The name inside the pack must match the one asked for, so a stadium pack served in place of
    // the characters is refused even when its text is well formed.
    if (!platform::Read(j, "bundle", pack.bundle) || pack.bundle != bundle)
        return platform::Fail("it is not the \"" + std::string(bundle) + "\" pack");
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_object()) return platform::Fail("it has no assets");
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        const platform::Json& entry = it.value();
        PackAsset asset;
        if (!entry.is_object() || !platform::Read(entry, "template", asset.templatePath) ||
            asset.templatePath.empty())
            return platform::Fail("asset \"" + it.key() + "\" names no template");
        auto root = ReadDress(entry);
        if (!root) return platform::Fail("asset \"" + it.key() + "\": " + root.Error());
        // The root's dressing is stored under the empty name, which is why a part with an empty
        // name is refused below: emplace would silently keep the root's entry and lose the part.
        asset.dresses.emplace("", std::move(root).Value());
        if (auto parts = entry.find("parts"); parts != entry.end()) {
            if (!parts->is_object())
                return platform::Fail("asset \"" + it.key() + "\": parts is not an object");
            for (auto part = parts->begin(); part != parts->end(); ++part) {
                // A part that is not an object becomes a failed result too, so the check below
                // reports both kinds of failure with the asset and part names.
                auto dress = part.value().is_object()
                                 ? ReadDress(part.value())
                                 : platform::Result<Dress>(platform::Fail("not an object"));
                if (part.key().empty() || !dress)
                    return platform::Fail("asset \"" + it.key() + "\", part \"" + part.key() +
                                          "\": " + (dress ? std::string("no name") : dress.Error()));
                asset.dresses.emplace(part.key(), std::move(dress).Value());
            }
        }
        pack.assets.emplace(it.key(), std::move(asset));
    }
    return pack;
}

// ---------------------------------------------------------------- lifetime

void AssetBundleDirector::Awake() {
    // A second director removes itself and leaves the first in charge. Its OnDestroy then sees
    // that it is not the instance and returns, so the templates registered by the first one stay.
    if (instance && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AssetBundleDirector::OnDestroy() {
    if (instance != this) return;
    UnloadBundles();
    instance = nullptr;
}

// ---------------------------------------------------------------- downloads

std::string AssetBundleDirector::JoinUrl(const std::string& base, const std::string& name) {
    // An empty base yields the bare name, without a leading slash.
    if (base.empty() || base.back() == '/') return base + name;
    return base + "/" + name;
}

engine::Routine AssetBundleDirector::Initialize() {
    // Both flags are cleared before the first wait, so a caller polling them after a restart does
    // not read the result of the previous run.
    isBundlesLoaded = false;
    hasFailed = false;
    co_await engine::NextFrame();
    GameManager* gm = GameManager::Instance();
    const PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    // With a highest stadium of 3 the routine ends here and reports success without any download;
    // with 4 it goes on. A missing profile also takes this exit.
    if (!profile || profile->max_stadium < kShippedStadiums) {
        isBundlesLoaded = true;
        co_return;
    }
    // Packs of an earlier run go first, so their templates and objects do not mix with those about
    // to be installed.
    UnloadBundles();
    currentProgress = 0.0f;
    const GameVersionManager* version = gm->gameVersionManager.get();
    if (!version) {
        Failed("there is no version record");
        co_return;
    }
    // This platform takes the packs from the address the development builds use.
    const std::string base = version->assetbundleAndroid;
    // Fetch writes its outcome here by reference. The variable lives in this routine's frame,
    // which stays in place while Fetch is awaited. On false the error has already been shown, so
    // the routine just ends.
    bool ok = false;
    co_await Fetch(kCharactersBundle, JoinUrl(base, kCharactersBundle), version->versionBundleCharacters,
                   version->hashBundleCharacters, 0.0f, ok);
    if (!ok) co_return;
    currentProgress = 0.0f;
    co_await Fetch(kStadiumsBundle, JoinUrl(base, kStadiumsBundle), version->versionBundleStadiums,
                   version->hashBundleStadiums, 1.0f, ok);
    if (!ok) co_return;
    isBundlesLoaded = true;
}

// The texts are taken by value because the routine waits across frames, when a caller's temporary
// such as the joined address could be gone.
engine::Routine AssetBundleDirector::Fetch(std::string bundle, std::string url, int32_t version,
                                           std::string hash, float progressBase, bool& ok) {
    ok = false;
    // Without a hash there is nothing to check a pack against, so even a kept copy is not used.
    if (hash.empty()) {
        Failed("the version record gives no hash for the \"" + bundle + "\" pack");
        co_return;
    }
    const platform::PersistentFiles files;
    const std::string cacheName = CacheName(bundle, version);
    std::string body;
    bool kept = false;
    // The kept copy is hashed again at each use. One that was damaged or belongs to a different
    // hash under the same version falls through to the download, which overwrites it.
    if (auto cached = files.Read(cacheName); cached && Sha256Hex(cached.Value()) == hash) {
        body = std::move(cached).Value();
        kept = true;
    } else {
        std::shared_ptr<platform::HttpRequest> request = WebRequestDirector::Client().Get(url);
        while (!request->isDone()) {
            // With a base of 1, a half finished stadium download reads 1.5.
            currentProgress = progressBase + request->progress();
            co_await engine::NextFrame();
        }
        if (!request->succeeded()) {
            Failed("the \"" + bundle + "\" pack did not download (" + request->error() + ")");
            co_return;
        }
        body = request->body();
        if (Sha256Hex(body) != hash) {
            Failed("the \"" + bundle + "\" pack does not match its hash");
            co_return;
        }
    }
    auto pack = ContentPack::Parse(body, bundle);
    if (!pack) {
        // A kept copy that matches its hash but does not parse is deleted; otherwise the next
        // start would pick it again and fail the same way.
        if (kept) (void)files.Delete(cacheName);
        Failed("the \"" + bundle + "\" pack cannot be used: " + pack.Error());
        co_return;
    }
    if (!kept) {
        // Failing to store the pack is only a warning: the text in memory is already checked and
        // parsed, so this session can use it and a later start downloads it again.
        if (auto written = files.Write(cacheName, body); !written) {
            engine::Log::Warning("AssetBundleDirector: the \"" + bundle +
                                 "\" pack is not kept: " + written.Error());
        }
        DropOtherVersions(files, bundle, version);
    }
    currentProgress = progressBase + 1.0f;
    Install(std::move(pack).Value());
    ok = true;
}

void AssetBundleDirector::Install(ContentPack pack) {
    // The builders stay registered with the resources and may run much later, so they hold a Ref,
    // tested before use, instead of a plain pointer to the director.
    engine::Ref<AssetBundleDirector> self = this;
    for (const auto& entry : pack.assets) {
        // Each builder captures its own copy of the asset, so it does not depend on the pack,
        // which is moved into the map after the loop.
        const PackAsset asset = entry.second;
        engine::Resources::RegisterTemplate(
            BundlePath(pack.bundle, entry.first), [self, asset](engine::GameObject& root) {
                if (!engine::Resources::BuildInto(asset.templatePath, root)) return;
                for (const auto& [part, dress] : asset.dresses) {
                    engine::GameObject* target = part.empty() ? &root : root.FindChild(part);
                    // A part name the template lacks is logged and skipped, since Apply ignores a
                    // null object; the remaining parts are still dressed.
                    if (!target) {
                        engine::Log::Warning("AssetBundleDirector: \"" + asset.templatePath +
                                             "\" has no part \"" + part + "\"");
                    }
                    Apply(dress, target);
                }
                // Objects are remembered as they are built, so that UnloadBundles can destroy them
                // together with their templates.
                if (self) self->loadedObjects_.emplace_back(&root);
            });
    }
    const std::string name = pack.bundle;
    bundles_[name] = std::move(pack);
}

void AssetBundleDirector::Failed(const std::string& why) {
    engine::Log::Error("AssetBundleDirector: " + why);
    hasFailed = true;
    core::ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("TiendaErrorTitulo"),
                             CorvathUtils::GetTextFromSmartLoc("ErrorDownloadBundle"),
                             CorvathUtils::GetTextFromSmartLoc("ButtonOK"), [] { core::Reconnect(); });
    // Stopping the routines comes last, after the flag is set and the message is up, so the button
    // can still offer the reconnection.
    if (GameManager* gm = GameManager::Instance()) gm->StopAllRoutines();
}

void AssetBundleDirector::UnloadBundles() {
    // Templates are unregistered while the map still holds the names their paths are built from;
    // clearing it first would leave them registered.
    for (const auto& [bundle, pack] : bundles_) {
        for (const auto& [name, asset] : pack.assets)
            engine::Resources::UnregisterTemplate(BundlePath(bundle, name));
    }
    bundles_.clear();
    for (const engine::Ref<engine::GameObject>& object : loadedObjects_) {
        // An object already destroyed elsewhere, for instance with its scene, leaves an empty Ref
        // and is passed over.
        if (object) engine::GameObject::Destroy(object.get());
    }
    loadedObjects_.clear();
}

bool AssetBundleDirector::HasBundle(std::string_view bundle) const {
    return bundles_.count(std::string(bundle)) > 0;
}

// ---------------------------------------------------------------- loaders

bool AssetBundleDirector::IsShippedCharacter(int32_t id) {
    // The shipped ids have gaps: 17 to 20 and 22 to 25 are looked up in the pack, as is anything
    // above 27.
    return (id >= 0 && id <= 16) || id == 21 || id == 26 || id == 27;
}

std::string AssetBundleDirector::BundlePath(std::string_view bundle, std::string_view asset) {
    return std::string(kCacheFolder) + "/" + std::string(bundle) + "/" + std::string(asset);
}

std::string AssetBundleDirector::StadiumPath(int32_t id) {
    return Numbered("Stadiums/Stadium_", id, 2);
}

std::optional<std::string> AssetBundleDirector::Shipped(const std::string& path) {
    // The path is checked before it is handed out, so a wrong id shows up in the log here and the
    // caller gets nothing instead of a path that cannot be built.
    if (engine::Resources::HasTemplate(path)) return path;
    engine::Log::Error("AssetBundleDirector: no shipped resource \"" + path + "\"");
    return std::nullopt;
}

std::optional<std::string> AssetBundleDirector::FromBundle(std::string_view bundle,
                                                           const std::string& asset) {
    const AssetBundleDirector* director = instance;
    // The order matters: at() throws for an unknown pack, so HasBundle has to be tested before the
    // asset is looked up.
    if (!director || !director->HasBundle(bundle) ||
        !director->bundles_.at(std::string(bundle)).assets.count(asset)) {
        engine::Log::Error("AssetBundleDirector: \"" + asset + "\" is not in a loaded \"" +
                           std::string(bundle) + "\" pack");
        return std::nullopt;
    }
    return BundlePath(bundle, asset);
}

std::optional<std::string> AssetBundleDirector::LoadChestSlot(int32_t id) {
    return Shipped(Numbered("ChestSlots/ChestSlot_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadChestOpen(int32_t id) {
    return Shipped(Numbered("ChestToOpen/ChestOpen_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadChestInfo(int32_t id) {
    return Shipped(Numbered("ChestInfo/ChestInfo_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadChestTexture(int32_t id) {
    return Shipped(Numbered("FullTextures/Chest/ChestTexture_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadCharacter(int32_t id) {
    // Id 5 gives "Characters/Character_005" and id 22 gives "Bundles/characters/Character_022".
    // The asset names in the pack must therefore use the same three digit form.
    if (IsShippedCharacter(id)) return Shipped(Numbered("Characters/Character_", id, 3));
    return FromBundle(kCharactersBundle, Numbered("Character_", id, 3));
}

std::optional<std::string> AssetBundleDirector::LoadStadium(int32_t id) {
    // Stadium 3 resolves to the shipped "Stadiums/Stadium_03" and stadium 4 to
    // "Bundles/stadiums/Stadium_04". A negative id also goes to the pack lookup, which returns
    // nothing unless the pack has an asset of that name.
    if (id >= 0 && id < kShippedStadiums) return Shipped(StadiumPath(id));
    return FromBundle(kStadiumsBundle, Numbered("Stadium_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadSpellUI(int32_t id) {
    return Shipped(Numbered("SpellsUI/SpellUI_", id, 2));
}

std::optional<std::string> AssetBundleDirector::LoadBigCard(const std::string& card) {
    // Cards, other textures and crests are addressed by name, which is appended unchanged and so
    // must match the template path exactly.
    return Shipped("FullTextures/BIG/" + card);
}

std::optional<std::string> AssetBundleDirector::LoadOtherTexture(const std::string& textureName) {
    return Shipped("FullTextures/" + textureName);
}

std::optional<std::string> AssetBundleDirector::LoadClubCrest(const std::string& textureName) {
    return Shipped("ClubCrest/" + textureName);
}
