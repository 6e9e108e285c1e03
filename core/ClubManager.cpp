/*
 * Keeps the club's members, join requests and card requests in step with what the club calls and
 * screens report. Outgoing work passes through the static hooks, each tested before use, so an
 * operation still does its local part when none is installed. Removing a join request takes two
 * steps: RemoveIdRequest only asks for it, and ForgetRequest drops the record afterwards. The
 * functions in club_rules hold no state and decide from their arguments alone.
 */
#include "core/ClubManager.h"

#include <algorithm>

#include "core/CorvathUtils.h"
#include "core/CryptManager.h"

ClubManager::Hooks ClubManager::hooks;

bool ClubManager::LoadPlayers() {
    listPlayers.clear();
    bool all = true;
    // AddPlayer stands before the && so that it runs for each text; the other way round, the first
    // failure would stop the rest from loading.
    for (const std::string& text : playersCrypt) all = AddPlayer(text) && all;
    return all;
}

bool ClubManager::AddPlayer(const std::string& json) {
    auto plain = CryptManager::DecryptString(json);
    if (!plain) return false;
    PlayerBasicInfo player;
    if (!platform::ReadJsonText(plain.Value(), player)) return false;
    listPlayers.push_back(std::move(player));
    return true;
}

// Returns pointers into requests, which adding or forgetting a request can invalidate. Marking
// them shown means a second call does not return them again.
std::vector<RequestChatRequest*> ClubManager::GetIdRequestsByOrder(const std::string& order) {
    std::vector<RequestChatRequest*> out;
    const float limit = CorvathUtils::FloatParse(order);
    for (RequestChatRequest& r : requests) {
        if (r.isShowed || CorvathUtils::FloatParse(r.orderchat) > limit) continue;
        r.isShowed = true;
        out.push_back(&r);
    }
    return out;
}

std::vector<RequestChatRequest*> ClubManager::GetIdRequestsNoShowed() {
    std::vector<RequestChatRequest*> out;
    for (RequestChatRequest& r : requests) {
        if (r.isShowed) continue;
        r.isShowed = true;
        out.push_back(&r);
    }
    return out;
}

RequestChatRequest& ClubManager::AddRequestManual(int32_t idplayer, const std::string& nickname,
                                                  const std::string& dateChat, int32_t idRequest,
                                                  const std::string& orderChat) {
    RequestChatRequest r;
    r.id = idRequest;
    r.idplayer = idplayer;
    r.nickname = nickname;
    r.dateChat = dateChat;
    r.orderchat = orderChat;
    // Already marked as shown, so neither of the two getters above hands it out again.
    r.isShowed = true;
    requests.push_back(std::move(r));
    return requests.back();
}

void ClubManager::RemoveIdRequest(const RequestChatRequest& request) {
    // Counts attempts, not successes: it rises even when no hook is installed.
    ++numTrysRemove;
    if (hooks.removeRequest) hooks.removeRequest(request);
}

void ClubManager::ForgetRequest(int32_t idRequest) {
    std::erase_if(requests, [&](const RequestChatRequest& r) { return r.id == idRequest; });
}

void ClubManager::RemovePlayer(int32_t id) {
    auto it = std::find(playersID.begin(), playersID.end(), id);
    // An unknown id changes nothing, so a repeated removal cannot lower the member count twice.
    if (it == playersID.end()) return;
    std::erase_if(listPlayers, [&](const PlayerBasicInfo& p) { return p.idPlayer == id; });
    playersID.erase(it);
    --club.members;
    if (hooks.updateOnlineUsers) hooks.updateOnlineUsers();
}

void ClubManager::CheckSubscribePlayer(int32_t idplayer) {
    // Without the member ids (the profile as the service gives it carries none) every subscriber would
    // count as a newcomer on top of the service's member count; it stands until the ids are loaded.
    if (playersID.empty()) return;
    if (std::find(playersID.begin(), playersID.end(), idplayer) != playersID.end()) return;
    playersID.push_back(idplayer);
    ++club.members;
    if (hooks.updateOnlineUsers) hooks.updateOnlineUsers();
}

void ClubManager::RemoveDonationsFromPlayer(int32_t idplayer) {
    for (auto it = donations.begin(); it != donations.end();) {
        if (it->idplayer != idplayer) {
            ++it;
            continue;
        }
        // The bubble goes first, because its id is lost with the donation. The hook runs while the
        // iterator is in use, so it must not change donations itself.
        if (it->bubbleChat != 0 && hooks.removeChatBubble) hooks.removeChatBubble(it->bubbleChat);
        it = donations.erase(it);
    }
}

void ClubManager::RemoveDonationByBubble(uint64_t bubble) {
    auto it = std::find_if(donations.begin(), donations.end(),
                           [&](const RequestChatDonation& d) { return d.bubbleChat == bubble; });
    if (it != donations.end()) donations.erase(it);
}

void ClubManager::GetOnlyDonations() {
    ++numTrysDonations;
    if (hooks.getDonations) hooks.getDonations();
}

namespace club_rules {

using ClubRoles = Structs::ClubRoles;

// A currentClub of -1 means the player has no club. The member limit is exclusive: a club of 49
// can be joined, one of 50 cannot. CanAskToJoin has no such limit.
bool CanJoin(int32_t currentClub, const Club& club, int32_t cups) {
    return currentClub == -1 && club.type == Structs::ClubType::Open && cups >= club.minCups &&
           club.members < ClubManager::kMaxMembers;
}

bool CanAskToJoin(int32_t currentClub, const Club& club, int32_t cups) {
    return currentClub == -1 && club.type == Structs::ClubType::OnlyInvitation && cups >= club.minCups;
}

// The order matters only for a President: with 5 members he gets the first message, alone the
// second. Any other role with members left gets the empty text.
std::string LeaveWarning(ClubRoles role, int32_t members) {
    if (role == ClubRoles::President && members > 1) return "ClubLeavePresident";
    if (members <= 1) return "ClubLeaveLastOfUs";
    return "";
}

bool CanModify(ClubRoles role) {
    return role == ClubRoles::President || role == ClubRoles::Vicepresident;
}

bool CanPromote(ClubRoles me, ClubRoles target) {
    // The range test relies on the numeric order of ClubRoles, so reordering that enum changes who
    // can be promoted.
    if (me == ClubRoles::President) return target >= ClubRoles::Vicepresident && target <= ClubRoles::Member;
    if (me == ClubRoles::Vicepresident) return target == ClubRoles::Honorary || target == ClubRoles::Member;
    return false;
}

bool CanDemote(ClubRoles me, ClubRoles target) {
    if (me == ClubRoles::President)
        return target == ClubRoles::Vicepresident || target == ClubRoles::Honorary;
    if (me == ClubRoles::Vicepresident) return target == ClubRoles::Honorary;
    return false;
}

// Only a plain Member can be kicked; an Honorary has to be demoted first, even by the President.
bool CanKick(ClubRoles me, ClubRoles target) {
    return (me == ClubRoles::President || me == ClubRoles::Vicepresident) && target == ClubRoles::Member;
}

}  // namespace club_rules
