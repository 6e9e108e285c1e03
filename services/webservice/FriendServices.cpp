/*
 * Answers the friend requests out of the profile store. Each handler first checks the form of its
 * ids, then takes the store lock for its lookups, and turns a failed check into an error answer.
 * Replies that carry player records are built by Basic and leave enciphered; the changing requests
 * answer 200 with an empty body. DisableFBMain differs in that it checks under the lock but writes
 * afterwards, one profile at a time, through ChangePlayer.
 */
#include "services/webservice/FriendServices.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "services/webservice/ClubServices.h"
#include "services/webservice/ProfileServices.h"

namespace webservice {

namespace {

constexpr const char* kAccountColumn = "facebookaccount";

// Social-network ids are digits; anything else is no account id.
const std::string* AccountField(const Fields& f, std::string_view name) {
    // The returned pointer refers to the string inside the request's fields, so it is valid only
    // as long as they are. An id of 33 digits is refused like a missing one.
    const std::string* id = Field(f, name);
    if (!id || id->empty() || id->size() > 32 ||
        !std::all_of(id->begin(), id->end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return nullptr;
    return id;
}

// Zero and negative ids count as missing, so "0" or "-5" ends in the same 400 as no id at all.
std::optional<int64_t> PlayerField(const Fields& f) {
    auto id = IntField(f, "idPlayer");
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

}  // namespace

void FriendServices::Register(ServiceTable& table) {
    table["friendsInfo.php"] = [this](const Fields& f) { return FriendsInfo(f); };
    table["loadPlayerBasic.php"] = [this](const Fields& f) { return LoadPlayerBasic(f); };
    table["saveFriend.php"] = [this](const Fields& f) { return SaveFriend(f); };
    table["removeFriends.php"] = [this](const Fields& f) { return RemoveFriends(f); };
    table["disableFBMain.php"] = [this](const Fields& f) { return DisableFBMain(f); };
}

// A disabled player yields nothing, just as an unknown one does. The caller holds the store lock,
// so the player and the club are read from one state of the store.
std::optional<platform::Json> FriendServices::Basic(int64_t idPlayer) {
    auto player = context_.store().LoadPlayer(idPlayer);
    if (!player || !player->active) return std::nullopt;
    const platform::Json& p = player->profile;
    const int64_t idClub = IntOf(p, "current_club", -1);
    platform::Json details = platform::Json::object();
    if (idClub >= 0) {
        // A club that cannot be loaded does not fail the record: details stays an empty object
        // while idClub is still passed on.
        if (auto club = clubs_.clubs().LoadClub(idClub)) details = club->details;
    }
    return ClubServices::BasicInfo(idPlayer, p, idClub, IntOf(p, "current_club_role", 0), details,
                                   TextOf(p, kAccountColumn));
}

Answer FriendServices::FriendsInfo(const Fields& f) {
    auto idPlayer = PlayerField(f);
    if (!idPlayer) return BadRequest("friendsInfo needs idPlayer");
    platform::Json friends = platform::Json::array();
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        // Only existence is asked of the requester here; SaveFriend and DisableFBMain also demand
        // an active profile.
        if (!store.LoadPlayer(*idPlayer)) return UnknownPlayer();
        // Friends whose profile has gone or been disabled are left out.
        for (int64_t id : store.Friends(*idPlayer)) {
            if (auto basic = Basic(id)) friends.push_back(std::move(*basic));
        }
    }
    return context_.Enciphered(platform::DumpJson(platform::Json{{"friends", friends}}));
}

Answer FriendServices::LoadPlayerBasic(const Fields& f) {
    const std::string* account = AccountField(f, "idFacebook");
    if (!account) return BadRequest("loadPlayerBasic needs idFacebook (digits)");
    std::optional<platform::Json> basic;
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        // No requester is named in this request, so 0 is passed, an id PlayerField never accepts.
        if (auto holder = store.FindActiveByAccount(kAccountColumn, *account, 0)) basic = Basic(*holder);
    }
    // No player with that account: the game reads the empty answer as "no record".
    if (!basic) return {200, ""};
    return context_.Enciphered(platform::DumpJson(*basic));
}

Answer FriendServices::SaveFriend(const Fields& f) {
    auto idPlayer = PlayerField(f);
    const std::string* account = AccountField(f, "idFacebook");
    if (!idPlayer || !account) return BadRequest("saveFriend needs idPlayer and idFacebook (digits)");
    ProfileStore& store = context_.store();
    // One lock spans the lookup of the holder and AddFriend, so the holder cannot be changed under
    // the lock in between.
    auto lock = store.Lock();
    auto player = store.LoadPlayer(*idPlayer);
    if (!player || !player->active) return UnknownPlayer();
    if (TextOf(player->profile, kAccountColumn) == *account)
        return Forbidden("a player is no friend of his own account");
    auto holder = store.FindActiveByAccount(kAccountColumn, *account, *idPlayer);
    if (!holder) return ErrorAnswer(404, "no player holds that account");
    if (auto s = store.AddFriend(*idPlayer, *holder); !s) return StoreFailure("saveFriend", s.Error());
    return {200, ""};
}

Answer FriendServices::RemoveFriends(const Fields& f) {
    auto idPlayer = PlayerField(f);
    if (!idPlayer) return BadRequest("removeFriends needs idPlayer");
    ProfileStore& store = context_.store();
    auto lock = store.Lock();
    if (!store.LoadPlayer(*idPlayer)) return UnknownPlayer();
    if (auto s = store.RemoveFriends(*idPlayer); !s) return StoreFailure("removeFriends", s.Error());
    return {200, ""};
}

Answer FriendServices::DisableFBMain(const Fields& f) {
    auto idPlayer = PlayerField(f);
    const std::string* account = AccountField(f, "facebook");
    if (!idPlayer || !account) return BadRequest("disableFBMain needs idPlayer and facebook (digits)");
    // Declared outside the block because the list is used after the lock is released.
    std::vector<int64_t> others;
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        auto player = store.LoadPlayer(*idPlayer);
        if (!player || !player->active) return UnknownPlayer();
        if (TextOf(player->profile, kAccountColumn) != *account)
            return Forbidden("the player does not hold that account");
        // Asked only after the player's own record is known to hold the account; an empty list
        // means no conflict, and nothing is written.
        others = profiles_.TakeSocialConflicts(*idPlayer, *account);
        if (others.empty()) return Forbidden("no account conflict allows this change");
    }
    // The other profiles of the conflicts stop being the account's main holder, and this one becomes it.
    auto setMain = [&](int64_t id, int value) {
        return context_.ChangePlayer("disableFBMain", id, [&](platform::Json& p) -> std::optional<Answer> {
            // The account is compared again because the lock was given up after the first check: a
            // profile that has since changed accounts keeps its flag.
            if (TextOf(p, kAccountColumn) == *account) p["ismainfacebook"] = value;
            return std::nullopt;
        });
    };
    for (int64_t other : others) {
        // A refusal below 500 concerns that one profile, so the loop goes on; from 500 up the
        // request stops. With others 7 and 9, a 500 on 9 leaves 7 already at 0 and the player not
        // yet set to 1.
        if (auto refused = setMain(other, 0); refused && refused->status >= 500) return *refused;
    }
    // Last, so that the others are dealt with before this player gets the flag. Here any refusal
    // is returned, since this change is what was asked for.
    if (auto refused = setMain(*idPlayer, 1)) return *refused;
    return {200, ""};
}

}  // namespace webservice
