#include "services/webservice/ProfileServices.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "platform/Numbers.h"
#include "protocol/UserFields.h"
#include "services/webservice/SaveFieldRules.h"

namespace webservice {

namespace {

using Json = platform::Json;
using protocol::UserFieldKind;
using protocol::UserFields;

Json NewDeckSlot() {
    Json slot = Json::object();
    slot["listCards"] = Json::array({5, 4, 3, 8, 2, 1, 20, 22});
    slot["idColor"] = 0;
    slot["idPattern"] = 0;
    slot["idDetail"] = 0;
    slot["idAlignment"] = 1;
    slot["listEmojis"] = Json::array({0, 1, 2, 3, 4, 5, 6, 7});
    slot["idKits"] = 0;
    slot["idKitColor"] = 0;
    return slot;
}

// The starting values that are not 0, an empty text or now.
std::optional<int64_t> StartingNumber(UserFields field) {
    switch (field) {
        case UserFields::isactive:
        case UserFields::level:
        case UserFields::tutorial_game:
        case UserFields::tutorial_menu:
        case UserFields::goalschestavailable:
        case UserFields::refresh_goal_chest:
        case UserFields::next_chest_id:
            return 1;
        case UserFields::coins:
            return 100;
        case UserFields::next_chest_type:
            return 4;
        case UserFields::show_chest_slot:
        case UserFields::current_league:
        case UserFields::current_league_game:
        case UserFields::current_season:
        case UserFields::current_division:
        case UserFields::current_club:
            return -1;
        default:
            return std::nullopt;
    }
}

// One pooled change, checked before the store is touched.
struct FieldChange {
    std::string key;
    Json value;
};
struct DeckChange {
    protocol::DeckKey deck;
    int64_t value = 0;
};
using Change = std::variant<FieldChange, DeckChange>;

void ApplyDeck(Json& profile, const DeckChange& change) {
    Json& slots = profile["listCardsSlots"];
    if (!slots.is_array()) slots = Json::array();
    while (slots.size() <= change.deck.deck) slots.push_back(NewDeckSlot());
    Json& slot = slots[change.deck.deck];
    if (!slot.is_object()) slot = NewDeckSlot();
    if (change.deck.position) {
        Json& list = slot[change.deck.member];
        if (!list.is_array()) list = Json::array();
        while (list.size() <= *change.deck.position) list.push_back(0);
        list[*change.deck.position] = change.value;
    } else {
        slot[change.deck.member] = change.value;
    }
}

// Refused parts of one request, reported in one log line.
class Refusals {
  public:
    void Add(std::string what) { items_.push_back(std::move(what)); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    void Log(std::string_view service, int64_t idPlayer) const {
        if (items_.empty()) return;
        constexpr size_t kNamed = 8;
        std::string line = "webservice: " + std::string(service) + " for player " + std::to_string(idPlayer) +
                           " refused " + std::to_string(items_.size()) + ": ";
        for (size_t i = 0; i < items_.size() && i < kNamed; ++i) line += (i ? "; " : "") + items_[i];
        if (items_.size() > kNamed) line += "; and " + std::to_string(items_.size() - kNamed) + " more";
        engine::Log::Warning(line);
    }

  private:
    std::vector<std::string> items_;
};

// A key as it may appear in a log line: printable, short.
std::string Printable(std::string_view key) {
    std::string out;
    for (char c : key.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return key.size() > 40 ? out + "..." : out;
}

}  // namespace

struct ProfileServices::PoolChanges {
    std::vector<Change> changes;
    const Json* cards = nullptr;
    std::shared_ptr<const ServiceContext::GameData> gameData;
    Refusals refused;
};

void ProfileServices::Register(ServiceTable& table) {
    table["checkID.php"] = [this](const Fields& f) { return CheckId(f); };
    table["disableID.php"] = [this](const Fields& f) { return DisableId(f); };
    table["userInfo.php"] = [this](const Fields& f) { return UserInfo(f); };
    table["saveUserInfo.php"] = [this](const Fields& f) { return SaveUserInfo(f); };
}

Json ProfileServices::NewProfile(int64_t id) {
    Json p = Json::object();
    for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
        const auto field = static_cast<UserFields>(n);
        if (n == static_cast<int32_t>(UserFields::reserved) || SavableDeckKey(protocol::UserFieldName(field)))
            continue;
        const std::string key(protocol::UserFieldName(field));
        switch (protocol::UserFieldKindOf(field)) {
            case UserFieldKind::Int:
            case UserFieldKind::Int64:
                p[key] = StartingNumber(field).value_or(0);
                break;
            case UserFieldKind::Text:
                p[key] = "";
                break;
            case UserFieldKind::Date:
                p[key] = ServiceContext::NowText(field == UserFields::freechesttime ? 15 * 60 : 0);
                break;
        }
    }
    p["idplayers"] = id;
    // The daily card shop: card id, cards sold and price kind of offers 0 to 8.
    const int shop[9][3] = {{4, 2, 3},  {5, 2, 0}, {20, 1, 0}, {3, 1, 1}, {2, 2, 0},
                            {22, 1, 0}, {0, 1, 1}, {9, 1, 1},  {1, 1, 1}};
    for (int s = 0; s < 9; ++s) {
        const std::string prefix = "shop_card" + std::to_string(s);
        p[prefix + "_id"] = shop[s][0];
        p[prefix + "_amount"] = shop[s][1];
        p[prefix + "_cost"] = shop[s][2];
    }
    p["auto_refresh_shop"] = ServiceContext::NowText(24 * 60 * 60);
    p["season_finish_date"] = ServiceContext::NowText();
    p["listCardsSlots"] = Json::array({NewDeckSlot(), NewDeckSlot(), NewDeckSlot()});
    Json emojis = Json::array();
    for (int i = 0; i < 8; ++i) emojis.push_back({{"idEmoji", i}});
    p["emojisManager"] = {{"listEmojis", emojis}};
    p["kitsManager"] = {{"listKits", Json::array({Json{{"idKit", 0}}})}};
    Json alignments = Json::array();
    for (int formation : {1, 2}) {
        auto row = context_.store().AddItem(id, "alignment", formation, "");
        alignments.push_back({{"id", row ? row.Value() : -1}, {"idAlignment", formation}});
    }
    p["alignmentsManager"] = {{"listAlignments", alignments}};
    p["cardsManager"] = {{"listCards", Json::array()}};
    p["offersManager"] = {{"listOffers", Json::array()}};
    return p;
}

// ---- account recovery ----

Answer ProfileServices::CheckId(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idType = IntField(f, "idType");
    const std::string* account = Field(f, "id");
    if (!idPlayer || *idPlayer < 0 || !idType || *idType < 0 || *idType > 2 || !account || account->empty() ||
        account->size() > kMaxTextFieldBytes)
        return BadRequest("checkID needs idPlayer, idType (0-2) and id");
    static const char* kColumns[] = {"googleaccount", "iosaccount", "facebookaccount"};
    const char* column = kColumns[*idType];
    Json answer = {{"code", 0}, {"message", ""}};
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        std::optional<ProfileStore::Player> local;
        if (*idPlayer > 0) {
            local = store.LoadPlayer(*idPlayer);
            if (!local) return UnknownPlayer();
        }
        auto owner = store.FindActiveByAccount(column, *account, *idPlayer);
        if (owner) {
            auto other = store.LoadPlayer(*owner);
            if (!other) return StoreFailure("checkID", "an account owner without a profile row");
            const Json& p = other->profile;
            Json response = {{"idPlayer", other->id},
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
            // The game disables a profile only after a games-services conflict of a device that has a
            // profile of its own: it then keeps its profile (and disables the owner's) or takes the
            // owner's over (and disables its own). Nothing else opens a conflict.
            if (local && local->active) {
                const auto until = std::chrono::steady_clock::now() +
                                   std::chrono::seconds(context_.config().disableGrantSeconds);
                // A social-network conflict lets the chosen profile become the account's main holder.
                auto& open = *idType == 2 ? socialConflicts_ : conflicts_;
                open[{local->id, other->id}] = {local->id, other->id, column, *account, until};
            }
        }
    }
    return context_.Enciphered(platform::DumpJson(answer));
}

std::vector<int64_t> ProfileServices::TakeSocialConflicts(int64_t idPlayer, std::string_view account) {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(socialConflicts_, [&](const auto& entry) { return entry.second.until < now; });
    std::vector<int64_t> others;
    std::erase_if(socialConflicts_, [&](const auto& entry) {
        const Conflict& c = entry.second;
        if ((c.caller != idPlayer && c.owner != idPlayer) || c.accountId != account) return false;
        others.push_back(c.caller == idPlayer ? c.owner : c.caller);
        return true;
    });
    return others;
}

Answer ProfileServices::DisableId(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idClub = IntField(f, "idClub");
    if (!idPlayer || *idPlayer <= 0 || !idClub) return BadRequest("disableID needs idPlayer and idClub");
    ProfileStore& store = context_.store();
    auto playerLock = store.LockPlayer(*idPlayer);
    auto lock = store.Lock();
    auto player = store.LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(conflicts_, [&](const auto& entry) { return entry.second.until < now; });
    const Conflict* conflict = nullptr;
    for (const auto& [key, c] : conflicts_) {
        if (c.caller == *idPlayer || c.owner == *idPlayer) {
            conflict = &c;
            break;
        }
    }
    if (!conflict) return Forbidden("no account conflict allows disabling this player");
    if (!player->active) return Forbidden("the player is disabled already");
    // The owner is disabled only while it still holds the account the conflict was about.
    if (conflict->owner == *idPlayer &&
        TextOf(player->profile, conflict->accountColumn) != conflict->accountId)
        return Forbidden("the player no longer holds the account");
    const bool hasClubField = JsonInt(player->profile, "current_club").has_value();
    const bool clubMatches = hasClubField ? *idClub == IntOf(player->profile, "current_club", -1)
                                          : (*idClub == -1 || *idClub == 0);
    if (!clubMatches) return Forbidden("the club id does not match the player");
    ProfileStore::Transaction tx(store);
    if (!tx.Begun()) return StoreFailure("disableID", tx.error());
    if (auto s = store.SetActive(*idPlayer, false); !s) return StoreFailure("disableID", s.Error());
    if (auto s = tx.Commit(); !s) return StoreFailure("disableID", s.Error());
    // One disable per conflict: this one, and any other about this player, are closed.
    const int64_t disabled = *idPlayer;
    std::erase_if(conflicts_, [&](const auto& entry) {
        return entry.second.caller == disabled || entry.second.owner == disabled ||
               (entry.second.caller == conflict->caller && entry.second.owner == conflict->owner);
    });
    return {200, ""};
}

// ---- load and save ----

Answer ProfileServices::UserInfo(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto fullInfo = JsonInt(request.Value(), "fullInfo");
    if (!idPlayer || *idPlayer <= 0 || !fullInfo || (*fullInfo != 1 && *fullInfo != 3 && *fullInfo != 4))
        return BadRequest("userInfo needs idplayer and fullInfo 1, 3 or 4");
    std::optional<ProfileStore::Player> player;
    {
        auto lock = context_.store().Lock();
        player = context_.store().LoadPlayer(*idPlayer);
    }
    if (!player) return UnknownPlayer();
    if (*fullInfo == 3) return context_.Enciphered(platform::DumpJson(PublicProfile(player->profile)));
    Json profile = std::move(player->profile);
    // The own profile (its load and its league refresh): a player due a league group or a season joins it.
    const bool leagueRefresh = *fullInfo == 4;
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Json offersNow = profile;
    const bool offersDue = player->active && offers_.Refresh(offersNow, now);
    const bool leagueDue = player->active && standing_.Due(*idPlayer, profile, leagueRefresh);
    if (offersDue || leagueDue) {
        auto refused = context_.ChangePlayer("userInfo", *idPlayer, [&](Json& p) -> std::optional<Answer> {
            if (leagueDue)
                if (auto failed = standing_.JoinWhereDue(*idPlayer, p, leagueRefresh)) return failed;
            offers_.Refresh(p, now);
            profile = p;
            return std::nullopt;
        });
        if (refused) return *refused;
    }
    standing_.AddTable(*idPlayer, profile);
    return context_.Enciphered(platform::DumpJson(profile));
}

Json ProfileServices::PublicProfile(const Json& profile) {
    Json shown = Json::object();
    for (const char* key :
         {"idplayers", "nickname", "idflag", "level", "cups", "stadium", "current_division", "current_league",
          "stats_matchs_wins", "stats_goal_favor", "max_cups", "current_club", "current_club_role"}) {
        if (auto it = profile.find(key); it != profile.end()) shown[key] = *it;
    }
    // The selected deck only, as the one deck shown.
    const int64_t selected = IntOf(profile, "deckselected", 0);
    auto slots = profile.find("listCardsSlots");
    if (slots != profile.end() && slots->is_array() && selected >= 0 &&
        static_cast<size_t>(selected) < slots->size() &&
        (*slots)[static_cast<size_t>(selected)].is_object()) {
        const Json& deck = (*slots)[static_cast<size_t>(selected)];
        Json cards = deck.contains("listCards") ? deck["listCards"] : Json::array();
        shown["deckselected"] = 0;
        shown["listCardsSlots"] = Json::array({Json{{"listCards", cards}}});
    }
    // Owned cards as the screen counts and levels them, without the service's row ids.
    Json cards = Json::array();
    auto manager = profile.find("cardsManager");
    if (manager != profile.end() && manager->is_object() && manager->contains("listCards") &&
        (*manager)["listCards"].is_array()) {
        for (const Json& card : (*manager)["listCards"]) {
            if (!card.is_object()) continue;
            Json kept = Json::object();
            for (const char* key : {"idCard", "level", "amountCards", "amountUsed", "amountGoals"})
                if (auto it = card.find(key); it != card.end()) kept[key] = *it;
            cards.push_back(std::move(kept));
        }
    }
    shown["cardsManager"] = {{"listCards", cards}};
    // The club's name and crest.
    auto clubs = profile.find("clubManager");
    if (clubs != profile.end() && clubs->is_object() && clubs->contains("club") &&
        (*clubs)["club"].is_object()) {
        const Json& club = (*clubs)["club"];
        Json kept = Json::object();
        for (const char* key :
             {"idclubs", "name", "idShape", "idColorShape", "idPattern", "idColorPattern", "idForeground"})
            if (auto it = club.find(key); it != club.end()) kept[key] = *it;
        shown["clubManager"] = {{"club", kept}};
    }
    return shown;
}

Answer ProfileServices::SaveUserInfo(const Fields& f) {
    auto request = context_.DecodePayload(f, "json");
    if (!request) return BadRequest(request.Error());
    const Json& pool = request.Value();
    auto idPlayer = JsonInt(pool, "idplayers");
    if (!idPlayer || *idPlayer < 0) return BadRequest("the save pool needs idplayers");
    const Json empty = Json::array();
    const Json& fields = pool.contains("listFieldsValues") ? pool["listFieldsValues"] : empty;
    const Json& cards = pool.contains("listSaveCards") ? pool["listSaveCards"] : empty;
    if (!fields.is_array() || !cards.is_array())
        return BadRequest("listFieldsValues and listSaveCards must be lists");

    // Every field checked against its kind before the store is touched; refused ones are skipped.
    PoolChanges changes;
    changes.cards = &cards;
    changes.changes.reserve(fields.size());
    std::string guid;
    for (const Json& fv : fields) {
        if (!fv.is_object() || !fv.contains("key") || !fv["key"].is_string() || !fv.contains("value") ||
            !fv["value"].is_string())
            return BadRequest("each field value needs a text key and a text value");
        const std::string& key = fv["key"].get_ref<const std::string&>();
        const std::string& value = fv["value"].get_ref<const std::string&>();
        if (auto deck = SavableDeckKey(key)) {
            auto number = platform::ParseInteger(value);
            if (!number || *number < INT32_MIN || *number > INT32_MAX) {
                changes.refused.Add(Printable(key) + " (not a 32-bit whole number)");
                continue;
            }
            changes.changes.push_back(DeckChange{*deck, *number});
        } else if (auto field = SavableField(key)) {
            auto stored = FieldValue(*field, value);
            if (!stored) {
                changes.refused.Add(key + " (" + stored.Error() + ")");
                continue;
            }
            if (*field == UserFields::guid) guid = value;
            changes.changes.push_back(FieldChange{key, std::move(stored).Value()});
        } else {
            changes.refused.Add(Printable(key) + " (not a savable field)");
        }
    }
    if (!cards.empty()) {
        auto data = context_.gameData();
        if (!data) return StoreFailure("saveUserInfo", data.Error());
        changes.gameData = data.Value();
    }

    ProfileStore& store = context_.store();
    int code = 0;
    int64_t id = *idPlayer;
    std::string profileText;
    std::string offersText = R"({"listOffers":[]})";
    Json respCards = Json::array();
    if (id == 0) {
        // First upload of a profile made on the device. A repeated upload (same guid) finds the profile it
        // made and saves into it; a pool without the guid is not a first upload and makes nothing.
        if (guid.empty()) return SaveAnswer(3, "{}", "[]", offersText);
        code = 2;
        auto lock = store.Lock();
        if (auto existing = store.FindByGuid(guid)) {
            id = *existing;
        } else {
            // A new player: nobody else knows its id, so it is made and saved in one step.
            ProfileStore::Transaction tx(store);
            if (!tx.Begun()) return StoreFailure("saveUserInfo", tx.error());
            auto created = store.CreatePlayer(Json::object());
            if (!created) return StoreFailure("saveUserInfo", created.Error());
            id = created.Value();
            Json profile = NewProfile(id);
            if (auto s = ApplyPool(id, profile, changes, respCards); !s)
                return StoreFailure("saveUserInfo", s.Error());
            offers_.Refresh(profile,
                            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
            if (auto offers = profile.find("offersManager"); offers != profile.end())
                offersText = platform::DumpJson(*offers);
            auto saved = store.SavePlayer(id, std::move(profile));
            if (!saved) return StoreFailure("saveUserInfo", saved.Error());
            if (auto s = tx.Commit(); !s) return StoreFailure("saveUserInfo", s.Error());
            profileText = std::move(saved).Value();
        }
    }
    if (profileText.empty()) {
        auto playerLock = store.LockPlayer(id);
        auto player = store.TakePlayer(playerLock);
        if (!player || !player->active) {
            changes.refused.Log("saveUserInfo", id);
            return SaveAnswer(1, "{}", "[]", offersText);
        }
        Json& profile = player->profile;
        if (auto s = ApplyPool(id, profile, changes, respCards); !s)
            return StoreFailure("saveUserInfo", s.Error());
        offers_.Refresh(profile, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        if (auto offers = profile.find("offersManager"); offers != profile.end())
            offersText = platform::DumpJson(*offers);
        // The profile's text is made before the store is held: only the write and the commit wait for it.
        profileText = platform::DumpJson(profile);
        if (auto s = store.SaveInGroup(id, std::move(profile), profileText); !s)
            return StoreFailure("saveUserInfo", s.Error());
    }
    changes.refused.Log("saveUserInfo", id);
    return SaveAnswer(code, profileText, platform::DumpJson(respCards), offersText);
}

Answer ProfileServices::SaveAnswer(int code, std::string_view profileText, std::string_view respCards,
                                   std::string_view offers) const {
    // The message is the profile enciphered on its own; a Base64 text needs no JSON escapes.
    const std::string message = context_.cipher().Encrypt(profileText);
    std::string answer;
    answer.reserve(message.size() + respCards.size() + offers.size() + 80);
    answer.append(R"({"response":{"code":)").append(std::to_string(code)).append(R"(,"message":")");
    answer.append(message).append(R"("},"listRespCard":)").append(respCards);
    answer.append(R"(,"offersManager":)").append(offers).append("}");
    return context_.Enciphered(answer);
}

platform::Status ProfileServices::ApplyPool(int64_t id, Json& profile, PoolChanges& pool, Json& respCards) {
    for (const Change& change : pool.changes) {
        if (const auto* fieldChange = std::get_if<FieldChange>(&change)) {
            profile[fieldChange->key] = fieldChange->value;
        } else {
            ApplyDeck(profile, std::get<DeckChange>(change));
        }
    }
    if (pool.cards->empty()) return {};
    Json& manager = profile["cardsManager"];
    if (!manager.is_object()) manager = Json::object();
    Json& owned = manager["listCards"];
    if (!owned.is_array()) owned = Json::array();
    for (const Json& card : *pool.cards) {
        Json* stored = nullptr;
        if (card.is_object() && card.contains("idCard")) {
            for (Json& existing : owned)
                if (existing.is_object() && existing.value("idCard", Json()) == card["idCard"])
                    stored = &existing;
        }
        auto plain = PlainCard(card, stored, pool.gameData->cardIds);
        if (!plain) {
            pool.refused.Add("a card (" + plain.Error() + ")");
            continue;
        }
        Json& record = plain.Value();
        const int64_t idCard = record["idCard"].get<int64_t>();
        int64_t rowId = stored ? IntOf(*stored, "id", -1) : -1;
        if (rowId <= 0) {
            auto row = context_.store().CardRowId(id, idCard);
            if (!row) return platform::Fail(row.Error());
            rowId = row.Value();
        }
        record["id"] = rowId;
        if (stored) {
            *stored = std::move(record);
        } else {
            owned.push_back(std::move(record));
        }
        respCards.push_back({{"id", rowId}, {"idCard", idCard}});
    }
    return {};
}

}  // namespace webservice
