/*
 * Sends club requests to the web service as encrypted JSON and applies the deciphered answers to
 * the player's profile, the club chat and the screens. Requests go out through Call, or through
 * CallForCode when the answer is a bare result code. Answers arrive later, so the handlers that
 * touch the profile look it up again instead of keeping a pointer. Unreadable answers go to a
 * retry counter, which decides whether the same call is made again. Screens and chat are reached
 * through the static hooks. The members that LoadPlayersClub keeps are what JoinClub later
 * installs as the player's own list, so loading comes first.
 */
#include "social/ClubCalls.h"

#include "core/AnalyticsManager.h"
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "social/ChatDirector.h"
#include "social/ChatMessage.h"
#include "social/PanelSocial.h"
#include "ui/PanelMessagesDirector.h"

// The default lambdas capture nothing and look their managers up when called, so this can be
// initialised before any manager exists.
ClubCalls::Hooks ClubCalls::hooks = ClubCalls::DefaultHooks();

namespace {

using ChatMessageType = Structs::ChatMessageType;
using ClubRoles = Structs::ClubRoles;
using Type = WebRequestDirector::ERROR_TYPES;

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

ChatDirector* Chat() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->chatDirector.get() : nullptr;
}

// Calling an empty std::function throws, so an uninstalled hook is skipped here.
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

// Builds the JSON text that goes over the chat channels. The nickname and message slots depend on
// the type: ChangePlayerRole carries a player id and a role number in them.
std::string Record(ChatMessageType type, const std::string& nickname, ClubRoles role,
                   const std::string& message) {
    return ChatMessage::ChatMessageText(type, nickname, role, message).ToJson();
}

// The answer deciphered and read into the record; false when either fails.
template <class T>
bool ReadAnswer(const std::string& text, T& record) {
    auto plain = CryptManager::DecryptString(text);
    if (!plain) return false;
    return static_cast<bool>(platform::ReadJsonText(plain.Value(), record));
}

// A ResponseCode answer; one without a code is unreadable.
std::optional<int32_t> AnswerCode(const std::string& text) {
    auto plain = CryptManager::DecryptString(text);
    if (!plain) return std::nullopt;
    auto json = platform::ParseJson(plain.Value());
    if (!json || !json.Value().is_object()) return std::nullopt;
    // Only code is taken from the answer. When it is missing the result is nullopt, not the -1
    // default of ResponseCode, so a handler never acts on a code the service did not send.
    ResponseCode code;
    if (!platform::Read(json.Value(), "code", code.code)) return std::nullopt;
    return code.code;
}

// Not owned: set by the component's Awake and cleared by its OnDestroy.
ClubCalls* instance = nullptr;

// Goes to the club channel unless internal is true.
void Send(int32_t club, const std::string& record, bool internal = false) {
    if (ClubCalls::hooks.sendClubRecord) ClubCalls::hooks.sendClubRecord(club, record, internal);
}

void Channels(int32_t club, bool join) {
    if (ClubCalls::hooks.clubChannels) ClubCalls::hooks.clubChannels(club, join);
}

}  // namespace

ClubCalls::Hooks ClubCalls::DefaultHooks() {
    // Hooks not set below stay empty until a screen installs them, and the calls skip empty ones.
    Hooks h;
    // Reads PlayerManager::hooks at call time, so an overlay installed or replaced later is still
    // the one used.
    h.showWaitOverlay = [] { Run(PlayerManager::hooks.showWaitOverlay); };
    h.hideWaitOverlay = [] { Run(PlayerManager::hooks.hideWaitOverlay); };
    h.showMessage = [](const std::string& title, const std::string& text, const std::string& button) {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->panelMessagesDirector)
            gm->panelMessagesDirector->ShowMessage1Button(title, text, button, {});
    };
    h.setupClub = [] {
        MenuDirector* menu = MenuDirector::Instance();
        PanelMenu* shell = menu ? menu->panelMenu.get() : nullptr;
        PanelScreens* screens = shell ? shell->panelScreens.get() : nullptr;
        // SetupClub runs only if the whole chain from menu to social panel exists; otherwise the
        // request is dropped without an error.
        if (screens && screens->panelSocial) screens->panelSocial->SetupClub();
    };
    h.sendClubRecord = [](int32_t club, const std::string& record, bool internal) {
        ChatDirector* chat = Chat();
        if (!chat) return;
        if (internal) {
            chat->SendClubInternalMessage(club, record);
        } else {
            chat->SendClubMessage(club, record);
        }
    };
    // The club channel and the internal one are joined and left as a pair, since records are sent
    // on both.
    h.clubChannels = [](int32_t club, bool join) {
        ChatDirector* chat = Chat();
        if (!chat) return;
        if (join) {
            chat->JoinClubChannel(club);
            chat->JoinInternalClubChannel(club);
        } else {
            chat->LeaveClubChannel(club);
            chat->LeaveInternalClubChannel(club);
        }
    };
    h.sendPrivate = [](int32_t player, const std::string& text) {
        // The private recipient is the player id as decimal text, so 42 becomes "42".
        if (ChatDirector* chat = Chat()) chat->SendPrivateMessage(std::to_string(player), text);
    };
    return h;
}

