// The nine club calls of the web service as the club screens make them ("playersClub.php" to
// "removeClubRequest.php"): the request records, what a good answer changes in the player's club state
// (profile current_club, current_club_role, clubManager), the club and internal chat channels joined,
// left and told, and the counters of unreadable answers with the restart codes "<service>:1".
//
//   ClubCalls::Instance()->JoinClub(club);   // the club info panel's Join button
//
// The screen effects (wait overlay, messages, social tabs, result rows, closing panels) go through hooks,
// which the screens install and tests replace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ClubManager.h"
#include "core/PlayerBasicInfo.h"
#include "core/Structs.h"
#include "core/WebRequestDirector.h"
#include "engine/Component.h"
#include "platform/Json.h"

class PlayerManager;

struct RequestJoinClub {
    int32_t idplayers = 0;
    int32_t idclubs = 0;
};
KV_JSON_FIELDS(RequestJoinClub, idplayers, idclubs)

struct RequestSearchClub {
    int32_t idPlayer = 0;
    std::string clubName;
    int32_t idubication = -1;
    int32_t fromMembers = 1;
    int32_t untilMembers = ClubManager::kMaxMembers;
    int32_t minCups = 0;
    int32_t myCups = 0;
    int32_t myClub = -1;
    bool canJoin = false;
};
KV_JSON_FIELDS(RequestSearchClub, idPlayer, clubName, idubication, fromMembers, untilMembers, minCups, myCups,
               myClub, canJoin)

struct RequestClub {
    int32_t idplayer = 0;
    Club club;
};
KV_JSON_FIELDS(RequestClub, idplayer, club)

struct RequestChangeRole {
    int32_t idplayers = 0;
    Structs::ClubRoles role = Structs::ClubRoles::None;
};
KV_JSON_FIELDS(RequestChangeRole, idplayers, role)

struct RequestKickPlayer {
    int32_t idplayers = 0;
    int32_t idclubs = 0;
};
KV_JSON_FIELDS(RequestKickPlayer, idplayers, idclubs)

struct RequestDonations {
    int32_t idplayers = 0;
    int32_t idclubs = 0;
};
KV_JSON_FIELDS(RequestDonations, idplayers, idclubs)

struct RequestRemoveRequest {
    int32_t id = 0;
    int32_t idplayer = 0;
    int32_t idclub = 0;
};
KV_JSON_FIELDS(RequestRemoveRequest, id, idplayer, idclub)

struct ResponseCode {
    int32_t code = -1;
    std::string message;
};
KV_JSON_FIELDS(ResponseCode, code, message)

struct SearchClubsAnswer {
    std::vector<Club> search;
};
KV_JSON_FIELDS(SearchClubsAnswer, search)

class ClubCalls : public engine::Component {
  public:
    // The club info panel's join counter (members and joins) and leave counter, the search panel's, the
    // create form's and the member profile's role and kick counters. The last three are never reset.
    ContentRetry numTrysJoin;
    ContentRetry numTrysLeave;
    ContentRetry numTrysSearch;
    ContentRetry numTrysCreate;
    ContentRetry numTrysRole;
    ContentRetry numTrysKick;

    // The info panel's copy of the club shown and the members loaded for it.
    Club clubShown;
    std::vector<PlayerBasicInfo> playersShown;
    std::vector<int32_t> playersIDShown;

    struct Hooks {
        std::function<void()> showWaitOverlay;
        std::function<void()> hideWaitOverlay;
        std::function<void(const std::string& title, const std::string& text, const std::string& button)>
            showMessage;
        // PanelSocial.SetupClub: the social tabs for the player's membership.
        std::function<void()> setupClub;
        std::function<void(const std::vector<PlayerBasicInfo>& players)> showClubPlayers;
        std::function<void()> hideClubInfo;
        std::function<void(const std::vector<Club>& clubs)> showSearch;
        std::function<void()> clearSearch;
        std::function<void()> clearChat;
        std::function<void()> cancelModify;
        std::function<void()> closeMemberProfile;
        std::function<void()> updateOnlineUsers;
        // The chat: a club record on the club channel (or the internal one), both channels of a club
        // joined or left, a private command.
        std::function<void(int32_t club, const std::string& record, bool internal)> sendClubRecord;
        std::function<void(int32_t club, bool join)> clubChannels;
        std::function<void(int32_t player, const std::string& text)> sendPrivate;
    };
    static Hooks hooks;
    // Defaults reaching the menu's overlay, messages and social panel.
    static Hooks DefaultHooks();

    // The one on the persistent object; null before it is made.
    [[nodiscard]] static ClubCalls* Instance();

    void Awake() override;
    void OnDestroy() override;

    void LoadPlayersClub(const Club& club);
    void JoinClub(const Club& club);
    void LeaveClub(const Club& club);
    void SearchClubs(const RequestSearchClub& request);
    // idclubs -1 creates.
    void ModifyClub(const Club& club);
    // The member's profile already holds the new role; kind is PlayerPromote or PlayerDemote.
    void ChangeRole(const PlayerBasicInfo& member, Structs::ChatMessageType kind);
    void KickPlayer(const PlayerBasicInfo& member);
    void GetDonations();
    void RemoveClubRequest(const RequestChatRequest& request);

  private:
    void Call(const std::string& file, const std::string& json, WebRequestDirector::ERROR_TYPES type,
              std::function<void(const std::string& text)> answer);
    // A call answered with a ResponseCode: handle(profile, code) on a readable one; an unreadable one is
    // asked again (again) until tries gives up with "<service>:1".
    void CallForCode(const std::string& file, const std::string& json, WebRequestDirector::ERROR_TYPES type,
                     ContentRetry& tries, std::function<void()> again,
                     std::function<void(PlayerManager* profile, int32_t code)> handle);
};
