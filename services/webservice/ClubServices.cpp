/*
 * Answers the game's club requests (search, join, leave, edit, roles, card donations) and the chat
 * service's questions about club channels. Register puts one handler per service name into the
 * table; a game request is decoded, checked, applied to the club store and mostly answered
 * enciphered, while ChatRecord checks a shared key and answers in plain JSON. A player's club and
 * role are held twice, in the member table and in the player's profile, so joining, leaving and
 * role changes write both. Join and card requests begin as chat records in Record, and the other
 * services find them later by the ids it hands out.
 */
#include "services/webservice/ClubServices.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "platform/Json.h"
#include "protocol/PayloadCipher.h"

namespace webservice {

namespace {

// The kinds of club record, by channel.
constexpr std::array<int64_t, 7> kClubKinds = {0, 1, 2, 3, 5, 6, 7};
// Kind 3 is carried on both channels; the join and card requests, which Record stores, pass only
// on the internal one.
constexpr std::array<int64_t, 7> kInternalKinds = {3, 4, 8, 9, 10, 11, 12};
constexpr int64_t kJoinRequest = 4;
constexpr int64_t kCardRequest = 10;

// The length is compared first, so the loop can index both strings by the key's size.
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
    // "Club42" gives 42 with internal false, and "C_Internal42" gives 42 with internal true. With
    // any other prefix internal is left as the caller set it.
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
    // At most 12 digits keeps stoll from overflowing. Refusing a leading zero gives each club one
    // spelling per channel kind: "Club042" is no second name for "Club42".
    if (digits.empty() || digits.size() > 12 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

// "a#b#c#d" as four whole numbers.
std::optional<std::array<int64_t, 4>> FourNumbers(const std::string& text) {
    // "57#2#0#40" gives {57, 2, 0, 40}. Signs, blanks and empty fields are refused.
    std::array<int64_t, 4> out{};
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t end = text.find('#', at);
        const std::string field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Nine digits reach 999999999 at most, which fits in 32 bits, so Record can narrow these
        // numbers without loss.
        if (field.empty() || field.size() > 9 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        out[i] = std::stoll(field);
        // The separator must be missing after the fourth field and only there. "1#2#3" fails at
        // its third field, which ends the text too early, and "1#2#3#4#5" fails at the fourth,
        // which is still followed by a '#'.
        if ((end == std::string::npos) != (i + 1 == out.size())) return std::nullopt;
        at = end + 1;
    }
    return out;
}

}  // namespace

// A schema error is logged and does not stop the construction. A key file, when configured, takes
// the place of the configured key; if it cannot be read the key becomes empty, and ChatRecord then
// refuses every request instead of falling back to the other key.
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

// The handlers capture this, so the object must outlive every use of the table. A name already in
// the table is replaced.
void ClubServices::Register(ServiceTable& table) {
    table["chatRecord.php"] = [this](const Fields& f) { return ChatRecord(f); };
    table["playersClub.php"] = [this](const Fields& f) { return PlayersClub(f); };
    table["joinClub.php"] = [this](const Fields& f) { return JoinClub(f); };
    table["leaveClub.php"] = [this](const Fields& f) { return LeaveClub(f); };
    table["searchClubs.php"] = [this](const Fields& f) { return SearchClubs(f); };
    table["modifyClub.php"] = [this](const Fields& f) { return ModifyClub(f); };
    table["changeRole.php"] = [this](const Fields& f) { return ChangeRole(f); };
    table["kickPlayer.php"] = [this](const Fields& f) { return KickPlayer(f); };
    table["getDonations.php"] = [this](const Fields& f) { return GetDonations(f); };
    table["removeClubRequest.php"] = [this](const Fields& f) { return RemoveClubRequest(f); };
    table["addDonation.php"] = [this](const Fields& f) { return AddDonation(f); };
    table["updateDonationCompleted.php"] = [this](const Fields& f) { return UpdateDonationCompleted(f); };
    table["cancelDonation.php"] = [this](const Fields& f) { return CancelDonation(f); };
}

// ---- the club services ----

platform::Json ClubServices::ClubJson(const ClubStore::Club& club) const {
    // The crest, guid, description and donation total live in the club's free-form details, and a
    // crest number or total missing there reads as 0. The name, type, cups and member count come
    // from the record's own fields.
    const platform::Json& d = club.details;
    // sendRequest depends on who is asking, which is not known here, so it starts as false;
    // SearchClubs overwrites it for the searching player.
    auto detail = [&](const char* key) { return IntOf(d, key, 0); };
    return platform::Json{{"idclubs", club.id},
                          {"guid", TextOf(d, "guid")},
                          {"name", club.name},
                          {"info", TextOf(d, "info")},
                          {"members", club.members},
                          {"idShape", detail("idShape")},
                          {"idColorShape", detail("idColorShape")},
                          {"idPattern", detail("idPattern")},
                          {"idColorPattern", detail("idColorPattern")},
                          {"idForeground", detail("idForeground")},
                          {"idUbication", club.idUbication},
                          {"minCups", club.minCups},
                          {"totalCups", club.totalCups},
                          {"totalDonations", detail("totalDonations")},
                          {"type", club.type},
                          {"sendRequest", false}};
}

// The answer for outcomes the game handles itself, apart from the error answers such as BadRequest
// and Forbidden: code 0 means done, and the non-zero codes are the constants defined below.
Answer ClubServices::Code(int code, std::string_view message) const {
    return context_.Enciphered(platform::DumpJson(platform::Json{{"code", code}, {"message", message}}));
}

namespace {

constexpr int64_t kMaxMembers = 50;
constexpr int64_t kCreateGems = 100;
// Valid locations run from 0 to 202. SearchClubs also lets -1 through; ModifyClub does not.
constexpr int64_t kLocations = 203;
// The two limits count bytes, not characters, so a name in a multi-byte encoding such as UTF-8
// reaches them with fewer letters.
constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxInfoBytes = 256;
constexpr int kFullClub = 1;
constexpr int kPresidentStays = 2;

// A club in no club, as the game keeps it.
platform::Json NoClub() {
    return platform::Json{
        {"idclubs", -1},       {"guid", ""},          {"name", ""},        {"info", ""},
        {"members", 0},        {"idShape", 0},        {"idColorShape", 0}, {"idPattern", 0},
        {"idColorPattern", 0}, {"idForeground", 0},   {"idUbication", 0},  {"minCups", 0},
        {"totalCups", 0},      {"totalDonations", 0}, {"type", 0},         {"sendRequest", false}};
}

// Brings the profile's copy of the club in line with the member table. Callers use it after their
// store changes have succeeded, so a refusal on the way leaves these fields as they were.
void SetClubFields(platform::Json& profile, int64_t idClub, int64_t role, const platform::Json& club) {
    profile["current_club"] = idClub;
    profile["current_club_role"] = role;
    // Indexing creates the entry as null when the profile has none; the next line turns that, or
    // any other non-object, into an object so that the assignments below work.
    platform::Json& manager = profile["clubManager"];
    if (!manager.is_object()) manager = platform::Json::object();
    manager["club"] = club;
    // A negative id means the player is out of any club, so the lists belonging to the old one are
    // emptied. On joining or editing they are left as they are.
    if (idClub < 0) {
        for (const char* list : {"playersCrypt", "playersID", "requests", "donations"})
            manager[list] = platform::Json::array();
    }
}

// A positive id of the payload, or nothing.
std::optional<int64_t> PayloadId(const platform::Json& request, std::string_view key) {
    // The upper bound is the largest 32-bit integer, because some callers add the result to 32-bit
    // fields, as the donation amounts are. Zero and negative numbers count as missing, so callers
    // need one test for both.
    auto id = JsonInt(request, key);
    if (!id || *id <= 0 || *id > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return id;
}

// The text with control characters dropped and blanks trimmed at both ends.
std::string Stripped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // dropped as control characters, breaking UTF-8 names.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out += c;
    }
    // Trimming comes after the control characters are gone, so blanks they were hiding are trimmed
    // too: a newline, a blank and "Lions" give "Lions". A text of blanks alone gives an empty
    // string, which ModifyClub refuses as a name.
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The common part of LeaveClub and KickPlayer. An empty result means the player is out; otherwise
// the caller passes the answer on as it is. The flag leaving decides what happens to a President:
// one who leaves may go as the last member, while a kick of a President is refused.
std::optional<Answer> ClubServices::TakeOut(std::string_view service, int64_t idPlayer, int64_t idClub,
                                            bool leaving) {
    return context_.ChangePlayer(service, idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
        // The member table decides, not the club id in the profile, so a request naming a club the
        // player has already left is refused.
        auto member = clubs_.MemberOf(idPlayer);
        if (!member || member->idClub != idClub)
            return Forbidden(std::string(service) + ": not a member of that club");
        if (member->role == ClubStore::kPresident) {
            if (!leaving) return Forbidden("kickPlayer: the President cannot be removed");
            // Not an error of the request: the game shows the answer's code and keeps the player in.
            if (clubs_.CountMembers(idClub) > 1) return Code(kPresidentStays, "the President leaves last");
        }
        if (auto s = clubs_.RemoveMember(idPlayer); !s) return StoreFailure(service, s.Error());
        // Loaded after the removal, so that the member count tested next no longer includes this
        // player. The last one out takes the club with it.
        auto club = clubs_.LoadClub(idClub);
        if (club && club->members == 0) {
            if (auto s = clubs_.DeleteClub(idClub); !s) return StoreFailure(service, s.Error());
        } else if (club) {
            // The player's cups leave the club's total, held at 0 or above because the stored
            // total can lag behind the members' present cups: a total of 900 with 1200 leaving
            // gives 0, not -300.
            const int64_t total = std::max<int64_t>(0, club->totalCups - IntOf(p, "cups", 0));
            if (auto s = clubs_.SetTotalCups(idClub, total); !s) return StoreFailure(service, s.Error());
        }
        // Reached also when the club record was not found, so the profile is cleared in that case
        // as well.
        SetClubFields(p, -1, ClubStore::kNone, NoClub());
        return std::nullopt;
    });
}

Answer ClubServices::PlayersClub(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto idClub = PayloadId(request.Value(), "idclubs");
    if (!idPlayer || !idClub) return BadRequest("playersClub needs idplayers and idclubs");
    platform::Json crypt = platform::Json::array();
    platform::Json ids = platform::Json::array();
    // The texts are gathered under the lock and encrypted after it is released, so the cipher's
    // work does not hold up other users of the store.
    std::vector<std::string> plain;
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        if (!store.LoadPlayer(*idPlayer)) return UnknownPlayer();
        auto club = clubs_.LoadClub(*idClub);
        if (!club) return ErrorAnswer(404, "no such club");
        int64_t total = 0;
        for (const ClubStore::Member& m : clubs_.Members(*idClub)) {
            auto player = store.LoadPlayer(m.idPlayer);
            // A member whose player record cannot be loaded is left out of both lists. They must
            // stay in step, since entry i of playersCrypt describes the player at entry i of
            // playersID.
            if (!player) continue;
            const platform::Json& p = player->profile;
            total += IntOf(p, "cups", 0);
            plain.push_back(platform::DumpJson(BasicInfo(m.idPlayer, p, *idClub, m.role, club->details, "")));
            ids.push_back(m.idPlayer);
        }
        // The members' cups as they are now.
        if (total != club->totalCups) (void)clubs_.SetTotalCups(*idClub, total);
    }
    for (const std::string& text : plain) crypt.push_back(context_.cipher().Encrypt(text));
    return context_.Enciphered(
        platform::DumpJson(platform::Json{{"playersCrypt", crypt}, {"playersID", ids}}));
}

// One player's row as the game reads it. Club id and role come from the caller, which takes them
// from the member table, and the crest comes from the club's details, so neither relies on the
// profile's own copy.
platform::Json ClubServices::BasicInfo(int64_t idPlayer, const platform::Json& profile, int64_t idClub,
                                       int64_t role, const platform::Json& clubDetails,
                                       std::string_view idFacebook) {
    const platform::Json& p = profile;
    const platform::Json& d = clubDetails;
    return {{"idPlayer", idPlayer},
            {"position", 0},
            {"playerName", TextOf(p, "nickname")},
            {"idFacebook", std::string(idFacebook)},
            {"cups", IntOf(p, "cups", 0)},
            {"idClub", idClub},
            {"clubRole", role},
            {"division", IntOf(p, "current_division", 0)},
            {"donations", IntOf(p, "amount_donated", 0)},
            {"maxStadium", IntOf(p, "max_stadium", 0)},
            {"idShape", IntOf(d, "idShape", 0)},
            {"idColorShape", IntOf(d, "idColorShape", 0)},
            {"idPattern", IntOf(d, "idPattern", 0)},
            {"idColorPattern", IntOf(d, "idColorPattern", 0)},
            {"idForeground", IntOf(d, "idForeground", 0)},
            {"idFlag", IntOf(p, "idflag", 0)}};
}

Answer ClubServices::JoinClub(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto idClub = PayloadId(request.Value(), "idclubs");
    if (!idPlayer || !idClub) return BadRequest("joinClub needs idplayers and idclubs");
    // A full club is reported through this flag, not as a refusal: the change function returns
    // nothing with the profile untouched, and the code is chosen after the call.
    bool full = false;
    auto refused =
        context_.ChangePlayer("joinClub", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            // Membership in any club refuses the join, the same club included, so a repeated join
            // does not add the cups twice.
            if (clubs_.MemberOf(*idPlayer)) return Forbidden("joinClub: the player is in a club");
            auto club = clubs_.LoadClub(*idClub);
            if (!club) return ErrorAnswer(404, "no such club");
            const int64_t cups = IntOf(p, "cups", 0);
            std::optional<ClubStore::JoinRequest> asked;
            // Type 0 lets in whoever has the cups, and type 1 needs an open join request by this
            // player to this club, with no look at the cups. Every other type is closed.
            if (club->type == 0) {
                if (cups < club->minCups) return Forbidden("joinClub: fewer cups than the club asks");
            } else if (club->type == 1) {
                asked = clubs_.OpenJoinRequestOf(*idClub, *idPlayer);
                if (!asked) return Forbidden("joinClub: the club takes players on request only");
            } else {
                return Forbidden("joinClub: the club is closed");
            }
            // Tested before anything is written, so a player turned away from a full club keeps
            // its open requests and can try again later.
            if (club->members >= kMaxMembers) {
                full = true;
                return std::nullopt;
            }
            // Every open request of the player ends with the join, the one that let it in too.
            if (auto s = clubs_.CloseJoinRequest(0, *idPlayer); !s)
                return StoreFailure("joinClub", s.Error());
            if (auto s = clubs_.SetMember(*idClub, *idPlayer, ClubStore::kMember, TextOf(p, "nickname")); !s)
                return StoreFailure("joinClub", s.Error());
            if (auto s = clubs_.SetTotalCups(*idClub, club->totalCups + cups); !s)
                return StoreFailure("joinClub", s.Error());
            // The loaded club dates from before the join, so the same changes are made to it in
            // memory and the profile gets the new numbers. With 12 members and 3000 cups, a player
            // with 500 cups stores 13 and 3500.
            club->totalCups += cups;
            club->members += 1;
            SetClubFields(p, *idClub, ClubStore::kMember, ClubJson(*club));
            return std::nullopt;
        });
    if (refused) return *refused;
    return full ? Code(kFullClub, "the club is full") : Code(0, "");
}

