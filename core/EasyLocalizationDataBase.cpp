/*
 * Loads the key table and one language's texts as JSON resources and joins them by position into a
 * map for lookups. Text asks Instance for the shared table, which is loaded on demand, and
 * GetTextValue fills the map through LoadLanguage while it is still empty. ChangeLanguage stores
 * the new code first, because LoadLanguage reads it from the member. Failed loads end in a null
 * table or an empty text, not in an exception thrown here.
 */
#include "core/EasyLocalizationDataBase.h"

#include <memory>

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace {

// The slot is a function-local static, so it exists from the first call whatever the order of
// static initialisation.
std::unique_ptr<EasyLocalizationDataBase>& Table() {
    static std::unique_ptr<EasyLocalizationDataBase> table;
    return table;
}

const bool kReset = engine::OnProcessReset([] { Table().reset(); });

// A language code names a resource of the localisation folder and nothing else.
bool IsLanguageCode(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code) {
        // Dots and slashes are refused, so a code such as "../en" fails on its first character and
        // cannot lead out of the resource folder.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_')) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    const char* spaces = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(spaces);
    // For "  ok \n" first is 2 and last is 3, so two characters remain. The result views the
    // caller's text and owns nothing.
    return s.substr(first, last - first + 1);
}

}  // namespace

platform::Result<EasyLanguageDataBase> EasyLanguageDataBase::Parse(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    EasyLanguageDataBase asset;
    // Without entries the asset is useless, so this fails; the language field read next is
    // optional and stays empty when absent.
    if (!platform::Read(j, "entries", asset.entries)) return platform::Fail("no \"entries\" list");
    platform::Read(j, "language", asset.language);
    return asset;
}

std::optional<EasyLanguageDataBase> EasyLanguageDataBase::Load(const std::string& code) {
    if (!IsLanguageCode(code)) return std::nullopt;
    auto text = engine::Resources::LoadText(std::string(EasyLocalizationDataBase::kResourceFolder) + code);
    if (!text) return std::nullopt;
    auto asset = Parse(*text);
    if (!asset) {
        engine::Log::Error("EasyLocalizationDataBase: the texts of \"" + code +
                           "\" cannot be read: " + asset.Error());
        return std::nullopt;
    }
    return std::move(asset).Value();
}

platform::Result<EasyLocalizationDataBase> EasyLocalizationDataBase::Parse(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    EasyLocalizationDataBase table;
    if (!platform::Read(j, "entries", table.entries)) return platform::Fail("no \"entries\" list");
    platform::Read(j, "languages", table.languages);
    return table;
}

EasyLocalizationDataBase* EasyLocalizationDataBase::Instance() {
    std::unique_ptr<EasyLocalizationDataBase>& table = Table();
    if (table) return table.get();
    auto text = engine::Resources::LoadText(std::string(kResourceFolder) + kResourceName);
    if (!text) {
        // The table stays null after a failure, so each later lookup tries the load again; logging
        // once keeps those retries from filling the log.
        engine::Log::ErrorOnce("EasyLocDataBase.missing", "EasyLocalizationDataBase: no shipped key table");
        return nullptr;
    }
    auto parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error(std::string("EasyLocalizationDataBase: the key table cannot be read: ") +
                           parsed.Error());
        return nullptr;
    }
    table = std::make_unique<EasyLocalizationDataBase>(std::move(parsed).Value());
    return table.get();
}

void EasyLocalizationDataBase::Reset() {
    Table().reset();
}

std::string EasyLocalizationDataBase::Text(std::string_view key) {
    EasyLocalizationDataBase* table = Instance();
    return table ? table->GetTextValue(key) : std::string();
}

std::string EasyLocalizationDataBase::GetTextValue(std::string_view id) {
    if (current.empty()) LoadLanguage();
    auto it = current.find(std::string(Trim(id)));
    return it == current.end() ? std::string() : it->second;
}

void EasyLocalizationDataBase::ChangeLanguage(const std::string& code) {
    language = code;
    LoadLanguage();
}

void EasyLocalizationDataBase::LoadLanguage() {
    std::optional<EasyLanguageDataBase> asset = EasyLanguageDataBase::Load(language);
    // Returning before the clear keeps the previous texts on screen when the new language cannot
    // be loaded.
    if (!asset) return;
    current.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& key = entries[i];
        if (key.empty()) continue;
        // The first occurrence wins. Keys "a", "", "a" with texts "x", "y", "z" give only "a" =
        // "x", and later positions stay aligned because i still advances.
        if (current.count(key)) {
            engine::Log::Info("Repeated entry " + key);
            continue;
        }
        // A language asset shorter than the table breaks the shipped data's invariant; its missing
        // positions read as empty texts.
        current.emplace(key, i < asset->entries.size() ? asset->entries[i] : std::string());
    }
}
