#include "services/webservice/ClubServices.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "platform/Json.h"
#include "protocol/PayloadCipher.h"

namespace webservice {

namespace {

// The kinds of club record, by channel.
constexpr std::array<int64_t, 7> kClubKinds = {0, 1, 2, 3, 5, 6, 7};
constexpr std::array<int64_t, 7> kInternalKinds = {3, 4, 8, 9, 10, 11, 12};
constexpr int64_t kJoinRequest = 4;
constexpr int64_t kCardRequest = 10;

bool SameKey(const std::string& given, const std::string& key) {
    if (given.size() != key.size()) return false;
    // Every byte is compared whatever the first difference, so the time taken tells nothing.
    unsigned diff = 0;
    for (size_t i = 0; i < key.size(); ++i)
        diff |= static_cast<unsigned char>(given[i]) ^ static_cast<unsigned char>(key[i]);
    return diff == 0;
}

// The club id of "Club"+id or "C_Internal"+id, and which of the two.
std::optional<int64_t> ClubOfChannel(const std::string& channel, bool& internal) {
    std::string digits;
    if (channel.rfind("C_Internal", 0) == 0) {
        internal = true;
        digits = channel.substr(10);
    } else if (channel.rfind("Club", 0) == 0) {
        internal = false;
        digits = channel.substr(4);
    } else {
        return std::nullopt;
    }
    if (digits.empty() || digits.size() > 12 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

// "a#b#c#d" as four whole numbers.
std::optional<std::array<int64_t, 4>> FourNumbers(const std::string& text) {
    std::array<int64_t, 4> out{};
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t end = text.find('#', at);
        const std::string field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (field.empty() || field.size() > 9 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        out[i] = std::stoll(field);
        if ((end == std::string::npos) != (i + 1 == out.size())) return std::nullopt;
        at = end + 1;
    }
    return out;
}

}  // namespace

ClubServices::ClubServices(ServiceContext& context) : context_(context), clubs_(context.store()) {
    if (!clubs_.schemaError().empty()) engine::Log::Error("webservice: club tables: " + clubs_.schemaError());
    const ServiceConfig& c = context_.config();
    key_ = c.chatForwardKey;
    if (!c.chatForwardKeyFile.empty()) {
        auto read = protocol::ReadPassphraseFile(c.chatForwardKeyFile);
        key_ = read ? std::move(read).Value() : std::string();
        if (!read) engine::Log::Error("webservice: chat records are refused: " + read.Error());
    }
}

void ClubServices::Register(ServiceTable& table) {
    table["chatRecord.php"] = [this](const Fields& f) { return ChatRecord(f); };
}

Answer ClubServices::ChatRecord(const Fields& f) {
    const std::string* key = Field(f, "key");
    if (key_.empty() || !key || !SameKey(*key, key_))
        return Forbidden("chatRecord: not the chat service's key");
    const std::string* action = Field(f, "action");
    const std::string* channel = Field(f, "channel");
    if (!action || !channel) return BadRequest("chatRecord needs action and channel");
    bool internal = false;
    auto club = ClubOfChannel(*channel, internal);
    if (!club) return BadRequest("chatRecord: not a club channel");
    // The chat's user ids are player ids; anything else is no member of anything.
    auto idPlayer = IntField(f, "idPlayer");
    const int64_t player = idPlayer && *idPlayer > 0 ? *idPlayer : 0;
    if (*action == "subscribe") return Subscribe(player, *club);
    if (*action != "record") return BadRequest("chatRecord: unknown action");
    const std::string* record = Field(f, "record");
    if (!record) return BadRequest("chatRecord needs a record");
    if (player == 0) return Forbidden("chatRecord: the sender is no player");
    return Record(player, *club, internal, *record);
}

Answer ClubServices::Subscribe(int64_t idPlayer, int64_t idClub) {
    auto member = idPlayer > 0 ? clubs_.MemberOf(idPlayer) : std::nullopt;
    const bool isMember = member && member->idClub == idClub;
    return Answer{200, platform::DumpJson(platform::Json{{"member", isMember}})};
}

Answer ClubServices::Record(int64_t idPlayer, int64_t idClub, bool internal, const std::string& text) {
    auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed.Value().is_object()) return BadRequest("chatRecord: the record is no JSON object");
    const platform::Json& in = parsed.Value();
    auto type = JsonInt(in, "type");
    auto role = JsonInt(in, "role");
    auto message = in.find("message");
    auto nickname = in.find("nickname");
    if (!type || !role || message == in.end() || !message->is_string() || nickname == in.end() ||
        !nickname->is_string())
        return BadRequest("chatRecord: the record lacks type, nickname, role or message");
    const auto& kinds = internal ? kInternalKinds : kClubKinds;
    if (std::find(kinds.begin(), kinds.end(), *type) == kinds.end())
        return Forbidden("chatRecord: that kind is not carried on that channel");

    auto member = clubs_.MemberOf(idPlayer);
    const bool isMember = member && member->idClub == idClub;
    if (*type == kJoinRequest) {
        if (member) return Forbidden("chatRecord: a join request from a player already in a club");
        if (!clubs_.LoadClub(idClub)) return Forbidden("chatRecord: no such club");
    } else if (!isMember) {
        return Forbidden("chatRecord: the sender is not a member of the club");
    }

    std::string outNickname = nickname->get<std::string>();
    int64_t outRole = *role;
    std::string outMessage = message->get<std::string>();
    if (*type == 0 || *type == 1 || *type == 3) {
        outRole = member->role;
        if (!member->nickname.empty()) outNickname = member->nickname;
    }
    if (*type == kJoinRequest) {
        auto player = context_.store().LoadPlayer(idPlayer);
        if (!player) return UnknownPlayer();
        outNickname = TextOf(player->profile, "nickname");
        outRole = ClubStore::kNone;
    }
    std::optional<std::array<int64_t, 4>> card;
    if (*type == kCardRequest) {
        card = FourNumbers(outMessage);
        if (!card || (*card)[0] <= 0 || (*card)[1] > 3 || (*card)[3] <= 0)
            return BadRequest("chatRecord: a card request is card#rarity#0#maximum");
    }

    const std::string now = ServiceContext::NowText();
    int64_t number = 0;
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        ProfileStore::Transaction tx(store);
        if (!tx.Begun()) return StoreFailure("chatRecord", tx.error());
        auto counted = clubs_.NextRecordNumber(idClub);
        if (!counted) return Forbidden("chatRecord: no such club");
        number = counted.Value();
        if (*type == kJoinRequest) {
            auto request = clubs_.AddJoinRequest(idClub, idPlayer, outNickname, static_cast<int32_t>(outRole),
                                                 number, now);
            if (!request) return StoreFailure("chatRecord", request.Error());
            outMessage = std::to_string(request.Value());
        } else if (*type == kCardRequest) {
            auto request =
                clubs_.AddCardRequest(idClub, idPlayer, (*card)[0], static_cast<int32_t>((*card)[1]),
                                      static_cast<int32_t>((*card)[3]), number, now);
            if (!request) return StoreFailure("chatRecord", request.Error());
            outMessage = std::to_string(request.Value()) + "#" + std::to_string((*card)[0]) + "#" +
                         std::to_string((*card)[1]) + "#0#" + std::to_string((*card)[3]);
        }
        if (auto s = tx.Commit(); !s) return StoreFailure("chatRecord", s.Error());
    }
    platform::Json out;
    out["id"] = std::to_string(number);
    out["type"] = *type;
    out["nickname"] = outNickname;
    out["role"] = outRole;
    out["message"] = outMessage;
    out["dateString"] = now;
    return Answer{200, platform::DumpJson(out)};
}

}  // namespace webservice