Answer ClubServices::LeaveClub(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto idClub = PayloadId(request.Value(), "idclubs");
    if (!idPlayer || !idClub) return BadRequest("leaveClub needs idplayers and idclubs");
    // Passing true marks a departure by choice. A President with other members still in the club
    // gets code 2 from here, and nothing has changed.
    if (auto refused = TakeOut("leaveClub", *idPlayer, *idClub, true)) return *refused;
    return Code(0, "");
}

Answer ClubServices::SearchClubs(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    const platform::Json& r = request.Value();
    auto idPlayer = PayloadId(r, "idPlayer");
    auto name = r.find("clubName");
    auto where = JsonInt(r, "idubication");
    auto from = JsonInt(r, "fromMembers");
    auto until = JsonInt(r, "untilMembers");
    auto minCups = JsonInt(r, "minCups");
    auto canJoin = r.find("canJoin");
    // The iterators are compared with end() before they are used, and the || chain stops at the
    // first failure, so get runs only on a value known to be a string.
    if (!idPlayer || name == r.end() || !name->is_string() ||
        name->get<std::string>().size() > kMaxNameBytes || !where || *where < -1 || *where >= kLocations ||
        !from || !until || !minCups || canJoin == r.end() || !canJoin->is_boolean())
        return BadRequest(
            "searchClubs needs idPlayer, clubName, idubication, fromMembers, untilMembers, "
            "minCups and canJoin");
    ClubStore::Search search;
    search.name = name->get<std::string>();
    search.idUbication = *where;
    // Bounds outside 0 to 50 are pulled in, not refused: a request for 10 to 500 members searches
    // 10 to 50.
    search.fromMembers = std::clamp<int64_t>(*from, 0, kMaxMembers);
    search.untilMembers = std::clamp<int64_t>(*until, 0, kMaxMembers);
    search.minCups = std::max<int64_t>(0, *minCups);
    platform::Json found = platform::Json::array();
    {
        // Held over the whole loop, because each row asks the store again whether this player has
        // an open request to that club.
        auto lock = context_.store().Lock();
        auto player = context_.store().LoadPlayer(*idPlayer);
        if (!player) return UnknownPlayer();
        const int64_t cups = IntOf(player->profile, "cups", 0);
        for (const ClubStore::Club& club : clubs_.SearchClubs(search)) {
            const bool open = club.type == 0 && club.members < kMaxMembers;
            const bool onRequest = club.type == 1;
            // With canJoin set, closed clubs, full open clubs and clubs asking for more cups than
            // the player has are left out: at 800 cups a club asking 1000 is skipped. Without it
            // every club found is listed.
            if (canJoin->get<bool>() && (!(open || onRequest) || cups < club.minCups)) continue;
            platform::Json row = ClubJson(club);
            row["sendRequest"] = clubs_.OpenJoinRequestOf(club.id, *idPlayer).has_value();
            found.push_back(std::move(row));
        }
    }
    return context_.Enciphered(platform::DumpJson(platform::Json{{"search", found}}));
}

