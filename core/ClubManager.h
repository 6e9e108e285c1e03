// The player's club as the profile carries it ("clubManager"): the club record, the members (enciphered
// texts as the web service sends them, and the records read from them), the pending join requests and the
// members' open card requests. The web calls and screens that change it live with the club screens; what
// it asks of them goes through its hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PlayerBasicInfo.h"
#include "core/Structs.h"
#include "platform/Json.h"

// A club as the web service exchanges it; idclubs -1 in a new record and in a club being created.
struct Club {
    int32_t idclubs = -1;
    std::string guid;
    std::string name;
    std::string info;
    int32_t members = 0;
    int32_t idShape = 0;
    int32_t idColorShape = 0;
    int32_t idPattern = 0;
    int32_t idColorPattern = 0;
    int32_t idForeground = 0;
    // 0 to 202.
    int32_t idUbication = 0;
    int32_t minCups = 0;
    int32_t totalCups = 0;
    int32_t totalDonations = 0;
    Structs::ClubType type = Structs::ClubType::Open;
    // This player has asked to join it.
    bool sendRequest = false;

    [[nodiscard]] Club Clone() const { return *this; }
};
KV_JSON_FIELDS(Club, idclubs, guid, name, info, members, idShape, idColorShape, idPattern, idColorPattern,
               idForeground, idUbication, minCups, totalCups, totalDonations, type, sendRequest)

// A player's request to join the club.
struct RequestChatRequest {
    int32_t id = 0;
    int32_t idplayer = 0;
    std::string nickname;
    Structs::ClubRoles role = Structs::ClubRoles::None;
    std::string dateChat;
    // The id of the request's chat record; orders it among the records.
    std::string orderchat;
    // A bubble was made for it.
    bool isShowed = false;
};
KV_JSON_FIELDS(RequestChatRequest, id, idplayer, nickname, role, dateChat, orderchat, isShowed)

// A member's open card request.
struct RequestChatDonation {
    int64_t id = 0;
    int32_t idplayer = 0;
    std::string nickname;
    Structs::ClubRoles role = Structs::ClubRoles::None;
    int32_t idcards = 0;
    int32_t cardsreceived = 0;
    int32_t cardsmax = 0;
    int32_t cardscompleted = 0;
    int32_t amountDonated = 0;
    std::string dateChat;
    std::string orderchat;
    // The bubble showing it on the club chat (client only, never exchanged): its object id, 0 for none.
    uint64_t bubbleChat = 0;
};
KV_JSON_FIELDS(RequestChatDonation, id, idplayer, nickname, role, idcards, cardsreceived, cardsmax,
               cardscompleted, amountDonated, dateChat, orderchat)

class ClubManager {
  public:
    static constexpr int32_t kMaxMembers = 50;
    static constexpr int32_t kCreateGems = 100;
    static constexpr int32_t kLocations = 203;

    Club club;
    std::vector<std::string> playersCrypt;
    std::vector<int32_t> playersID;
    std::vector<RequestChatRequest> requests;
    std::vector<RequestChatDonation> donations;
    std::vector<PlayerBasicInfo> listPlayers;
    bool playersLoaded = false;
    bool gettingOnlyDonations = false;
    // Calls made by this object (not written).
    int32_t numTrysRemove = 0;
    int32_t numTrysDonations = 0;

    // What the operations ask of the club calls and the club chat screen; the club screens install them.
    struct Hooks {
        std::function<void(const RequestChatRequest& request)> removeRequest;  // "removeClubRequest.php"
        std::function<void()> getDonations;                                    // "getDonations.php"
        std::function<void()> updateOnlineUsers;
        std::function<void(uint64_t bubble)> removeChatBubble;
    };
    static Hooks hooks;

    // listPlayers from playersCrypt, in order; a text that does not decipher or read is skipped (false
    // when any was).
    bool LoadPlayers();
    bool AddPlayer(const std::string& json);
    // The requests not shown yet whose orderchat is at most `order` (both read as 32-bit floats), marked
    // shown.
    [[nodiscard]] std::vector<RequestChatRequest*> GetIdRequestsByOrder(const std::string& order);
    [[nodiscard]] std::vector<RequestChatRequest*> GetIdRequestsNoShowed();
    RequestChatRequest& AddRequestManual(int32_t idplayer, const std::string& nickname,
                                         const std::string& dateChat, int32_t idRequest,
                                         const std::string& orderChat);
    void RemoveIdRequest(const RequestChatRequest& request);
    // Forgets a handled request (the answer of "removeClubRequest.php").
    void ForgetRequest(int32_t idRequest);
    void RemovePlayer(int32_t id);
    // A subscriber not among the known member ids is added and counted; nothing while no ids are known.
    void CheckSubscribePlayer(int32_t idplayer);
    void RemoveDonationsFromPlayer(int32_t idplayer);
    void RemoveDonationByBubble(uint64_t bubble);
    void GetOnlyDonations();
};
KV_JSON_FIELDS(ClubManager, club, playersCrypt, playersID, requests, donations, playersLoaded,
               gettingOnlyDonations)

namespace club_rules {

// Whether the screens offer the action to a player with that club, cups and role.
[[nodiscard]] bool CanJoin(int32_t currentClub, const Club& club, int32_t cups);
[[nodiscard]] bool CanAskToJoin(int32_t currentClub, const Club& club, int32_t cups);
// Leaving is always offered in the own club; this is the message shown first, or empty to leave at once:
// "ClubLeavePresident" (refused) for a President with other members, "ClubLeaveLastOfUs" for the last one.
[[nodiscard]] std::string LeaveWarning(Structs::ClubRoles role, int32_t members);
[[nodiscard]] bool CanModify(Structs::ClubRoles role);
// Acting on another member of the same club.
[[nodiscard]] bool CanPromote(Structs::ClubRoles me, Structs::ClubRoles target);
[[nodiscard]] bool CanDemote(Structs::ClubRoles me, Structs::ClubRoles target);
[[nodiscard]] bool CanKick(Structs::ClubRoles me, Structs::ClubRoles target);

}  // namespace club_rules
