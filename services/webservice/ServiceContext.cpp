/*
 * Gives the services their common ground: locked and transactional edits of a player's record,
 * deciphering of requests and enciphering of answers, and cached copies of the shipped JSON files.
 * Each cached file has its own mutex, held while ReadIfChanged compares the modification time and
 * while the cached object is replaced. Callers get a shared pointer to a const object that is
 * replaced and not edited, so a reload does not disturb a request still using the previous one.
 * When a changed file cannot be read or parsed, the getter fails instead of answering with the
 * older copy.
 */
#include "services/webservice/ServiceContext.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/Crypto.h"
#include "protocol/DateText.h"

namespace webservice {

// The cipher is keyed from the passphrase argument, not from config.passphrase, so the caller must
// already have settled which configured source counts.
ServiceContext::ServiceContext(ServiceConfig config, std::string_view passphrase,
                               std::unique_ptr<ProfileStore> store)
    : config_(std::move(config)), cipher_(passphrase), store_(std::move(store)) {}

void ServiceContext::SetBaseUrl(std::string url) {
    std::lock_guard lock(baseMutex_);
    baseUrl_ = std::move(url);
}

// config_ does not change after construction and is read without the lock; baseUrl_ can be
// replaced by SetBaseUrl at any time, so it is copied out under the mutex.
std::string ServiceContext::baseUrl() const {
    if (!config_.publicBaseUrl.empty()) return config_.publicBaseUrl;
    std::lock_guard lock(baseMutex_);
    return baseUrl_;
}

std::optional<Answer> ServiceContext::ChangePlayer(std::string_view service, int64_t id,
                                                   const ProfileChange& change, std::string* profileText) {
    ProfileStore& store = *store_;
    // The player's lock comes before the store's. Code that holds both must keep this order, or
    // two threads could wait for each other.
    auto playerLock = store.LockPlayer(id);
    auto lock = store.Lock();
    auto player = store.TakePlayer(playerLock);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    // Declared after both locks, so on every return path the transaction object is destroyed while
    // they are still held.
    ProfileStore::Transaction tx(store);
    if (!tx.Begun()) return StoreFailure(service, tx.error());
    // A refusal returns before SavePlayer, so whatever change already did to the profile is not
    // written back.
    if (auto refused = change(player->profile)) return refused;
    auto saved = store.SavePlayer(id, std::move(player->profile));
    if (!saved) return StoreFailure(service, saved.Error());
    if (auto s = tx.Commit(); !s) return StoreFailure(service, s.Error());
    // Filled only after the commit succeeded; on any refusal or failure the caller's string is
    // left untouched.
    if (profileText) *profileText = std::move(saved).Value();
    return std::nullopt;
}

Answer ServiceContext::Enciphered(std::string_view plain) const {
    return {200, cipher_.Encrypt(plain)};
}

platform::Result<platform::Json> ServiceContext::DecodePayload(const Fields& fields,
                                                               std::string_view name) const {
    const std::string field(name);
    const std::string* text = Field(fields, name);
    if (!text) return platform::Fail("missing field '" + field + "'");
    auto plain = cipher_.Decrypt(*text);
    if (!plain) return platform::Fail("field '" + field + "' does not decipher");
    auto parsed = platform::ParseJson(plain.Value());
    // Arrays and bare values are refused too, so callers can look up keys without checking the
    // type again.
    if (!parsed || !parsed.Value().is_object())
        return platform::Fail("field '" + field + "' is not a JSON object");
    return parsed;
}

// The caller must hold file.mutex, since time and loaded are read and written here without further
// locking.
platform::Result<std::optional<ServiceContext::FileRead>> ServiceContext::ReadIfChanged(
    ServedFile& file, const std::string& path, const char* what) {
    std::error_code ec;
    // The time is taken before the content. If the file is written during the read, its newer time
    // differs from the stored one and the next call reads again; taken afterwards, it could hide
    // that write.
    auto stamp = std::filesystem::last_write_time(path, ec);
    if (ec) return platform::Fail(std::string("no ") + what + " at '" + path + "'");
    // Any difference counts, so restoring an older file also triggers a read. The empty optional
    // tells the getter to keep what it has.
    if (file.loaded && stamp == file.time) return std::optional<FileRead>();
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    FileRead read;
    read.text = buffer.str();
    auto parsed = platform::ParseJson(read.text);
    if (!in || !parsed || !parsed.Value().is_object())
        return platform::Fail(std::string("the ") + what + " is not JSON");
    read.json = std::move(parsed).Value();
    // Remembered only once the text has parsed, so a broken file is tried again on the next call.
    file.time = stamp;
    file.loaded = true;
    return std::optional<FileRead>(std::move(read));
}

platform::Result<std::shared_ptr<const ServiceContext::GameData>> ServiceContext::gameData() {
    std::lock_guard lock(gameDataFile_.mutex);
    auto read = ReadIfChanged(gameDataFile_, config_.gameDataFile, "game data");
    if (!read) return platform::Fail(read.Error());
    if (!read.Value()) return gameData_;
    // Built completely in a new object and published at the end; holders of the earlier pointer
    // keep consistent data.
    auto data = std::make_shared<GameData>();
    data->enciphered = cipher_.Encrypt(read.Value()->text);
    const platform::Json& parsedData = read.Value()->json;
    if (auto cards = parsedData.find("listCards"); cards != parsedData.end() && cards->is_array()) {
        // The first row's id still goes into cardIds; only its place among the shop cards is
        // skipped.
        bool first = true;
        for (const platform::Json& card : *cards) {
            auto id = JsonInt(card, "idCard");
            if (id) data->cardIds.insert(*id);
            auto rarity = JsonInt(card, "cardRarity");
            auto stadium = JsonInt(card, "idStadiums");
            // The id and stadium bounds make the narrowing to 32 bits lossless. Rarity is not
            // bounded here; RefreshShop clamps it before using it as an index.
            if (!first && id && *id > 0 && *id <= INT32_MAX && rarity && stadium && *stadium >= 0 &&
                *stadium <= INT32_MAX) {
                data->shopCards.push_back({static_cast<int32_t>(*id), static_cast<int32_t>(*rarity),
                                           static_cast<int32_t>(*stadium)});
            }
            first = false;
        }
    }
    // Stays 0 when the list is absent, which makes RefreshShop skip its upper bound on the stadium
    // id.
    if (auto stadiums = parsedData.find("listStadiums"); stadiums != parsedData.end() && stadiums->is_array())
        data->stadiums = static_cast<int32_t>(stadiums->size());
    gameData_ = std::move(data);
    return gameData_;
}

platform::Result<std::shared_ptr<const std::string>> ServiceContext::chestTable() {
    std::lock_guard lock(chestFile_.mutex);
    auto read = ReadIfChanged(chestFile_, config_.chestDataFile, "chest table");
    if (!read) return platform::Fail(read.Error());
    if (!read.Value()) return chestTable_;
    auto rows = read.Value()->json.find("chests");
    if (rows == read.Value()->json.end() || !rows->is_array()) {
        // ReadIfChanged has already marked the file as loaded. Without this reset the next call
        // would see an unchanged time and return the previous table, or a null pointer if there
        // was none.
        chestFile_.loaded = false;
        return platform::Fail("the chest table has no list of chests");
    }
    chestTable_ = std::make_shared<const std::string>(cipher_.Encrypt(read.Value()->text));
    return chestTable_;
}

platform::Result<std::shared_ptr<const ServiceContext::LeagueTable>> ServiceContext::leagueTable() {
    std::lock_guard lock(leagueFile_.mutex);
    auto read = ReadIfChanged(leagueFile_, config_.leagueDataFile, "league table");
    if (!read) return platform::Fail(read.Error());
    if (!read.Value()) return leagueTable_;
    auto rows = read.Value()->json.find("leagues");
    if (rows == read.Value()->json.end() || !rows->is_array()) {
        leagueFile_.loaded = false;
        return platform::Fail("the league table has no list of leagues");
    }
    auto table = std::make_shared<LeagueTable>();
    // One entry is added per row, even for a row that is not an object, so the index stays the
    // league's position. Missing or negative zones become 0: positionsUp -2 is stored as 0.
    for (const platform::Json& row : *rows)
        table->leagues.push_back({std::max<int64_t>(0, IntOf(row, "positionsUp", 0)),
                                  std::max<int64_t>(0, IntOf(row, "positionsDown", 0))});
    table->enciphered = cipher_.Encrypt(read.Value()->text);
    leagueTable_ = std::move(table);
    return leagueTable_;
}

platform::Result<std::shared_ptr<const std::string>> ServiceContext::seasonTable() {
    std::lock_guard lock(seasonFile_.mutex);
    auto read = ReadIfChanged(seasonFile_, config_.seasonDataFile, "season table");
    if (!read) return platform::Fail(read.Error());
    if (!read.Value()) return seasonTable_;
    auto rows = read.Value()->json.find("seasons");
    if (rows == read.Value()->json.end() || !rows->is_array()) {
        seasonFile_.loaded = false;
        return platform::Fail("the season table has no list of seasons");
    }
    seasonTable_ = std::make_shared<const std::string>(cipher_.Encrypt(read.Value()->text));
    return seasonTable_;
}

platform::Result<std::shared_ptr<const ServiceContext::ContentPack>> ServiceContext::contentPack(
    std::string_view name) {
    // Matching against the two known names comes before the path is built, so a requested name
    // cannot lead to another file.
    PackFile* served = name == "characters" ? &charactersPack_
                       : name == "stadiums" ? &stadiumsPack_
                                            : nullptr;
    if (!served) return platform::Fail("no such content pack");
    const std::string path =
        (std::filesystem::path(config_.bundleFolder) / (std::string(name) + ".json")).string();
    std::lock_guard lock(served->file.mutex);
    auto read = ReadIfChanged(served->file, path, "content pack");
    if (!read) return platform::Fail(read.Error());
    if (!read.Value()) return served->pack;
    auto pack = std::make_shared<ContentPack>();
    // The hash is computed from the moved text in its final place, so text and sha256 describe the
    // same bytes.
    pack->text = std::move(read.Value()->text);
    pack->sha256 = platform::Crypto::Hex(platform::Crypto::Sha256(pack->text));
    served->pack = std::move(pack);
    return served->pack;
}

// Whole seconds, rounded down; a negative offset gives a time in the past.
std::string ServiceContext::NowText(int64_t offsetSeconds) {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return protocol::FormatDateText(now + std::chrono::seconds(offsetSeconds));
}

}  // namespace webservice