// Creates a club when idclubs is -1 and edits an existing one otherwise. Both paths share the
// checks below, so nothing is stored before the whole request has been found valid. Creation
// answers with the player's changed profile, an edit only with a code.
Answer ClubServices::ModifyClub(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    const platform::Json& r = request.Value();
    auto idPlayer = PayloadId(r, "idplayer");
    auto in = r.find("club");
    if (!idPlayer || in == r.end() || !in->is_object())
        return BadRequest("modifyClub needs idplayer and club");
    const platform::Json& c = *in;
    auto idClub = JsonInt(c, "idclubs");
    auto type = JsonInt(c, "type");
    auto where = JsonInt(c, "idUbication");
    auto minCups = JsonInt(c, "minCups");
    auto nameIt = c.find("name");
    auto infoIt = c.find("info");
    if (!idClub || (*idClub != -1 && *idClub <= 0) || !type || *type < 0 || *type > 2 || !where ||
        *where < 0 || *where >= kLocations || !minCups || *minCups < 0 ||
        *minCups > std::numeric_limits<int32_t>::max() || nameIt == c.end() || !nameIt->is_string() ||
        (infoIt != c.end() && !infoIt->is_string()))
        return BadRequest(
            "modifyClub: the club needs idclubs, name, type 0-2, idUbication 0-202 and minCups");
    // The lengths are checked after stripping, so dropped control characters and outer blanks do
    // not count towards the limits.
    const std::string name = Stripped(nameIt->get<std::string>());
    const std::string info = infoIt == c.end() ? "" : Stripped(infoIt->get<std::string>());
    if (name.empty()) return BadRequest("modifyClub: an empty club name");
    if (name.size() > kMaxNameBytes || info.size() > kMaxInfoBytes)
        return BadRequest("modifyClub: a club name or description too long");
    // Holds just the description and the five crest numbers. The edit path relies on that: it
    // copies these keys over the stored details, so guid and totalDonations survive.
    platform::Json details = platform::Json::object();
    details["info"] = info;
    for (const char* key : {"idShape", "idColorShape", "idPattern", "idColorPattern", "idForeground"}) {
        auto v = JsonInt(c, key);
        if (!v || *v < 0 || *v > 999) return BadRequest(std::string("modifyClub: the crest needs ") + key);
        details[key] = *v;
    }

    if (*idClub == -1) {
        std::string profileText;
        auto refused = context_.ChangePlayer(
            "modifyClub", *idPlayer,
            [&](platform::Json& p) -> std::optional<Answer> {
                if (clubs_.MemberOf(*idPlayer)) return Forbidden("modifyClub: the player is in a club");
                const int64_t gems = IntOf(p, "gems", 0);
                if (gems < kCreateGems) return Forbidden("modifyClub: a club costs 100 gems");
                // The club must be created first because its id goes into the guid: id 17 gives
                // "KV17". The remaining fields follow through UpdateClub and SetTotalCups.
                auto made = clubs_.CreateClub(0, name, static_cast<int32_t>(*type), *minCups);
                if (!made) return StoreFailure("modifyClub", made.Error());
                ClubStore::Club club;
                club.id = made.Value();
                club.name = name;
                club.type = static_cast<int32_t>(*type);
                club.minCups = *minCups;
                club.idUbication = *where;
                club.totalCups = IntOf(p, "cups", 0);
                // The founder is counted here before SetMember adds the row; this copy is what the
                // founder's profile receives further down.
                club.members = 1;
                club.details = details;
                club.details["guid"] = "KV" + std::to_string(club.id);
                club.details["totalDonations"] = 0;
                if (auto s = clubs_.UpdateClub(club); !s) return StoreFailure("modifyClub", s.Error());
                if (auto s = clubs_.SetTotalCups(club.id, club.totalCups); !s)
                    return StoreFailure("modifyClub", s.Error());
                if (auto s =
                        clubs_.SetMember(club.id, *idPlayer, ClubStore::kPresident, TextOf(p, "nickname"));
                    !s)
                    return StoreFailure("modifyClub", s.Error());
                // Joining ends a player's open requests, and founding a club does too; otherwise
                // another club could still accept a player who now presides over this one.
                if (auto s = clubs_.CloseJoinRequest(0, *idPlayer); !s)
                    return StoreFailure("modifyClub", s.Error());
                // The gems are taken only after every store step has succeeded, so a failure above
                // returns before the profile is charged.
                p["gems"] = gems - kCreateGems;
                SetClubFields(p, club.id, ClubStore::kPresident, ClubJson(club));
                return std::nullopt;
            },
            &profileText);
        if (refused) return *refused;
        return context_.Enciphered(profileText);
    }

    auto refused =
        context_.ChangePlayer("modifyClub", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            // The role is read from the member table; the copy in the profile is not consulted for
            // this permission.
            auto member = clubs_.MemberOf(*idPlayer);
            if (!member || member->idClub != *idClub)
                return Forbidden("modifyClub: not a member of that club");
            if (member->role != ClubStore::kPresident && member->role != ClubStore::kVicepresident)
                return Forbidden("modifyClub: only the President or a Vicepresident changes the club");
            auto club = clubs_.LoadClub(*idClub);
            if (!club) return ErrorAnswer(404, "no such club");
            club->name = name;
            club->type = static_cast<int32_t>(*type);
            club->minCups = *minCups;
            club->idUbication = *where;
            for (const auto& [key, value] : details.items()) club->details[key] = value;
            if (auto s = clubs_.UpdateClub(*club); !s) return StoreFailure("modifyClub", s.Error());
            SetClubFields(p, *idClub, member->role, ClubJson(*club));
            return std::nullopt;
        });
    if (refused) return *refused;
    return Code(0, "");
}