ClubCalls* ClubCalls::Instance() {
    return instance;
}

// Makes this component the current instance and lends ClubManager its web requests. The lambdas
// capture this, which is why OnDestroy has to remove them.
void ClubCalls::Awake() {
    instance = this;
    ClubManager::hooks.getDonations = [this] {
        PlayerManager* profile = Profile();
        if (!profile) return;
        ClubManager& clubs = profile->clubManager;
        // Stays true through unreadable answers and their retries; only a readable answer clears
        // it.
        clubs.gettingOnlyDonations = true;
        RequestDonations request{profile->idplayers, profile->current_club};
        Call("getDonations.php", platform::WriteJsonText(request), Type::getDonations,
             [](const std::string& text) {
                 PlayerManager* p = Profile();
                 if (!p) return;
                 ClubManager& own = p->clubManager;
                 // The answer is read straight into the profile's live ClubManager, so no copying
                 // step follows. LoadPlayersClub, by contrast, reads into a temporary.
                 if (!ReadAnswer(text, own)) {
                     // The limit is checked by hand here, against ClubManager's own counter,
                     // instead of through a ContentRetry. Below it the donations are asked for
                     // again; at it the reconnect message takes over.
                     if (own.numTrysDonations < WebRequestDirector::kMaxContentTries) {
                         own.GetOnlyDonations();
                     } else {
                         WebRequestDirector::ReconnectWithMessage("getDonations:1");
                     }
                     return;
                 }
                 own.gettingOnlyDonations = false;
             });
    };
    ClubManager::hooks.removeRequest = [this](const RequestChatRequest& r) {
        PlayerManager* profile = Profile();
        if (!profile) return;
        RequestRemoveRequest request{r.id, r.idplayer, profile->current_club};
        // The request is only borrowed by this call and the answer comes later, so the lambda
        // keeps the id by value.
        const int32_t id = r.id;
        // Only completion matters; the answer is not read.
        Call("removeClubRequest.php", platform::WriteJsonText(request), Type::getDonations,
             [id](const std::string&) {
                 if (PlayerManager* p = Profile()) p->clubManager.ForgetRequest(id);
             });
    };
    // Forwards to whatever updateOnlineUsers hook is installed when it fires, so a screen may
    // install its own after Awake.
    ClubManager::hooks.updateOnlineUsers = [] { Run(hooks.updateOnlineUsers); };
}

void ClubCalls::OnDestroy() {
    // If another component has since run Awake, the instance and the ClubManager hooks belong to
    // it and must be left alone.
    if (instance != this) return;
    instance = nullptr;
    // These lambdas hold a pointer to this component and must not outlive it.
    ClubManager::hooks = {};
}

// Encrypts the JSON into the single form field "info" and starts the request as a routine of this
// component. The answer text is passed on still encrypted, so each handler that needs it deciphers
// it; the integer passed with it is dropped.
void ClubCalls::Call(const std::string& file, const std::string& json, WebRequestDirector::ERROR_TYPES type,
                     std::function<void(const std::string& text)> answer) {
    platform::FormFields form{{"info", CryptManager::EncryptString(json)}};
    StartRoutine(WebRequestDirector::Invoke(
        PlayerManager::ServiceUrl(file), std::move(form), type,
        [answer = std::move(answer)](int, const std::string& text) { answer(text); }));
}

