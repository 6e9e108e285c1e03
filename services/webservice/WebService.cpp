#include "services/webservice/WebService.h"

#include <httplib.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "services/webservice/SaveFieldRules.h"

namespace webservice {

using json = platform::Json;

namespace {

WebService::Answer Error(int status, std::string text) {
    return {status, "error: " + std::move(text)};
}
WebService::Answer BadRequest(std::string text) {
    return Error(400, std::move(text));
}
WebService::Answer UnknownPlayer() {
    return Error(404, "unknown player id");
}
WebService::Answer Forbidden(std::string text) {
    return Error(403, std::move(text));
}

const std::string* Field(const WebService::Fields& f, const char* name) {
    auto it = f.find(name);
    return it == f.end() ? nullptr : &it->second;
}

std::optional<int64_t> IntField(const WebService::Fields& f, const char* name) {
    const std::string* v = Field(f, name);
    if (!v) return std::nullopt;
    return platform::ParseInteger(*v);
}

std::optional<int64_t> JsonInt(const json& j, const char* key) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

int64_t IntOf(const json& profile, const char* key, int64_t fallback) {
    return JsonInt(profile, key).value_or(fallback);
}

std::string TextOf(const json& profile, const char* key) {
    auto it = profile.find(key);
    return it != profile.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Profile keys holding texts whose values could look like numbers.
bool IsTextKey(std::string_view key) {
    static const char* kKeys[] = {"googleaccount", "iosaccount", "facebookaccount",
                                  "guid",          "locale",     "nickname"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

bool IsPlainKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Compares dotted versions number by number ("1.10" > "1.9"); missing parts count as 0.
int CompareVersions(std::string_view a, std::string_view b) {
    auto parts = [](std::string_view v) {
        std::vector<int64_t> out;
        size_t start = 0;
        while (start <= v.size()) {
            size_t dot = v.find('.', start);
            std::string_view piece = v.substr(start, dot == std::string_view::npos ? v.npos : dot - start);
            out.push_back(platform::ParseInteger(piece).value_or(0));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        return out;
    };
    auto pa = parts(a), pb = parts(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int64_t x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Deck save keys: "deck<N>_slot<P>", "deck<N>_emoji<P>", "deck<N>_idcolor" and the other crest, formation
// and kit keys, applied to listCardsSlots[N].
struct DeckKey {
    size_t deck = 0;
    std::string member;
    std::optional<size_t> position;
};

constexpr size_t kDeckSlots = 3;
constexpr size_t kDeckPositions = 8;

std::optional<DeckKey> ParseDeckKey(std::string_view key) {
    if (key.size() < 7 || key.substr(0, 4) != "deck") return std::nullopt;
    if (key[4] < '0' || key[4] > '9' || key[5] != '_') return std::nullopt;
    DeckKey d;
    d.deck = static_cast<size_t>(key[4] - '0');
    std::string_view rest = key.substr(6);
    static const std::pair<const char*, const char*> kScalars[] = {
        {"idcolor", "idColor"},         {"idpattern", "idPattern"}, {"iddetail", "idDetail"},
        {"idalignment", "idAlignment"}, {"idkits", "idKits"},       {"idkitcolor", "idKitColor"}};
    for (auto [name, member] : kScalars) {
        if (rest == name) {
            d.member = member;
            return d;
        }
    }
    for (auto [prefix, member] : {std::pair{"slot", "listCards"}, std::pair{"emoji", "listEmojis"}}) {
        std::string_view p(prefix);
        if (rest.size() > p.size() && rest.substr(0, p.size()) == p) {
            auto pos = platform::ParseInteger(rest.substr(p.size()));
            if (!pos || *pos < 0) return std::nullopt;
            d.member = member;
            d.position = static_cast<size_t>(*pos);
            return d;
        }
    }
    return std::nullopt;
}

json NewDeckSlot() {
    json slot = json::object();
    slot["listCards"] = json::array({5, 4, 3, 8, 2, 1, 20, 22});
    slot["idColor"] = 0;
    slot["idPattern"] = 0;
    slot["idDetail"] = 0;
    slot["idAlignment"] = 1;
    slot["listEmojis"] = json::array({0, 1, 2, 3, 4, 5, 6, 7});
    slot["idKits"] = 0;
    slot["idKitColor"] = 0;
    return slot;
}

// The cycle of match chests handed out by getNextChest (ChestType numbers: 1 Silver, 2 Gold, 4 Magic,
// 5 Gigantic).
constexpr int kChestCycle[] = {1, 1, 2, 1, 1, 2, 1, 4, 1, 1, 2, 1, 5, 1, 2, 4};
constexpr int64_t kChestCycleLength = sizeof(kChestCycle) / sizeof(kChestCycle[0]);

}  // namespace

platform::Result<std::unique_ptr<WebService>> WebService::Create(ServiceConfig config) {
    if (config.passphrase.empty()) return platform::Fail("the web service needs a passphrase");
    auto store = ProfileStore::Open(config.databasePath);
    if (!store) return platform::Fail(store.Error());
    return std::unique_ptr<WebService>(new WebService(std::move(config), std::move(store).Value()));
}

WebService::WebService(ServiceConfig config, std::unique_ptr<ProfileStore> store)
    : config_(std::move(config)), cipher_(config_.passphrase), store_(std::move(store)) {}

void WebService::SetBaseUrl(std::string url) {
    std::lock_guard lock(baseMutex_);
    baseUrl_ = std::move(url);
}

std::string WebService::baseUrl() const {
    if (!config_.publicBaseUrl.empty()) return config_.publicBaseUrl;
    std::lock_guard lock(baseMutex_);
    return baseUrl_;
}

std::string WebService::NowText() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

void WebService::Mount(httplib::Server& server) {
    static const char* kServices[] = {"gameInfoURL.php",      "getTime.php",          "checkID.php",
                                      "disableID.php",        "userInfo.php",         "saveUserInfo.php",
                                      "userFinishLeague.php", "userFinishSeason.php", "saveBuyAlignment.php",
                                      "saveBuyEmoji.php",     "saveBuyKit.php",       "buyOffer.php",
                                      "getNextChest.php",     "gameInfo.php"};
    for (const char* name : kServices) {
        std::string service = name;
        auto handler = [this, service](const httplib::Request& req, httplib::Response& res) {
            Fields fields(req.params.begin(), req.params.end());
            Answer answer = Handle(service, fields);
            res.status = answer.status;
            res.set_content(answer.body, answer.status == 200 ? "text/html; charset=UTF-8" : "text/plain");
        };
        // Routes are patterns: the dot of ".php" must match only itself.
        std::string pattern = "/" + service;
        pattern.replace(pattern.rfind('.'), 1, "\\.");
        server.Get(pattern, handler);
        server.Post(pattern, handler);
    }
}

WebService::Answer WebService::Handle(std::string_view service, const Fields& f) {
    try {
        if (service == "gameInfoURL.php") return VersionInfo(f);
        if (service == "getTime.php") return Time();
        if (service == "gameInfo.php") return GameInfo();
        auto lock = store_->Lock();
        if (service == "checkID.php") return CheckId(f);
        if (service == "disableID.php") return DisableId(f);
        if (service == "userInfo.php") return UserInfo(f);
        if (service == "saveUserInfo.php") return SaveUserInfo(f);
        if (service == "userFinishLeague.php") return FinishLeague(f);
        if (service == "userFinishSeason.php") return FinishSeason(f);
        if (service == "saveBuyAlignment.php") return BuyItem(f, "idAlign", "alignment");
        if (service == "saveBuyEmoji.php") return BuyItem(f, "idEmoji", "emoji");
        if (service == "saveBuyKit.php") return BuyItem(f, "idKit", "kit");
        if (service == "buyOffer.php") return BuyOffer(f);
        if (service == "getNextChest.php") return NextChest(f);
        return Error(404, "no such service");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("webservice: ") + std::string(service) + " failed: " + e.what());
        return Error(500, "internal error");
    }
}

WebService::Answer WebService::Enciphered(std::string_view plain) const {
    return {200, cipher_.Encrypt(plain)};
}

platform::Result<json> WebService::DecodePayload(const Fields& f, const char* name) const {
    const std::string* text = Field(f, name);
    if (!text) return platform::Fail(std::string("missing field '") + name + "'");
    auto plain = cipher_.Decrypt(*text);
    if (!plain) return platform::Fail(std::string("field '") + name + "' does not decipher");
    auto parsed = platform::ParseJson(plain.Value());
    if (!parsed || !parsed.Value().is_object())
        return platform::Fail(std::string("field '") + name + "' is not a JSON object");
    return parsed;
}

WebService::Answer WebService::VersionInfo(const Fields& f) {
    auto request = DecodePayload(f, "version");
    if (!request) return BadRequest(request.Error());
    auto it = request.Value().find("idVersion");
    if (it == request.Value().end() || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().size() > 32)
        return BadRequest("idVersion must be the game's version text");
    const std::string gameVersion = it->get<std::string>();
    bool accepted =
        config_.minimumGameVersion.empty() || CompareVersions(gameVersion, config_.minimumGameVersion) >= 0;
    json answer = {{"idVersion", accepted ? config_.acceptedVersionId : 0},
                   {"versionName", config_.versionName},
                   {"version", gameVersion},
                   {"versionData", config_.versionData},
                   {"urlWS", baseUrl()},
                   {"urlPhoton", config_.urlPhoton},
                   {"portPhoton", config_.portPhoton},
                   {"photonChat", config_.photonChat},
                   {"versionBundleCharacters", config_.versionBundleCharacters},
                   {"versionBundleStadiums", config_.versionBundleStadiums},
                   {"assetbundleAndroid", config_.assetbundleAndroid},
                   {"assetbundleIOS", config_.assetbundleIOS},
                   {"versionStoreCad", config_.versionStoreCad},
                   {"inMaintenance", config_.inMaintenance},
                   {"currentTimeString", NowText()}};
    return Enciphered(platform::DumpJson(answer));
}

WebService::Answer WebService::Time() {
    return Enciphered(NowText());
}

WebService::Answer WebService::GameInfo() {
    std::lock_guard lock(gameDataMutex_);
    std::error_code ec;
    auto stamp = std::filesystem::last_write_time(config_.gameDataFile, ec);
    if (ec) return Error(503, "no game data");
    if (gameDataText_.empty() || stamp != gameDataTime_) {
        std::ifstream in(config_.gameDataFile, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        if (!in || !platform::ParseJson(text)) return Error(503, "the game data is not JSON");
        gameDataText_ = cipher_.Encrypt(text);
        gameDataTime_ = stamp;
    }
    return {200, gameDataText_};
}

WebService::Answer WebService::CheckId(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idType = IntField(f, "idType");
    const std::string* account = Field(f, "id");
    if (!idPlayer || *idPlayer < 0 || !idType || *idType < 0 || *idType > 2 || !account || account->empty() ||
        account->size() > 256)
        return BadRequest("checkID needs idPlayer, idType (0-2) and id");
    std::optional<ProfileStore::Player> local;
    if (*idPlayer > 0) {
        local = store_->LoadPlayer(*idPlayer);
        if (!local) return UnknownPlayer();
    }
    static const char* kColumns[] = {"googleaccount", "iosaccount", "facebookaccount"};
    auto owner = store_->FindActiveByAccount(kColumns[*idType], *account, *idPlayer);
    json answer = {{"code", 0}, {"message", ""}};
    if (owner) {
        auto other = store_->LoadPlayer(*owner);
        if (!other) return Error(500, "store inconsistent");
        const json& p = other->profile;
        json response = {{"idPlayer", other->id},
                         {"nickname", TextOf(p, "nickname")},
                         {"level", IntOf(p, "level", 1)},
                         {"cups", IntOf(p, "cups", 0)},
                         {"idClub", IntOf(p, "current_club", -1)},
                         {"lastUpdated", other->updated},
                         {"nickLocal", local ? TextOf(local->profile, "nickname") : ""},
                         {"levelLocal", local ? IntOf(local->profile, "level", 1) : 0},
                         {"cupsLocal", local ? IntOf(local->profile, "cups", 0) : 0},
                         {"lastUpdatedLocal", local ? local->updated : ""}};
        answer = {{"code", 1}, {"message", platform::DumpJson(response)}};
        // The device now either keeps its profile (and disables the other) or takes the other over (and
        // disables its own): allow one of the two to be disabled.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(config_.disableGrantSeconds);
        disableGrants_[other->id] = {*idPlayer, until};
        if (*idPlayer > 0) disableGrants_[*idPlayer] = {other->id, until};
    }
    return Enciphered(platform::DumpJson(answer));
}

WebService::Answer WebService::DisableId(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idClub = IntField(f, "idClub");
    if (!idPlayer || *idPlayer <= 0 || !idClub) return BadRequest("disableID needs idPlayer and idClub");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    auto grant = disableGrants_.find(*idPlayer);
    if (grant == disableGrants_.end() || grant->second.until < std::chrono::steady_clock::now())
        return Forbidden("no account conflict allows disabling this player");
    const bool hasClubField = JsonInt(player->profile, "current_club").has_value();
    const bool clubMatches = hasClubField ? *idClub == IntOf(player->profile, "current_club", -1)
                                          : (*idClub == -1 || *idClub == 0);
    if (!clubMatches) return Forbidden("the club id does not match the player");
    ProfileStore::Transaction tx(*store_);
    player->profile["isactive"] = 0;
    if (auto s = store_->SetActive(*idPlayer, false); !s) return Error(500, s.Error());
    if (auto s = store_->SavePlayer(*idPlayer, player->profile); !s) return Error(500, s.Error());
    if (auto s = tx.Commit(); !s) return Error(500, s.Error());
    int64_t partner = grant->second.partner;
    disableGrants_.erase(grant);
    disableGrants_.erase(partner);
    return {200, ""};
}

WebService::Answer WebService::UserInfo(const Fields& f) {
    auto request = DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto fullInfo = JsonInt(request.Value(), "fullInfo");
    if (!idPlayer || *idPlayer <= 0 || !fullInfo || (*fullInfo != 1 && *fullInfo != 3 && *fullInfo != 4))
        return BadRequest("userInfo needs idplayer and fullInfo 1, 3 or 4");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    json profile = std::move(player->profile);
    if (*fullInfo == 3) {
        // Another player's profile: no account ids or device identifier.
        for (const char* key : {"googleaccount", "iosaccount", "facebookaccount", "guid"}) profile.erase(key);
    }
    return Enciphered(platform::DumpJson(profile));
}

json WebService::NewProfile(int64_t id) {
    json p = json::object();
    p["listCardsSlots"] = json::array({NewDeckSlot(), NewDeckSlot(), NewDeckSlot()});
    json emojis = json::array();
    for (int i = 0; i < 8; ++i) emojis.push_back({{"idEmoji", i}});
    p["emojisManager"] = {{"listEmojis", emojis}};
    p["kitsManager"] = {{"listKits", json::array({json{{"idKit", 0}}})}};
    json alignments = json::array();
    for (int formation : {1, 2}) {
        auto row = store_->AddItem(id, "alignment", formation, "");
        alignments.push_back({{"id", row ? row.Value() : -1}, {"idAlignment", formation}});
    }
    p["alignmentsManager"] = {{"listAlignments", alignments}};
    p["cardsManager"] = {{"listCards", json::array()}};
    p["offersManager"] = {{"listOffers", json::array()}};
    return p;
}

platform::Status WebService::ApplyField(json& profile, const std::string& key, const std::string& value) {
    if (!IsPlainKey(key)) return platform::Fail("bad field name");
    // Identity and account state are the service's own.
    if (key == "idplayers" || key == "isactive") return platform::Fail("field not writable: " + key);
    if (auto deck = ParseDeckKey(key)) {
        auto number = platform::ParseInteger(value);
        if (!number) return platform::Fail("deck value is not a whole number: " + key);
        if (deck->deck >= kDeckSlots || (deck->position && *deck->position >= kDeckPositions))
            return platform::Fail("no such deck position: " + key);
        json& slots = profile["listCardsSlots"];
        if (!slots.is_array()) slots = json::array();
        while (slots.size() <= deck->deck) slots.push_back(NewDeckSlot());
        json& slot = slots[deck->deck];
        if (!slot.is_object()) slot = NewDeckSlot();
        if (deck->position) {
            json& list = slot[deck->member];
            if (!list.is_array()) list = json::array();
            while (list.size() <= *deck->position) list.push_back(0);
            list[*deck->position] = *number;
        } else {
            slot[deck->member] = *number;
        }
        return {};
    }
    if (!IsSavableField(key)) return platform::Fail("not a savable field: " + key);
    if (auto rule = CheckFieldValue(key, value); !rule) return rule;
    auto it = profile.find(key);
    bool asText = IsTextKey(key) || (it != profile.end() && it->is_string());
    if (!asText && it != profile.end() && (it->is_structured() || it->is_boolean()))
        return platform::Fail("field holds a record: " + key);
    if (asText) {
        profile[key] = value;
    } else if (auto i = platform::ParseInteger(value)) {
        profile[key] = *i;
    } else if (it != profile.end() && it->is_number()) {
        auto d = platform::ParseDouble(value);
        if (!d) return platform::Fail("not a number: " + key);
        profile[key] = *d;
    } else {
        // A new field whose value is not a whole number is a text (dates).
        profile[key] = value;
    }
    return {};
}

platform::Status WebService::SaveCards(int64_t idPlayer, json& profile, const json& cards, json& respCards) {
    json& manager = profile["cardsManager"];
    if (!manager.is_object()) manager = json::object();
    json& owned = manager["listCards"];
    if (!owned.is_array()) owned = json::array();
    for (const json& card : cards) {
        auto idCard = JsonInt(card, "idCard");
        auto row = store_->CardRowId(idPlayer, *idCard);
        if (!row) return platform::Fail(row.Error());
        json stored = card;
        stored["id"] = row.Value();
        bool replaced = false;
        for (json& existing : owned) {
            if (JsonInt(existing, "idCard") == idCard) {
                existing = stored;
                replaced = true;
                break;
            }
        }
        if (!replaced) owned.push_back(stored);
        respCards.push_back({{"id", row.Value()}, {"idCard", *idCard}});
    }
    return {};
}

WebService::Answer WebService::SaveUserInfo(const Fields& f) {
    auto request = DecodePayload(f, "json");
    if (!request) return BadRequest(request.Error());
    const json& pool = request.Value();
    auto idPlayer = JsonInt(pool, "idplayers");
    if (!idPlayer || *idPlayer < 0) return BadRequest("the save pool needs idplayers");
    const json empty = json::array();
    const json& fields = pool.contains("listFieldsValues") ? pool["listFieldsValues"] : empty;
    const json& cards = pool.contains("listSaveCards") ? pool["listSaveCards"] : empty;
    if (!fields.is_array() || !cards.is_array())
        return BadRequest("listFieldsValues and listSaveCards must be lists");
    for (const json& fv : fields) {
        if (!fv.is_object() || !fv.contains("key") || !fv["key"].is_string() || !fv.contains("value") ||
            !fv["value"].is_string())
            return BadRequest("each field value needs a text key and a text value");
    }
    for (const json& card : cards) {
        auto idCard = JsonInt(card, "idCard");
        if (!idCard || *idCard < 0) return BadRequest("each saved card needs an idCard");
    }

    auto reply = [&](int code, const json& profile, const json& respCards) {
        json answer = {
            {"response", {{"code", code}, {"message", cipher_.Encrypt(platform::DumpJson(profile))}}},
            {"listRespCard", respCards},
            {"offersManager", profile.is_object() && profile.contains("offersManager")
                                  ? profile["offersManager"]
                                  : json{{"listOffers", json::array()}}}};
        return Enciphered(platform::DumpJson(answer));
    };
    auto refuse = [&](int code) { return reply(code, json::object(), json::array()); };

    int code = 0;
    int64_t id = *idPlayer;
    ProfileStore::Transaction tx(*store_);
    json profile;
    if (id == 0) {
        // First upload of a profile made on the device. A repeated upload (same guid) finds the profile it
        // made; a pool without the guid is not a first upload and makes nothing.
        std::string guid;
        for (const json& fv : fields)
            if (fv["key"] == "guid") guid = fv["value"].get<std::string>();
        if (guid.empty()) return refuse(3);
        code = 2;
        if (auto existing = store_->FindByGuid(guid)) {
            id = *existing;
        } else {
            auto created = store_->CreatePlayer(json::object());
            if (!created) return Error(500, created.Error());
            id = created.Value();
            auto fresh = store_->LoadPlayer(id);
            if (!fresh) return Error(500, "store inconsistent");
            json base = NewProfile(id);
            base.update(fresh->profile);
            if (auto s = store_->SavePlayer(id, base); !s) return Error(500, s.Error());
        }
    }
    auto player = store_->LoadPlayer(id);
    if (!player || !player->active) return refuse(1);
    profile = std::move(player->profile);
    for (const json& fv : fields) {
        auto applied = ApplyField(profile, fv["key"].get<std::string>(), fv["value"].get<std::string>());
        if (!applied) engine::Log::Warning("webservice: saveUserInfo skipped a field: " + applied.Error());
    }
    json respCards = json::array();
    if (auto s = SaveCards(id, profile, cards, respCards); !s) return Error(500, s.Error());
    if (auto s = store_->SavePlayer(id, profile); !s) return Error(500, s.Error());
    if (auto s = tx.Commit(); !s) return Error(500, s.Error());
    return reply(code, profile, respCards);
}

WebService::Answer WebService::FinishLeague(const Fields& f) {
    auto request = DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto league = JsonInt(request.Value(), "idleagues");
    auto position = JsonInt(request.Value(), "position");
    if (!idPlayer || *idPlayer <= 0 || !league || !position || *position < 0)
        return BadRequest("userFinishLeague needs idplayer, idleagues and position");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    if (*league != IntOf(player->profile, "current_league", -1)) return Forbidden("not the player's league");
    ProfileStore::Transaction tx(*store_);
    auto row = store_->AddItem(*idPlayer, "league", *league, std::to_string(*position));
    if (!row) return Error(500, row.Error());
    // The finished group is left; the league service of the rankings assigns the next one.
    player->profile["current_league_game"] = -1;
    if (auto s = store_->SavePlayer(*idPlayer, player->profile); !s) return Error(500, s.Error());
    if (auto s = tx.Commit(); !s) return Error(500, s.Error());
    return Enciphered(platform::DumpJson(player->profile));
}

WebService::Answer WebService::FinishSeason(const Fields& f) {
    auto request = DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    if (!idPlayer || *idPlayer <= 0) return BadRequest("userFinishSeason needs idplayer");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    json& p = player->profile;
    const int64_t cups = IntOf(p, "cups", 0);
    ProfileStore::Transaction tx(*store_);
    auto row = store_->AddItem(*idPlayer, "season", IntOf(p, "current_season", -1), std::to_string(cups));
    if (!row) return Error(500, row.Error());
    p["cups_last_season"] = cups;
    p["cups_best_season"] = std::max(cups, IntOf(p, "cups_best_season", 0));
    p["max_cups_season"] = cups;
    if (auto s = store_->SavePlayer(*idPlayer, p); !s) return Error(500, s.Error());
    if (auto s = tx.Commit(); !s) return Error(500, s.Error());
    return Enciphered(platform::DumpJson(p));
}

WebService::Answer WebService::BuyItem(const Fields& f, std::string_view idField, std::string_view kind) {
    auto idPlayer = IntField(f, "idPlayer");
    auto item = IntField(f, std::string(idField).c_str());
    if (!idPlayer || *idPlayer <= 0 || !item || *item < 0)
        return BadRequest("needs idPlayer and " + std::string(idField));
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    json& p = player->profile;
    ProfileStore::Transaction tx(*store_);
    auto row = store_->AddItem(*idPlayer, kind, *item, "");
    if (!row) return Error(500, row.Error());
    const char* manager = kind == "alignment" ? "alignmentsManager"
                          : kind == "emoji"   ? "emojisManager"
                                              : "kitsManager";
    const char* list = kind == "alignment" ? "listAlignments" : kind == "emoji" ? "listEmojis" : "listKits";
    const char* key = kind == "alignment" ? "idAlignment" : kind == "emoji" ? "idEmoji" : "idKit";
    json& owned = p[manager][list];
    if (!owned.is_array()) owned = json::array();
    bool have = false;
    for (const json& e : owned) have = have || JsonInt(e, key) == *item;
    if (kind == "alignment") {
        owned.push_back({{"id", row.Value()}, {key, *item}});
    } else if (!have) {
        owned.push_back({{key, *item}});
    }
    if (auto s = store_->SavePlayer(*idPlayer, p); !s) return Error(500, s.Error());
    if (auto s = tx.Commit(); !s) return Error(500, s.Error());
    return Enciphered(std::to_string(row.Value()));
}

WebService::Answer WebService::BuyOffer(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idOffer = IntField(f, "idOffer");
    const std::string* dateEnd = Field(f, "dateEnd");
    if (!idPlayer || *idPlayer <= 0 || !idOffer || !dateEnd || dateEnd->size() > 64)
        return BadRequest("buyOffer needs idPlayer, idOffer and dateEnd");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    auto row = store_->AddItem(*idPlayer, "offer", *idOffer, *dateEnd);
    if (!row) return Error(500, row.Error());
    return Enciphered(std::to_string(row.Value()));
}

WebService::Answer WebService::NextChest(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idNext = IntField(f, "idNext");
    if (!idPlayer || *idPlayer <= 0 || !idNext || *idNext < 0)
        return BadRequest("getNextChest needs idPlayer and idNext");
    auto player = store_->LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    const int64_t next = (*idNext + 1) % kChestCycleLength;
    json answer = {{"next_chest_id", next}, {"next_chest_type", kChestCycle[next]}};
    player->profile["next_chest_id"] = next;
    player->profile["next_chest_type"] = kChestCycle[next];
    if (auto s = store_->SavePlayer(*idPlayer, player->profile); !s) return Error(500, s.Error());
    return Enciphered(platform::DumpJson(answer));
}

}  // namespace webservice