// Sets a member's role and keeps the club to one President: naming a new one first makes the old
// one Vicepresident. If player 3 presides and player 7 is named, 3 is lowered in the member table,
// 7 is raised, and 3's profile follows in a second change.
Answer ClubServices::ChangeRole(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto role = JsonInt(request.Value(), "role");
    // Roles are numbered from the President, 1, to the plain member, 4; kNone is no role to ask
    // for.
    if (!idPlayer || !role || *role < ClubStore::kPresident || *role > ClubStore::kMember)
        return BadRequest("changeRole needs idplayers and a role of 1 to 4");
    // Stays 0 unless a President was replaced; player ids are positive, so 0 can stand for nobody.
    int64_t oldPresident = 0;
    auto refused =
        context_.ChangePlayer("changeRole", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            auto member = clubs_.MemberOf(*idPlayer);
            if (!member) return Forbidden("changeRole: the player is in no club");
            // Without this rule a President could take a lower role and leave the club with none.
            if (member->role == ClubStore::kPresident && *role != ClubStore::kPresident)
                return Forbidden("changeRole: the President steps down only by naming another");
            if (*role == ClubStore::kPresident && member->role != ClubStore::kPresident) {
                for (const ClubStore::Member& m : clubs_.Members(member->idClub)) {
                    // The loop does not stop at the first match, so if the table held several
                    // Presidents all of them would be lowered, and the last one's profile updated.
                    if (m.role != ClubStore::kPresident) continue;
                    oldPresident = m.idPlayer;
                    if (auto s =
                            clubs_.SetMember(m.idClub, m.idPlayer, ClubStore::kVicepresident, m.nickname);
                        !s)
                        return StoreFailure("changeRole", s.Error());
                }
            }
            if (auto s = clubs_.SetMember(member->idClub, *idPlayer, static_cast<int32_t>(*role),
                                          member->nickname);
                !s)
                return StoreFailure("changeRole", s.Error());
            p["current_club_role"] = *role;
            return std::nullopt;
        });
    if (refused) return *refused;
    // The old President's profile follows the member table.
    if (oldPresident != 0) {
        auto failed =
            context_.ChangePlayer("changeRole", oldPresident, [](platform::Json& p) -> std::optional<Answer> {
                p["current_club_role"] = ClubStore::kVicepresident;
                return std::nullopt;
            });
        // Only a server failure is passed on. Any other refusal is dropped, because the member
        // table already holds both new roles.
        if (failed && failed->status == 500) return *failed;
    }
    return Code(0, "");
}