// Shared path for the services that answer with a code. handle runs only with a profile and a
// readable code, so ending the attempt (resetting the counter where that is done, hiding the
// overlay) is its job; the overlay stays up while the call is repeated.
void ClubCalls::CallForCode(const std::string& file, const std::string& json,
                            WebRequestDirector::ERROR_TYPES type, ContentRetry& tries,
                            std::function<void()> again,
                            std::function<void(PlayerManager* profile, int32_t code)> handle) {
    // Cuts the four characters of ".php" and adds the restart code: "joinClub.php" has 12
    // characters, so the first 8 are kept and the result is "joinClub:1". The file name must
    // therefore end in a four-character extension.
    const std::string restart = file.substr(0, file.size() - 4) + ":1";
    // tries is captured by reference and used when the answer arrives, so it must be a counter
    // that lives as long as the component, never a local. The two callbacks are moved in.
    Call(file, json, type,
         [&tries, restart, again = std::move(again), handle = std::move(handle)](const std::string& text) {
             PlayerManager* p = Profile();
             auto code = AnswerCode(text);
             // A missing profile counts as a failed attempt, just like an unreadable code.
             if (!p || !code) {
                 if (tries.Failed(restart)) again();
                 return;
             }
             handle(p, *code);
         });
}

void ClubCalls::LoadPlayersClub(const Club& club) {
    PlayerManager* profile = Profile();
    if (!profile) return;
    // Copied before the request, so the info panel's club is known while the members are still
    // loading.
    clubShown = club.Clone();
    numTrysJoin.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestJoinClub request{profile->idplayers, club.idclubs};
    // club is captured by value because a retry calls this method again after the caller's
    // reference may be gone.
    Call("playersClub.php", platform::WriteJsonText(request), Type::searchClub,
         [this, club](const std::string& text) {
             // Read into a temporary first: the club shown may not be the player's own, and a
             // failed read must leave the profile's member list untouched.
             ClubManager loaded;
             PlayerManager* p = Profile();
             // The order matters: LoadPlayers works on what ReadAnswer has filled in. A failure at
             // any of the three steps counts as one failed attempt.
             if (!p || !ReadAnswer(text, loaded) || !loaded.LoadPlayers()) {
                 if (numTrysJoin.Failed("playersClub:1")) LoadPlayersClub(club);
                 return;
             }
             // Only the player's own club updates the profile's cached members; another club's go
             // to the screen and the shown copies alone.
             if (club.idclubs == p->current_club) {
                 p->clubManager.listPlayers = loaded.listPlayers;
                 p->clubManager.playersID = loaded.playersID;
                 p->clubManager.playersLoaded = true;
             }
             if (hooks.showClubPlayers) hooks.showClubPlayers(loaded.listPlayers);
             // Kept for JoinClub, which takes them over as the member list of the new club.
             playersShown = loaded.listPlayers;
             playersIDShown = loaded.playersID;
             numTrysJoin.Succeeded();
             Run(hooks.hideWaitOverlay);
         });
}

void ClubCalls::JoinClub(const Club& club) {
    PlayerManager* profile = Profile();
    if (!profile) return;
    clubShown = club.Clone();
    numTrysJoin.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestJoinClub request{profile->idplayers, club.idclubs};
    CallForCode(
        "joinClub.php", platform::WriteJsonText(request), Type::searchClub, numTrysJoin,
        [this, club] { JoinClub(club); },
        [this, club](PlayerManager* p, int32_t code) {
            // Code 0 applies the join. Code 1 shows the club-full message and leaves the
            // membership as it was.
            if (code == 0) {
                p->current_club = clubShown.idclubs;
                p->currentClubRole(ClubRoles::Member);
                // The copy shown predates the join, so the player's cups are added locally: 12000
                // with a player of 350 gives 12350. This has to precede the Clone below for the
                // profile's club to carry the new total.
                clubShown.totalCups += p->cups;
                ClubManager& own = p->clubManager;
                own.club = clubShown.Clone();
                own.listPlayers = playersShown;
                own.playersID = playersIDShown;
                // The list just taken over was loaded before this player joined, so it is marked
                // as not loaded.
                own.playersLoaded = false;
                // The donations request is built from the profile's current_club, so it has to
                // follow the assignment above.
                GetDonations();
                Run(hooks.setupClub);
                // The channels are joined before the announcement is sent on one of them. The
                // record also reads the Member role set above.
                Channels(p->current_club, true);
                Run(hooks.clearSearch);
                Send(p->current_club,
                     Record(ChatMessageType::PlayerJoined, p->nickname, p->currentClubRole(), ""));
                EventsManager::CastChangeCrest();
                Run(hooks.hideClubInfo);
            } else if (code == 1) {
                if (hooks.showMessage) hooks.showMessage("MessageTitle", "ClubFull", "ButtonOK");
            }
            numTrysJoin.Succeeded();
            Run(hooks.hideWaitOverlay);
            if (PersistentDataObject::instance)
                PersistentDataObject::instance->SetString(PersistentDataObject::STRING_PARAMS::id_club,
                                                          std::to_string(clubShown.idclubs));
            if (AnalyticsManager::instance) AnalyticsManager::instance->JoinClub();
        });
}