Answer ClubServices::KickPlayer(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto idClub = PayloadId(request.Value(), "idclubs");
    if (!idPlayer || !idClub) return BadRequest("kickPlayer needs idplayers and idclubs");
    // Passing false marks a removal by others, for which a President is refused even as the last
    // member.
    if (auto refused = TakeOut("kickPlayer", *idPlayer, *idClub, false)) return *refused;
    return Code(0, "");
}

Answer ClubServices::GetDonations(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto idClub = PayloadId(request.Value(), "idclubs");
    if (!idPlayer || !idClub) return BadRequest("getDonations needs idplayers and idclubs");
    platform::Json donations = platform::Json::array();
    {
        auto lock = context_.store().Lock();
        if (!context_.store().LoadPlayer(*idPlayer)) return UnknownPlayer();
        auto member = clubs_.MemberOf(*idPlayer);
        if (!member || member->idClub != *idClub) return Forbidden("getDonations: not a member of that club");
        for (const ClubStore::CardRequest& c : clubs_.OpenCardRequests(*idClub)) {
            // A request can outlast its author's membership. The row is still listed then, with an
            // empty nickname and role 0, so that a role held in another club is not shown here.
            auto asker = clubs_.MemberOf(c.idPlayer);
            const bool inClub = asker && asker->idClub == *idClub;
            donations.push_back({{"id", c.id},
                                 {"idplayer", c.idPlayer},
                                 {"nickname", inClub ? asker->nickname : ""},
                                 {"role", inClub ? asker->role : 0},
                                 {"idcards", c.idCard},
                                 {"cardsreceived", c.received},
                                 {"cardsmax", c.maximum},
                                 {"cardscompleted", c.completed},
                                 {"amountDonated", 0},
                                 {"dateChat", c.created},
                                 {"orderchat", std::to_string(c.record)}});
        }
    }
    return context_.Enciphered(platform::DumpJson(platform::Json{{"donations", donations}}));
}

Answer ClubServices::RemoveClubRequest(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto id = PayloadId(request.Value(), "id");
    auto idPlayer = PayloadId(request.Value(), "idplayer");
    auto idClub = PayloadId(request.Value(), "idclub");
    if (!id || !idPlayer || !idClub) return BadRequest("removeClubRequest needs id, idplayer and idclub");
    auto lock = context_.store().Lock();
    auto open = clubs_.OpenJoinRequest(*id);
    // The id alone is not enough: club and player must match the stored request as well, so a
    // stale or mistaken id cannot close someone else's request.
    if (!open || open->idClub != *idClub || open->idPlayer != *idPlayer)
        return Forbidden("removeClubRequest: no such open request of that player to that club");
    if (auto s = clubs_.CloseJoinRequest(*id); !s) return StoreFailure("removeClubRequest", s.Error());
    return Code(0, "");
}

// Adds cards to another member's open request. The lock covers loading, checking and writing, so
// two donations arriving together cannot both be measured against the same old count.
Answer ClubServices::AddDonation(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto id = PayloadId(request.Value(), "id");
    auto idPlayer = PayloadId(request.Value(), "idplayers");
    auto amount = PayloadId(request.Value(), "amount");
    if (!id || !idPlayer || !amount)
        return BadRequest("addDonation needs id, idplayers and a positive amount");
    auto lock = context_.store().Lock();
    if (!context_.store().LoadPlayer(*idPlayer)) return UnknownPlayer();
    auto card = clubs_.LoadCardRequest(*id);
    if (!card || !card->open) return Forbidden("addDonation: no such open card request");
    auto donor = clubs_.MemberOf(*idPlayer);
    // The donor must be in the club the request was made in, and nobody gives to their own
    // request.
    if (!donor || donor->idClub != card->idClub || *idPlayer == card->idPlayer)
        return Forbidden("addDonation: not a member giving to another member of its club");
    // The sum is made in 64 bits, so it cannot wrap. With 30 of 40 received, 10 more are accepted
    // and 11 are refused whole; nothing is cut down to fit.
    if (card->received + *amount > card->maximum)
        return Forbidden("addDonation: beyond the request's maximum");
    card->received += static_cast<int32_t>(*amount);
    if (auto s = clubs_.UpdateCardRequest(*card); !s) return StoreFailure("addDonation", s.Error());
    return Code(0, "");
}