void ClubCalls::LeaveClub(const Club& club) {
    PlayerManager* profile = Profile();
    if (!profile) return;
    numTrysLeave.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestJoinClub request{profile->idplayers, club.idclubs};
    CallForCode(
        "leaveClub.php", platform::WriteJsonText(request), Type::searchClub, numTrysLeave,
        [this, club] { LeaveClub(club); },
        [this, club](PlayerManager* p, int32_t code) {
            if (code == 0) {
                // The club id and the record are taken while the profile still holds the
                // membership. After the reset below they would be -1 and None.
                const int32_t id = p->current_club;
                const std::string record =
                    Record(ChatMessageType::PlayerLeave, p->nickname, p->currentClubRole(), "");
                // Both channels are told before they are left.
                Send(id, record);
                Send(id, record, true);
                Channels(id, false);
                p->current_club = -1;
                p->currentClubRole(ClubRoles::None);
                p->clubManager.club = Club();
                p->clubManager.listPlayers.clear();
                EventsManager::CastChangeCrest();
                Run(hooks.setupClub);
                Run(hooks.clearChat);
            }
            // Reached with any readable code, so the panel and overlay close even when the service
            // did not confirm the leave.
            Run(hooks.hideClubInfo);
            numTrysLeave.Succeeded();
            Run(hooks.hideWaitOverlay);
        });
}

// Needs no profile: the caller fills in the request, and the results go to the showSearch hook
// without being stored here. The request is captured by value so that a retry repeats the same
// search.
void ClubCalls::SearchClubs(const RequestSearchClub& request) {
    numTrysSearch.BeforeRequest();
    Run(hooks.showWaitOverlay);
    Call("searchClubs.php", platform::WriteJsonText(request), Type::searchClub,
         [this, request](const std::string& text) {
             SearchClubsAnswer answer;
             if (!ReadAnswer(text, answer)) {
                 if (numTrysSearch.Failed("searchClubs:1")) SearchClubs(request);
                 return;
             }
             if (hooks.showSearch) hooks.showSearch(answer.search);
             numTrysSearch.Succeeded();
             Run(hooks.hideWaitOverlay);
         });
}

void ClubCalls::ModifyClub(const Club& club) {
    PlayerManager* profile = Profile();
    if (!profile) return;
    numTrysCreate.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestClub request{profile->idplayers, club};
    Call("modifyClub.php", platform::WriteJsonText(request), Type::createClub,
         [this, club](const std::string& text) {
             PlayerManager* p = Profile();
             if (!p) return;
             // Creation and editing share one service. For a new club the answer is a user record
             // that is loaded into the profile; for an existing one the club as sent becomes the
             // profile's club.
             if (club.idclubs == -1) {
                 auto plain = CryptManager::DecryptString(text);
                 // A deciphering error is turned into a Status, so it and a failed LoadUser share
                 // one log line and one retry path.
                 platform::Status loaded =
                     plain ? p->LoadUser(plain.Value(), true) : platform::Fail(plain.Error());
                 if (!loaded) {
                     engine::Log::Warning("ClubCalls: unusable modifyClub answer: " + loaded.Error());
                     if (numTrysCreate.Failed("modifyClub:1")) ModifyClub(club);
                     return;
                 }
                 // The members of the new club have not been fetched yet.
                 p->clubManager.playersLoaded = false;
                 // The service charged the club: the gems are the answer's.
                 EventsManager::CastChangePlayerStats();
                 Run(hooks.setupClub);
                 // The id comes from the profile just loaded, because club.idclubs is still -1
                 // here.
                 Channels(p->current_club, true);
                 Send(p->current_club,
                      Record(ChatMessageType::PlayerJoined, p->nickname, p->currentClubRole(), ""));
             } else {
                 p->clubManager.club = club.Clone();
             }
             EventsManager::CastChangeCrest();
             Run(hooks.hideWaitOverlay);
             Run(hooks.cancelModify);
         });
}