// Records how many of the received cards have been completed. Together with AddDonation this keeps
// completed <= received <= maximum.
Answer ClubServices::UpdateDonationCompleted(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto id = PayloadId(request.Value(), "idchat");
    auto amount = PayloadId(request.Value(), "amount");
    if (!id || !amount) return BadRequest("updateDonationCompleted needs idchat and a positive amount");
    auto lock = context_.store().Lock();
    auto card = clubs_.LoadCardRequest(*id);
    if (!card) return Forbidden("updateDonationCompleted: no such card request");
    // With 30 received and 20 completed, up to 10 more pass. Whether the request is open does not
    // matter, so cards given before a cancellation can still be completed.
    if (card->completed + *amount > card->received)
        return Forbidden("updateDonationCompleted: more than the request received");
    card->completed += static_cast<int32_t>(*amount);
    if (auto s = clubs_.UpdateCardRequest(*card); !s)
        return StoreFailure("updateDonationCompleted", s.Error());
    return Code(0, "");
}

Answer ClubServices::CancelDonation(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto id = PayloadId(request.Value(), "idchat");
    if (!id) return BadRequest("cancelDonation needs idchat");
    auto lock = context_.store().Lock();
    auto card = clubs_.LoadCardRequest(*id);
    if (!card) return Forbidden("cancelDonation: no such card request");
    // Cancelling a request that is already closed writes nothing and still answers 0, so a
    // repeated cancel does no harm. The counts are kept.
    if (card->open) {
        card->open = false;
        if (auto s = clubs_.UpdateCardRequest(*card); !s) return StoreFailure("cancelDonation", s.Error());
    }
    return Code(0, "");
}

// The entry for the chat service. The key is checked before any other field is read, and an empty
// configured key refuses everyone, so a service without a key takes no chat records.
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
    // A missing, zero or negative id becomes 0. Subscribe then answers that 0 is no member, while
    // a record from it is refused.
    const int64_t player = idPlayer && *idPlayer > 0 ? *idPlayer : 0;
    if (*action == "subscribe") return Subscribe(player, *club);
    if (*action != "record") return BadRequest("chatRecord: unknown action");
    const std::string* record = Field(f, "record");
    if (!record) return BadRequest("chatRecord needs a record");
    if (player == 0) return Forbidden("chatRecord: the sender is no player");
    return Record(player, *club, internal, *record);
}

// Answers 200 whether or not the player belongs to the club; the result is in the member field,
// and the caller must read it there.
Answer ClubServices::Subscribe(int64_t idPlayer, int64_t idClub) {
    auto member = idPlayer > 0 ? clubs_.MemberOf(idPlayer) : std::nullopt;
    const bool isMember = member && member->idClub == idClub;
    return Answer{200, platform::DumpJson(platform::Json{{"member", isMember}})};
}

// Checks a chat record, replaces what the sender claims about itself where the store knows better,
// and returns the record with a number and date. Join and card requests are stored too, and their
// message is rewritten to carry the new request's id.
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
    // A join request is the one kind sent by somebody outside the club, so its test is turned
    // round: the sender must be in no club at all. For the other kinds member is known to be set
    // from here on.
    if (*type == kJoinRequest) {
        if (member) return Forbidden("chatRecord: a join request from a player already in a club");
        if (!clubs_.LoadClub(idClub)) return Forbidden("chatRecord: no such club");
    } else if (!isMember) {
        return Forbidden("chatRecord: the sender is not a member of the club");
    }

    std::string outNickname = nickname->get<std::string>();
    int64_t outRole = *role;
    std::string outMessage = message->get<std::string>();
    // A join notice names the new member, who may be another player than the sender (the officer who
    // accepted a request): kept when it names a member of the club, else the sender's own.
    bool namesMember = false;
    if (*type == 1) {
        for (const ClubStore::Member& m : clubs_.Members(idClub))
            if (!m.nickname.empty() && m.nickname == outNickname) {
                // The role comes from the member table and not from the record, so a notice shows
                // the named member's real role.
                namesMember = true;
                outRole = m.role;
            }
    }
    if ((*type == 0 || *type == 1 || *type == 3) && !namesMember) {
        outRole = member->role;
        // Where the member table has no nickname, the one in the record stays.
        if (!member->nickname.empty()) outNickname = member->nickname;
    }
    if (*type == kJoinRequest) {
        auto player = context_.store().LoadPlayer(idPlayer);
        if (!player) return UnknownPlayer();
        // A player asking to join has no member row, so the name comes from the profile and the
        // role is kNone, whatever the record says.
        outNickname = TextOf(player->profile, "nickname");
        outRole = ClubStore::kNone;
    }
    std::optional<std::array<int64_t, 4>> card;
    if (*type == kCardRequest) {
        card = FourNumbers(outMessage);
        // Card and maximum must be above 0 and rarity at most 3; negative numbers were already
        // refused by FourNumbers. The third number is not checked because it is not used: the
        // rewritten message puts 0 there.
        if (!card || (*card)[0] <= 0 || (*card)[1] > 3 || (*card)[3] <= 0)
            return BadRequest("chatRecord: a card request is card#rarity#0#maximum");
    }

    // Taken once, so the stored request and the answered record carry the same date.
    const std::string now = ServiceContext::NowText();
    int64_t number = 0;
    {
        ProfileStore& store = context_.store();
        // The lock is taken before the transaction begins. Locals are destroyed in reverse order,
        // so the transaction ends, committed or not, while the lock is still held.
        auto lock = store.Lock();
        ProfileStore::Transaction tx(store);
        if (!tx.Begun()) return StoreFailure("chatRecord", tx.error());
        // The number is drawn in the same transaction that stores the request, so the two are
        // committed together; the early returns below leave before Commit.
        auto counted = clubs_.NextRecordNumber(idClub);
        if (!counted) return Forbidden("chatRecord: no such club");
        number = counted.Value();
        if (*type == kJoinRequest) {
            auto request = clubs_.AddJoinRequest(idClub, idPlayer, outNickname, static_cast<int32_t>(outRole),
                                                 number, now);
            if (!request) return StoreFailure("chatRecord", request.Error());
            // The message of a join request becomes the id of the stored request alone, whatever
            // text the player sent.
            outMessage = std::to_string(request.Value());
        } else if (*type == kCardRequest) {
            auto request =
                clubs_.AddCardRequest(idClub, idPlayer, (*card)[0], static_cast<int32_t>((*card)[1]),
                                      static_cast<int32_t>((*card)[3]), number, now);
            if (!request) return StoreFailure("chatRecord", request.Error());
            // The new id goes in front and the received count starts at 0: "57#2#0#40" stored as
            // request 9 becomes "9#57#2#0#40".
            outMessage = std::to_string(request.Value()) + "#" + std::to_string((*card)[0]) + "#" +
                         std::to_string((*card)[1]) + "#0#" + std::to_string((*card)[3]);
        }
        if (auto s = tx.Commit(); !s) return StoreFailure("chatRecord", s.Error());
    }
    platform::Json out;
    // The record number goes out as text, while type and role stay numbers.
    out["id"] = std::to_string(number);
    out["type"] = *type;
    out["nickname"] = outNickname;
    out["role"] = outRole;
    out["message"] = outMessage;
    out["dateString"] = now;
    return Answer{200, platform::DumpJson(out)};
}

}  // namespace webservice