// On code 0 the change is told twice: a record of the given kind on the club channel for people to
// read, and a ChangePlayerRole record on the internal channel. The request is repeated with the
// same member and kind if the code is unreadable.
void ClubCalls::ChangeRole(const PlayerBasicInfo& member, Structs::ChatMessageType kind) {
    if (!Profile()) return;
    numTrysRole.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestChangeRole request{member.idPlayer, member.clubRole};
    CallForCode(
        "changeRole.php", platform::WriteJsonText(request), Type::changeRole, numTrysRole,
        [this, member, kind] { ChangeRole(member, kind); },
        [member, kind](PlayerManager* p, int32_t code) {
            if (code == 0) {
                const int32_t club = p->current_club;
                const std::string role = std::to_string(static_cast<int32_t>(member.clubRole));
                Send(club, Record(kind, p->nickname, p->currentClubRole(), member.playerName));
                // The slots are reused here: the nickname holds the member's id and the message
                // the new role's number. A member 42 given role 3 is sent as "42" and "3".
                Send(club,
                     Record(ChatMessageType::ChangePlayerRole, std::to_string(member.idPlayer),
                            member.clubRole, role),
                     true);
                EventsManager::CastChangePlayerRole(member.idPlayer, member.clubRole);
                // Handing over the presidency also steps the acting player down to vice-president,
                // so four records go out in this case instead of two.
                if (member.clubRole == ClubRoles::President) {
                    p->currentClubRole(ClubRoles::Vicepresident);
                    // The field set names just the role, the one profile field changed here.
                    p->SaveUser(true, {protocol::UserFields::current_club_role});
                    EventsManager::CastChangePlayerRole(p->idplayers, ClubRoles::Vicepresident);
                    // The role number is written out as "2" here but derived from the enum in the
                    // record above, so a change to the ClubRoles values has to be carried over to
                    // this line.
                    Send(club,
                         Record(ChatMessageType::ChangePlayerRole, std::to_string(p->idplayers),
                                ClubRoles::Vicepresident, "2"),
                         true);
                    // The acting player appears as both the one who demotes and the one demoted.
                    Send(club, Record(ChatMessageType::PlayerDemote, p->nickname, ClubRoles::Vicepresident,
                                      p->nickname));
                }
            }
            Run(hooks.hideWaitOverlay);
            Run(hooks.closeMemberProfile);
        });
}

void ClubCalls::KickPlayer(const PlayerBasicInfo& member) {
    if (!Profile()) return;
    numTrysKick.BeforeRequest();
    Run(hooks.showWaitOverlay);
    RequestKickPlayer request{member.idPlayer, member.idClub};
    CallForCode(
        "kickPlayer.php", platform::WriteJsonText(request), Type::kickPlayer, numTrysKick,
        [this, member] { KickPlayer(member); },
        [member](PlayerManager* p, int32_t code) {
            if (code == 0) {
                // The removed player is addressed directly by id, apart from the notice sent to
                // the whole club.
                if (hooks.sendPrivate) hooks.sendPrivate(member.idPlayer, "#8");
                Send(p->current_club, Record(ChatMessageType::PlayerKicked, p->nickname, p->currentClubRole(),
                                             member.playerName));
                // Removed before the refresh event, which hands the list to its listeners.
                p->clubManager.RemovePlayer(member.idPlayer);
                EventsManager::CastRefreshPlayers(p->clubManager.listPlayers);
                Run(hooks.updateOnlineUsers);
            }
            Run(hooks.hideWaitOverlay);
            Run(hooks.closeMemberProfile);
        });
}

// Goes through ClubManager instead of calling the service itself; the web request is the
// getDonations hook installed in Awake. Does nothing without a profile.
void ClubCalls::GetDonations() {
    if (PlayerManager* p = Profile()) p->clubManager.GetOnlyDonations();
}

void ClubCalls::RemoveClubRequest(const RequestChatRequest& request) {
    if (PlayerManager* p = Profile()) p->clubManager.RemoveIdRequest(request);
}
