/*
 * Drives one device's link to the room service, from the first connection to the end of the match.
 * Connect opens the link, OnConnectedToMaster then searches, creates, joins or rejoins a room, and
 * OnJoinedRoom or OnOperationFailed takes the answer. Two flags steer this path:
 * startMatchAfterConnect asks for a new match, syncMatchAfterConnect for the seat of a running
 * one. A drop arrives in OnDisconnected, which uses the match director's game state to cancel the
 * search, do nothing, or start the counted rejoin tries. The scripted first match skips the
 * service and keeps its room properties in a local map, which RoomProperty reads whenever there is
 * no room.
 */
#include "match/NetworkDirector.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "bot/IABehaviour.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/PanelConnectionLost.h"
#include "match/PanelGame.h"
#include "match/PitchMatchLink.h"
#include "match/PlayerController.h"
#include "match/ScriptedMatchHooks.h"
#include "platform/Numbers.h"
#include "protocol/MatchMessages.h"
#include "protocol/RoomErrors.h"
#include "protocol/RoomKeys.h"
#include "social/ChatDirector.h"
#include "ui/PanelMessagesDirector.h"

namespace {

using protocol::RoomProperties;
using protocol::RoomValue;
namespace keys = protocol::roomkeys;
using OpponentType = Structs::MatchOpponentType;

// Chat presence while a match is played, and once it is over.
constexpr int32_t kPresencePlaying = 6;
constexpr int32_t kPresenceOnline = 2;

// The selected deck slot, or none when the profile has no such slot.
const DeckSlots* SelectedDeck(const PlayerManager& profile) {
    // Valid indices run from 0 to size - 1: with three slots, 2 gives the last one and 3 or -1
    // gives nullptr. The result points into the profile's own list, so use it at once and don't
    // keep it across a change of that list.
    if (profile.deckselected < 0 ||
        static_cast<size_t>(profile.deckselected) >= profile.listCardsSlots.size())
        return nullptr;
    return &profile.listCardsSlots[static_cast<size_t>(profile.deckselected)];
}

// The crest, formation, kit and account keys of a side (1 or 2).
void PutSideKeys(RoomProperties& props, int side, PlayerManager& profile) {
    props.Set(keys::SideKey(side, keys::kIdShape), match::ClubNumber(profile, "idShape"));
    props.Set(keys::SideKey(side, keys::kIdColorShape), match::ClubNumber(profile, "idColorShape"));
    props.Set(keys::SideKey(side, keys::kIdPattern), match::ClubNumber(profile, "idPattern"));
    props.Set(keys::SideKey(side, keys::kIdColorPattern), match::ClubNumber(profile, "idColorPattern"));
    props.Set(keys::SideKey(side, keys::kIdForeground), match::ClubNumber(profile, "idForeground"));
    // Without a selected deck the three deck keys are still written, as 0, so the side's set of
    // keys is the same for every profile.
    const DeckSlots* deck = SelectedDeck(profile);
    props.Set(keys::SideKey(side, keys::kIdAlignment), deck ? deck->idAlignment : 0);
    props.Set(keys::SideKey(side, keys::kIdKits), deck ? deck->idKits : 0);
    props.Set(keys::SideKey(side, keys::kIdKitColor), deck ? deck->idKitColor : 0);
    props.Set(keys::SideKey(side, keys::kFacebook), profile.facebookaccount);
    props.Set(keys::SideKey(side, keys::kIdClub), profile.current_club);
}

// Null while there is no game manager. Connect and ConnectForRejoin turn that into an empty host
// and port 0, which their address check rejects.
GameVersionManager* VersionData() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameVersionManager.get() : nullptr;
}

}  // namespace

void NetworkDirector::Start() {
    // From here on Current() finds this director through the game manager; until then it falls
    // back on current_, set in Awake.
    if (GameManager* gm = GameManager::Instance()) gm->networkDirector = this;
    myPlayerID = 1;
    oppPlayerID = 2;
    IsJoined = false;
    syncMatchAfterConnect = false;
}

void NetworkDirector::Awake() {
    InstallPitchMatch();
    current_ = this;
    // Several methods, such as Connect, CloseRoom and OnJoinedRoom, use client_ without a null
    // test, so Awake must have run before them. The client gets this object as its listener.
    client_ = std::make_unique<protocol::RoomClient>(this);
}

void NetworkDirector::OnEnable() {
    // This subscription lasts as long as the component is enabled. ServiceStep is subscribed
    // separately, by AttachService, and ends with the connection.
    EventsManager::OnUpdate.Add(this, &NetworkDirector::ReleaseHeld);
}

void NetworkDirector::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &NetworkDirector::ReleaseHeld);
}

void NetworkDirector::OnDestroy() {
    DetachService();
    if (client_) {
        // The listener is taken away before the disconnect, so that the drop isn't reported to an
        // object that is being destroyed and no rejoin starts from here.
        client_->SetListener(nullptr);
        client_->Disconnect();
    }
    // Another director may already have put itself in current_ in its own Awake; the test keeps
    // this one from wiping that pointer.
    if (current_ == this) current_ = nullptr;
}

NetworkDirector* NetworkDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->networkDirector) return gm->networkDirector.get();
    }
    return current_;
}

// Writes the device's own map and sends nothing. While the client is in a room RoomProperty
// doesn't look at this map.
void NetworkDirector::SetRoomProperty(const std::string& key, std::string text) {
    roomProperties_[key] = std::move(text);
}

std::optional<std::string> NetworkDirector::RoomProperty(const std::string& key) const {
    // In a room its properties are the sole source: a key missing there gives no value, even if
    // the local map still holds one from a match on the device.
    if (const protocol::RoomClient::CurrentRoom* room = client_ ? client_->room() : nullptr) {
        const RoomValue* value = room->properties.Find(key);
        if (!value) return std::nullopt;
        return value->ToText();
    }
    auto it = roomProperties_.find(key);
    if (it == roomProperties_.end()) return std::nullopt;
    return it->second;
}

std::string NetworkDirector::GetPlayerValue(const std::string& field) const {
    // A missing property and an empty one look the same to the caller; use RoomProperty where the
    // difference matters.
    return RoomProperty(field).value_or(std::string());
}

bool NetworkDirector::ForceReconnect() {
    if (!client_ || client_->state() == protocol::RoomClient::State::Disconnected) {
        engine::Log::Info("NetworkDirector.ForceReconnect: there is no room connection to drop");
        return false;
    }
    engine::Log::Info("NetworkDirector.ForceReconnect: dropping the room connection");
    // Set before the disconnect, because OnDisconnected reads it to leave out the rejoin. It stays
    // set until the next Connect.
    droppedOnPurpose_ = true;
    client_->Disconnect();
    return true;
}

bool NetworkDirector::Reconnect() {
    GameManager* gm = GameManager::Instance();
    // The chat is dropped before the scene is checked, so it is gone even when this returns false
    // and the current scene stays.
    if (gm && gm->chatDirector) gm->chatDirector->Disconnect();
    if (!engine::SceneManager::HasScene(kLoadingScene)) {
        engine::Log::Error(std::string("NetworkDirector.Reconnect: the loading scene \"") + kLoadingScene +
                           "\" is not available yet");
        return false;
    }
    engine::SceneManager::LoadSceneAsync(kLoadingScene);
    return true;
}

void NetworkDirector::ReconnectWithMessage(const std::string& errCode) {
    GameManager* gm = GameManager::Instance();
    // The state must be NoGame before the disconnect below: OnDisconnected returns early in that
    // state, while a match state would make it start a new round of rejoin tries.
    if (gm && gm->gameDirector) gm->gameDirector->gameState = Structs::GameState::NoGame;
    if (IsConnected && client_) client_->Disconnect();
    lostForGood = true;
    engine::Log::Warning("NetworkDirector: the connection is lost for good" +
                         (errCode.empty() ? std::string() : " [" + errCode + "]"));
    const std::string title = CorvathUtils::GetTextFromSmartLoc("NetworkDisconnected");
    const std::string text =
        DisconnectionText(CorvathUtils::GetTextFromSmartLoc("NetworkLostConnection"), errCode);
    PanelMessagesDirector* boxes = gm ? gm->panelMessagesDirector.get() : nullptr;
    if (!boxes) {
        engine::Log::Error("NetworkDirector.ReconnectWithMessage: " + title + ": " + text +
                           " (no message boxes in this scene)");
        return;
    }
    // The message can be answered after this component is gone, so the callback holds a Ref and
    // tests it, not a bare this pointer.
    engine::Ref<NetworkDirector> self(this);
    boxes->ShowMessage1Button(title, text, CorvathUtils::GetTextFromSmartLoc("ButtonOK"), [self] {
        if (self) self->Reconnect();
    });
}

void NetworkDirector::CheckConnectionAndReconnect(const std::string& errorPlace) {
    engine::Log::Warning("NetworkDirector: the room connection is checked after \"" + errorPlace + "\"");
    // A live connection is only dropped here. Without one, OnDisconnected is run directly with
    // code 0 and the place as its reason, so the usual handling of a drop follows in that case
    // too.
    if (client_ && client_->IsConnected()) {
        client_->Disconnect();
        return;
    }
    OnDisconnected(0, errorPlace);
}

std::string NetworkDirector::DisconnectionText(const std::string& lostConnectionText,
                                               const std::string& errCode) {
    // With the code "rejoin" the message is the text, two line breaks and " [rejoin]". With an
    // empty code the two line breaks remain at the end.
    std::string text = lostConnectionText + "\n\n";
    if (!errCode.empty()) text += " [" + errCode + "]";
    return text;
}

// ---- connection ----

void NetworkDirector::Connect() {
    // Marks a new match as wanted; OnConnectedToMaster takes the flag back when it acts on it. The
    // lines below clear what an earlier match may have left, above all droppedOnPurpose_, which
    // would otherwise keep a later drop from being repaired.
    startMatchAfterConnect = true;
    lostForGood = false;
    held_.clear();
    startReceived_ = false;
    droppedOnPurpose_ = false;
    matchOnDevice_ = false;
    // The scripted first match is played on the device alone: it needs no room and no room service.
    if (idFriendMatch == 0 && match::ScriptedMatchAhead()) {
        // No connection will follow to use up the flag, so it is cleared here.
        startMatchAfterConnect = false;
        StartMatchOnDevice();
        return;
    }
    if (client_->IsConnected()) {
        IsConnected = true;
        return;
    }
    if (client_->state() != protocol::RoomClient::State::Disconnected) return;  // already on its way
    // The client is serviced from ServiceStep alone, so the step must be attached before
    // connecting. ChangeUserData then makes a fresh nickname; ConnectForRejoin leaves that call
    // out and so presents the same name as before.
    AttachService();
    ChangeUserData();
    GameVersionManager* version = VersionData();
    PlayerManager* profile = match::Profile();
    const std::string host = version ? version->urlPhoton : std::string();
    const int32_t port = version ? version->portPhoton : 0;
    const std::string userId = profile && profile->idplayers > 0 ? std::to_string(profile->idplayers) : "";
    // The tests run left to right, so the client is asked to connect only with a host and a port
    // from 1 to 65535. A failure is handled like a drop: during matchmaking OnDisconnected then
    // cancels the search.
    if (host.empty() || port <= 0 || port > 65535 ||
        !client_->Connect(host, port, kRoomGameVersion, nickName, userId)) {
        engine::Log::Error("NetworkDirector.Connect: no room-service address in the version data (" + host +
                           ":" + std::to_string(port) + ")");
        OnDisconnected(0, "no room-service address");
    }
}

void NetworkDirector::ChangeUserData() {
    PlayerManager* profile = match::Profile();
    // The GUID after "#" tells two players with the same nickname apart. GetUserName takes it off
    // again for display.
    nickName = (profile ? profile->nickname : std::string()) + "#" + NewGuid();
}

std::string NetworkDirector::GetUserName(const std::string& user) {
    // The cut is at the last "#", so a nickname may contain the sign itself: "Top#1#" plus a GUID
    // gives "Top#1". Passed without its suffix, "Top#1" would come back as "Top". Text without a
    // "#" is returned whole.
    const size_t hash = user.rfind('#');
    return hash == std::string::npos ? user : user.substr(0, hash);
}

void NetworkDirector::AttachService() {
    // Removing first leaves a single subscription however often this is called; two would service
    // the client twice in one update.
    EventsManager::OnUpdate.Remove(this, &NetworkDirector::ServiceStep);
    EventsManager::OnUpdate.Add(this, &NetworkDirector::ServiceStep);
}

void NetworkDirector::DetachService() {
    EventsManager::OnUpdate.Remove(this, &NetworkDirector::ServiceStep);
}

void NetworkDirector::ServiceStep() {
    if (client_) client_->Service();
}

void NetworkDirector::OnConnectedToMaster() {
    leaveComplete = false;
    IsConnected = true;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->chatDirector) gm->chatDirector->ChangeStatus(kPresencePlaying);
    // A rejoin comes before a new match. Its return skips the clearing of the friend fields at the
    // end.
    if (syncMatchAfterConnect) {
        if (!client_->RejoinRoom()) {
            engine::Log::Warning("NetworkDirector: there is no seat to rejoin");
            // No request went out, so no answer will come. Reporting the room as missing here
            // gives the player the same "match over" message as a refusal by the service.
            OnJoinRoomFailed(protocol::RoomErrors::kNoSuchRoom);
        }
        return;
    }
    if (startMatchAfterConnect) {
        // Cleared at once, so that a later connection doesn't start a second search.
        startMatchAfterConnect = false;
        PlayerManager* profile = match::Profile();
        const int32_t own = profile ? profile->idplayers : 0;
        if (idFriendMatch == 0) {
            StartMatchMaking();
        } else if (createRoomFriend) {
            // The creator puts its own id first and the friend's second. DoMatchFriend builds the
            // same name from the other side.
            _CreateRoomForMatch("room_" + std::to_string(own) + "_" + std::to_string(idFriendMatch) + "_" +
                                    std::to_string(randRoom),
                                OpponentType::ForceFriend);
        } else {
            DoMatchFriend(idFriendMatch);
        }
    }
    // The friend request is used up: the next plain Connect must find idFriendMatch at 0 to search
    // for an open match. A joiner's retries don't need these fields, as they use roomFriendMatch.
    createRoomFriend = false;
    idFriendMatch = 0;
    randRoom = 0;
}

void NetworkDirector::OnDisconnected(int32_t code, const std::string& reason) {
    engine::Log::Info("NetworkDirector: disconnected from the room service (" + reason +
                      (code != 0 ? ", code " + std::to_string(code) : std::string()) + ")");
    // Marks the leaving as done; ExitRoom sets it to false before it disconnects.
    leaveComplete = true;
    IsConnected = false;
    IsJoined = false;
    DetachService();
    // A turn state held on the versus screen means the match is under way: the seat is taken back.
    const bool turnHeld = std::any_of(held_.begin(), held_.end(), [](const HeldMessage& m) {
        // Counts held events, which have no call name, and passes over held remote calls. It has
        // to run before held_ is cleared below.
        return m.call.empty() && m.code == protocol::MatchEvent::kTurnState;
    });
    // A rejoin brings the state anew.
    held_.clear();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->chatDirector) gm->chatDirector->ChangeStatus(kPresenceOnline);
    GameDirector* director = GameDirector::Current();
    if (!director) return;
    // Sorts the drop by what it interrupts. A search is cancelled, unless a turn state shows that
    // play has begun; with no match or a finished one there is nothing to save; other states go on
    // to the rejoin.
    switch (director->gameState) {
        case Structs::GameState::Matchmaking:
            if (turnHeld) break;
            EventsManager::CastCancelInitMatch();
            return;
        case Structs::GameState::NoGame:
        case Structs::GameState::FinishGame:
            return;
        default:
            break;
    }
    // The walkthrough's first match, and a match the device plays on alone, take no rejoin.
    if ((gm && gm->tutorialMenuActive) || droppedOnPurpose_) return;
    // A drop inside a match: cover the pitch and take the seat back.
    if (director->gameState != Structs::GameState::Disconnected) {
        // This block runs once per outage. A failed try comes back through OnDisconnected with the
        // state already Disconnected, so it skips the block and the count goes on instead of
        // starting over.
        rejoinTries_ = 0;
        // The bot plays no further while its match is cut off; the rejoined turn starts it again.
        if (director->vsIA) {
            GameScene* pitch = GameScene::isValid() ? GameScene::Instance() : nullptr;
            IABehaviour* bot = pitch ? pitch->iaController.get() : nullptr;
            if (!bot && gm) bot = gm->iaController.get();
            if (bot) bot->FinishIA();
        }
        PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
        if (hud && hud->panelConnectionLost) hud->panelConnectionLost->Show(0.0f);
        director->gameState = Structs::GameState::Disconnected;
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        if (scene && scene->playerMe) scene->playerMe->IsAlive(false);
    }
    // The counter goes up before a try starts, so exactly kRejoinTries tries are made, and the
    // drop that follows the last one ends here with the final message.
    if (rejoinTries_ >= kRejoinTries) {
        engine::Log::Warning("NetworkDirector: the room service did not take the device back after " +
                             std::to_string(kRejoinTries) + " tries");
        ReconnectWithMessage("rejoin");
        return;
    }
    ++rejoinTries_;
    // Tells OnConnectedToMaster to take the old seat back, and OnJoinedRoom not to announce a new
    // player.
    syncMatchAfterConnect = true;
    // The first try goes at once; later ones after a pause, so a service that is down is not hammered.
    if (rejoinTries_ == 1) {
        ConnectForRejoin();
    } else {
        StartRoutine(RetryRejoin());
    }
}

void NetworkDirector::ConnectForRejoin() {
    GameVersionManager* version = VersionData();
    PlayerManager* profile = match::Profile();
    const std::string host = version ? version->urlPhoton : std::string();
    const int32_t port = version ? version->portPhoton : 0;
    const std::string userId = profile && profile->idplayers > 0 ? std::to_string(profile->idplayers) : "";
    AttachService();
    engine::Log::Info("NetworkDirector: reconnecting to rejoin room '" + client_->lastRoomName() + "' (try " +
                      std::to_string(rejoinTries_) + ")");
    if (host.empty() || port <= 0 || port > 65535 ||
        !client_->Connect(host, port, kRoomGameVersion, nickName, userId)) {
        // This can run inside OnDisconnected's own first try. The counter is then already 1, so
        // the nested call leaves the next try to RetryRejoin, or gives up, and doesn't recurse any
        // further.
        OnDisconnected(0, "no room-service address");
    }
}

engine::Routine NetworkDirector::RetryRejoin() {
    // Waits in real time, so a paused or slowed game clock can't hold the rejoin back.
    co_await engine::WaitForSecondsRealtime(kRejoinRetrySeconds);
    GameDirector* director = GameDirector::Current();
    // Much can change during the pause: the player may have left or the rejoin may have been
    // refused. The try goes ahead only if the seat is still wanted, the match still counts as cut
    // off and no other connection is on its way.
    if (!syncMatchAfterConnect || !director || director->gameState != Structs::GameState::Disconnected)
        co_return;
    if (client_->state() != protocol::RoomClient::State::Disconnected) co_return;
    ConnectForRejoin();
}

// ---- matchmaking ----

void NetworkDirector::CreateRoomForMatchFriend(int32_t idFriend, int32_t randRoomNumber) {
    // The three fields must be set before Connect, which tests idFriendMatch; createRoomFriend
    // later decides between creating the room and joining it.
    idFriendMatch = idFriend;
    randRoom = randRoomNumber;
    createRoomFriend = true;
    Connect();
}

void NetworkDirector::StartMatchFriend(int32_t idfriend, int32_t randRoomNumber) {
    idFriendMatch = idfriend;
    randRoom = randRoomNumber;
    // The invited side: with the flag false, OnConnectedToMaster joins the friend's room by name
    // and doesn't create one.
    createRoomFriend = false;
    Connect();
}

void NetworkDirector::StartMatchMaking() {
    GameDirector* director = GameDirector::Current();
    PlayerManager* profile = match::Profile();
    const GameInfoManager* data = match::GameData();
    engine::Log::Info("NetworkDirector.StartMatchMaking: " +
                      (profile ? std::to_string(profile->stats_matchs_wins) + " wins in " +
                                     std::to_string(profile->stats_total_matches) + " matches"
                               : std::string("no profile")) +
                      ", bot rooms below " + std::to_string(data ? data->gameplayStat.matchsForceIA : 0));
    // The order of the tests matters. Practice wins over all else, then come profiles with at most
    // one win, however many matches they have played. With a threshold of 10, four wins in nine
    // matches still give a bot room, and the same wins in ten matches a search for real opponents.
    // Without game data the threshold is 0, so such a profile searches at once.
    if (director && director->matchOpponentType == OpponentType::Practice) {
        CreateRoomForMatch(OpponentType::Practice);
    } else if (!profile || profile->stats_matchs_wins <= 1) {
        CreateRoomForMatch(OpponentType::Tutorial);
    } else if (profile->stats_total_matches >= (data ? data->gameplayStat.matchsForceIA : 0)) {
        DoMatchMaking();
    } else {
        CreateRoomForMatch(OpponentType::ForceIA);
    }
}

std::string NetworkDirector::MatchmakingFilter(int32_t cups, int32_t maxStadium, int32_t limitCups,
                                               int32_t rangeCups, int32_t trys) {
    const std::string cupsKey = keys::kCups;
    std::string filter = std::string(keys::kOpponentType) + " = 0 AND " + keys::kHighStadiums + " = " +
                         (maxStadium > 3 ? "1" : "0");
    if (cups < limitCups) {
        // The product is taken in 64 bits so that it can't overflow. With 1000 cups, a range of 50
        // and 3 trys the band is 150, and rooms from 850 to 1150 cups match, lowest first.
        const int64_t band = static_cast<int64_t>(rangeCups) * trys;
        filter += " AND " + cupsKey + " <= " + std::to_string(cups + band) + " AND " + cupsKey +
                  " >= " + std::to_string(cups - band) + " ORDER BY " + cupsKey + " ASC";
    } else {
        // From the limit up the band is dropped: with a limit of 2000, a player with 2500 cups
        // matches rooms of 2000 cups or more, with no upper end, so the few strongest players can
        // still meet.
        filter += " AND " + cupsKey + " >= " + std::to_string(limitCups);
    }
    return filter;
}

void NetworkDirector::DoMatchMaking() {
    // Keeps OnJoinRoomFailed from treating a failed search as a friend's room that is yet to
    // appear.
    isFriendMatch = false;
    PlayerManager* profile = match::Profile();
    const GameInfoManager* data = match::GameData();
    const GameInfoManager::GameplayStat stats = data ? data->gameplayStat : GameInfoManager::GameplayStat{};
    const std::string filter =
        MatchmakingFilter(profile ? profile->pCups() : 0, profile ? profile->max_stadium : 0,
                          stats.limitCupMatchmaking, stats.matchmakingRangeCups, stats.matchmakingTrys);
    // Finding no room is a normal outcome: OnOperationFailed answers kNoMatchFound by creating a
    // Normal room, in which this device then waits as player 1.
    if (!client_->JoinRandomRoom(myLobby, filter, kRoomPlayers, protocol::MatchmakingMode::FillRoom))
        engine::Log::Error("NetworkDirector.DoMatchMaking: the room client cannot search now");
}

void NetworkDirector::DoMatchFriend(int32_t idFriend) {
    PlayerManager* profile = match::Profile();
    const int32_t own = profile ? profile->idplayers : 0;
    // Mirrors the creator's name, with the friend's id first. If player 7 invites player 12 with
    // number 345, both sides arrive at "room_7_12_345". The name is kept in a member because the
    // caller clears the ids and RetryFriendJoin needs it again.
    roomFriendMatch =
        "room_" + std::to_string(idFriend) + "_" + std::to_string(own) + "_" + std::to_string(randRoom);
    isFriendMatch = true;
    friendJoinTries_ = 0;
    if (!client_->JoinRoom(roomFriendMatch))
        engine::Log::Error("NetworkDirector.DoMatchFriend: the room client cannot join now");
}

void NetworkDirector::CreateRoomForMatch(Structs::MatchOpponentType oppType) {
    // Uniform on [1, 999], from the device's own entropy: two devices must not name their rooms alike.
    std::random_device entropy;
    std::uniform_real_distribution<float> number(1.0f, 999.0f);
    char text[32];
    // Seven significant digits keep the fraction, so far more than 999 names are possible:
    // 123.4567 gives "room_123.4567".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number(entropy)));
    _CreateRoomForMatch(std::string("room_") + text, oppType);
}

int32_t NetworkDirector::TurnLength(int32_t normalTurnTime, int32_t cups) {
    // The turn gets shorter in a straight line, from six seconds over the normal time at 0 cups to
    // four under it at 4000. For a normal time of 20: 0 cups give 26, 2000 give 21, 4000 or more
    // give 16. Fractions are cut off, so 1000 cups give 23, not 23.5. Negative cups count as 0.
    const float from = static_cast<float>(normalTurnTime + 6);
    const float to = static_cast<float>(normalTurnTime - 4);
    const float t = std::clamp(static_cast<float>(std::min(4000, cups)) / 4000.0f, 0.0f, 1.0f);
    return static_cast<int32_t>(from + (to - from) * t);
}

void NetworkDirector::_CreateRoomForMatch(const std::string& roomName, Structs::MatchOpponentType oppType) {
    myPlayerID = 1;
    oppPlayerID = 2;
    PlayerManager* profile = match::Profile();
    if (!profile) {
        engine::Log::Error("NetworkDirector._CreateRoomForMatch: no player profile");
        return;
    }
    protocol::RoomOptions options;
    options.isOpen = true;
    // Rooms for friends, bots, practice and the tutorial are created invisible, since they are not
    // meant for players who search.
    options.isVisible = oppType == OpponentType::Normal;
    options.maxPlayers = kRoomPlayers;
    options.plugins = {kAuthorityPlugin};
    options.playerTtlMs = kPlayerTtlMs;
    options.emptyRoomTtlMs = kEmptyRoomTtlMs;
    options.publishUserId = true;
    options.lobbyProperties = keys::LobbyKeys();
    // Overrides the general settings above and so must come after them: at exactly one win the
    // room is hidden and has a single seat. CreatorProperties turns vsIA off for the same profile.
    if (profile->stats_matchs_wins == 1) {
        options.isVisible = false;
        options.maxPlayers = 1;
    }
    if (!client_->CreateRoom(roomName, myLobby, options, CreatorProperties(oppType, *profile)))
        engine::Log::Error("NetworkDirector._CreateRoomForMatch: the room client cannot create a room now");
}

protocol::RoomProperties NetworkDirector::CreatorProperties(Structs::MatchOpponentType oppType,
                                                            PlayerManager& profilePlayer) {
    PlayerManager* profile = &profilePlayer;
    const GameInfoManager* data = match::GameData();
    GameDirector* director = GameDirector::Current();
    const GameInfoManager::GameplayStat stats = data ? data->gameplayStat : GameInfoManager::GameplayStat{};
    bool vsIA = oppType == OpponentType::ForceIA || oppType == OpponentType::Practice;
    if (profile->stats_matchs_wins == 1) vsIA = false;

    // ForceIA keeps the wait at 1. The other types take it from the profile's stadium, or 0 with a
    // warning when the game data has no such stadium.
    int32_t waitIA = 1;
    if (oppType != OpponentType::ForceIA) {
        const bool known = data && profile->stadium >= 0 &&
                           static_cast<size_t>(profile->stadium) < data->listStadiums.size();
        waitIA = known ? data->listStadiums[static_cast<size_t>(profile->stadium)].waitIA : 0;
        if (!known)
            engine::Log::Warning("NetworkDirector._CreateRoomForMatch: stadium " +
                                 std::to_string(profile->stadium) + " is not in the game data; waitIA 0");
    }
    // One id for both devices: it is staged here and put in the room, where the joiner reads it in
    // OnJoinedRoom and stages the same value.
    const std::string matchID = NewGuid();
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::missionIDMatch, matchID);
    const int32_t cups = profile->pCups();
    const int32_t turnTime = TurnLength(stats.normalTurnTime, cups);

    RoomProperties props;
    props.Set(keys::kVsIA, vsIA);
    props.Set(keys::kIsDev, profile->isdev == 1);
    props.Set(keys::kOpponentType, static_cast<int32_t>(oppType));
    props.Set(keys::kCups, cups);
    props.Set(keys::kRating, profile->rating);
    // Must use the same test as MatchmakingFilter (above 3 gives 1), or searching players would
    // miss rooms of their own group.
    props.Set(keys::kHighStadiums, profile->max_stadium > 3 ? 1 : 0);
    props.Set(keys::kMatchID, matchID);
    props.Set(keys::kWaitIA, waitIA);
    props.Set(keys::kStadium, profile->stadium);
    props.Set(keys::kMatchsWins, profile->stats_matchs_wins);
    props.Set(keys::SideKey(1, keys::kName), profile->nickname);
    props.Set(keys::SideKey(1, keys::kLevel), profile->pLevel());
    props.Set(keys::SideKey(1, keys::kSideCups), cups);
    props.Set(keys::kMaxGoals, stats.goals);
    props.Set(keys::kNumCaps, director ? director->numberCaps : 0);
    props.Set(keys::kNormalTurnTime, turnTime);
    props.Set(keys::kExt1TurnTime, turnTime);
    props.Set(keys::kExt2TurnTime, turnTime);
    props.Set(keys::kGameTurns, stats.gameTurns);
    props.Set(keys::kExtendedTurns, stats.extendedTurns);
    // OnJoinedRoom compares this id with the profile's to tell the creator from the joiner.
    props.Set(keys::kIdp1, profile->idplayers);
    props.Set(keys::SideKey(1, keys::kLeague), profile->current_league);
    props.Set(keys::SideKey(1, keys::kFlag), profile->idflag);
    PutSideKeys(props, 1, *profile);
    return props;
}

void NetworkDirector::StartMatchOnDevice() {
    PlayerManager* profile = match::Profile();
    GameDirector* director = GameDirector::Current();
    if (!profile || !director) {
        engine::Log::Error("NetworkDirector.StartMatchOnDevice: no player profile or match director");
        return;
    }
    engine::Log::Info("NetworkDirector: the scripted first match is played on the device, without a room");
    myPlayerID = 1;
    oppPlayerID = 2;
    leaveComplete = true;
    matchOnDevice_ = true;
    // The room's properties are kept on the device, as the room would hold them.
    ClearRoomProperties();
    // The values are stored as text, the form RoomProperty also returns for a real room, so
    // readers needn't know which kind of match is running.
    for (const auto& [key, value] : CreatorProperties(OpponentType::Tutorial, *profile))
        SetRoomProperty(key, value.ToText());
    // No joiner will write side 2's keys here, so the opponent's formation is set by hand. A
    // negative number means the script names none, and the key stays unset.
    if (const int formation = match::ScriptedMatch().opponentFormation; formation >= 0)
        SetRoomProperty(keys::SideKey(2, keys::kIdAlignment), std::to_string(formation));
    // In a room OnJoinedRoom takes the type from the properties; here nothing is joined, so it is
    // set directly.
    director->matchOpponentType = OpponentType::Tutorial;
    StartRoutine(StartOnDeviceNextFrame());
}

engine::Routine NetworkDirector::StartOnDeviceNextFrame() {
    // A frame later, as a room's start message would come: the matchmaking screen is up and listening.
    co_await engine::NextFrame();
    GameDirector* director = GameDirector::Current();
    // The player may have left the matchmaking screen within that frame, or a new Connect may have
    // cleared the flag; the match must not start then.
    if (!matchOnDevice_ || !director || director->gameState != Structs::GameState::Matchmaking) co_return;
    OnStartMatch();
}

protocol::RoomProperties NetworkDirector::JoinerProperties() const {
    RoomProperties props;
    PlayerManager* profile = match::Profile();
    // Without a profile the set stays empty, and the room gets no side 2 keys.
    if (!profile) return props;
    props.Set(keys::kIdp2, profile->idplayers);
    props.Set(keys::SideKey(2, keys::kLeague), profile->current_league);
    props.Set(keys::SideKey(2, keys::kName), profile->nickname);
    props.Set(keys::SideKey(2, keys::kFlag), profile->idflag);
    props.Set(keys::SideKey(2, keys::kLevel), profile->pLevel());
    props.Set(keys::SideKey(2, keys::kSideCups), profile->pCups());
    PutSideKeys(props, 2, *profile);
    props.Set(keys::kIsDev, profile->isdev == 1);
    return props;
}

void NetworkDirector::OnJoinedRoom(protocol::MessageType /*operation*/) {
    isFriendMatch = false;
    IsConnected = true;
    IsJoined = true;
    GameDirector* director = GameDirector::Current();
    // The type comes from the room, so the joiner takes over the creator's choice. It is parsed
    // and checked against the enum's range before the cast; a missing or odd value leaves the
    // director's type as it was.
    const std::optional<std::string> c0 = RoomProperty(keys::kOpponentType);
    const std::optional<int64_t> type = c0 ? platform::ParseInteger(*c0) : std::nullopt;
    if (type && *type >= 0 && *type <= static_cast<int64_t>(OpponentType::Practice)) {
        if (director) director->matchOpponentType = static_cast<OpponentType>(*type);
    } else {
        engine::Log::Warning("NetworkDirector.OnJoinedRoom: room property \"" +
                             std::string(keys::kOpponentType) + "\" = \"" + c0.value_or("") +
                             "\" is no opponent type; the type is kept");
    }
    PlayerManager* profile = match::Profile();
    // The side is worked out from the room and not from memory, so a rejoining device gets the
    // number it had before.
    const bool creator = profile && GetPlayerValue(keys::kIdp1) == std::to_string(profile->idplayers);
    if (creator) {
        myPlayerID = 1;
        oppPlayerID = 2;
    } else {
        myPlayerID = 2;
        oppPlayerID = 1;
        // The joiner completes the room with its own keys, then closes it, as the match has its
        // two players.
        client_->SetRoomProperties(JoinerProperties());
        CloseRoom();
        PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::missionIDMatch,
                                    GetPlayerValue(keys::kMatchID));
    }
    engine::Log::Info("NetworkDirector: joined room '" + client_->room()->name + "' as player " +
                      std::to_string(myPlayerID));
    // The joined event goes out on a first entry only. A rejoin clears the count of tries and
    // tells the connection panel instead. The flag is read here and in the branch, so it is
    // cleared after both.
    if (!syncMatchAfterConnect) {
        SendEvent(protocol::MatchEvent::kJoined, std::string());
    } else {
        rejoinTries_ = 0;
        PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
        if (hud && hud->panelConnectionLost) hud->panelConnectionLost->Connected();
    }
    syncMatchAfterConnect = false;
}

void NetworkDirector::OnOperationFailed(protocol::MessageType operation, int32_t code,
                                        const std::string& message) {
    engine::Log::Info(std::string("NetworkDirector: ") + protocol::MessageName(operation) + " failed (" +
                      std::to_string(code) + "): " + message);
    switch (operation) {
        case protocol::MessageType::JoinRandomRoom:
            // An empty search turns this device from a searcher into a host; other search errors
            // are handled as failed joins.
            if (code == protocol::RoomErrors::kNoMatchFound) {
                CreateRoomForMatch(OpponentType::Normal);
            } else {
                OnJoinRoomFailed(code);
            }
            return;
        case protocol::MessageType::JoinRoom:
        case protocol::MessageType::RejoinRoom:
            OnJoinRoomFailed(code);
            return;
        case protocol::MessageType::CreateRoom:
            // A failed creation is not tried again.
            engine::Log::Error("NetworkDirector: the room was not created: " + message);
            return;
        default:
            return;
    }
}

void NetworkDirector::OnJoinRoomFailed(int32_t code) {
    IsJoined = false;
    // Copied before the flag is cleared, since the branch for other errors below still has to know
    // whether a rejoin failed.
    const bool rejoining = syncMatchAfterConnect;
    syncMatchAfterConnect = false;
    GameDirector* director = GameDirector::Current();
    const bool searching = director && director->gameState == Structs::GameState::Matchmaking;
    // The two friends connect independently, so the joiner can arrive before the room exists. It
    // asks again up to kFriendJoinRetries times; after that the missing room is treated as a match
    // that is over.
    if (isFriendMatch && searching && code == protocol::RoomErrors::kNoSuchRoom) {
        if (friendJoinTries_ < kFriendJoinRetries) {
            ++friendJoinTries_;
            StartRoutine(RetryFriendJoin());
            return;
        }
        engine::Log::Warning("NetworkDirector: the friend room '" + roomFriendMatch +
                             "' did not appear after " + std::to_string(kFriendJoinRetries) + " tries");
        isFriendMatch = false;
    }
    // Two codes mean the room can't be entered any more and lead to the message below. After
    // another code a failed rejoin ends in the final disconnection message, and a plain join just
    // stops here.
    if (code != protocol::RoomErrors::kNoSuchRoom && code != protocol::RoomErrors::kRoomClosed) {
        // A seat refused for another reason cannot be repaired: the panel must not stay up for good.
        if (rejoining) ReconnectWithMessage("rejoin:" + std::to_string(code));
        return;
    }
    // The room is gone: the match is over for this device.
    engine::Log::Info("NetworkDirector: the room is gone (" + std::to_string(code) + "): the match is over");
    GameManager* gm = GameManager::Instance();
    PanelMessagesDirector* boxes = gm ? gm->panelMessagesDirector.get() : nullptr;
    // Captures nothing and looks up the directors when it runs, so it still works if the button is
    // pressed after this object is gone. Without message boxes it runs at once, so the player
    // isn't left in a dead match.
    auto leave = [] {
        if (GameDirector* d = GameDirector::Current()) {
            d->ExitGame();
        } else if (NetworkDirector* n = NetworkDirector::Current()) {
            n->ExitRoom();
        }
    };
    if (!boxes) {
        engine::Log::Error("NetworkDirector: the match is over (no message boxes in this scene)");
        leave();
        return;
    }
    boxes->ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("MatchOver"),
                              CorvathUtils::GetTextFromSmartLoc("MatchOverText"),
                              CorvathUtils::GetTextFromSmartLoc("GameOverHome"), leave);
}

engine::Routine NetworkDirector::RetryFriendJoin() {
    co_await engine::WaitForSecondsRealtime(kFriendJoinRetrySeconds);
    GameDirector* director = GameDirector::Current();
    // The search may have been cancelled during the wait; a join now would pull the player into a
    // match they had left.
    if (!isFriendMatch || !director || director->gameState != Structs::GameState::Matchmaking) co_return;
    if (!client_->JoinRoom(roomFriendMatch))
        engine::Log::Warning("NetworkDirector: the friend room cannot be joined again now");
}

void NetworkDirector::OnActorLeft(int32_t actorNumber, bool /*seatKept*/) {
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    // Departures of other actors, this device included, are ignored. Whether the seat is kept
    // makes no difference: an opponent who may still return is shown as away too.
    if (opp && actorNumber == opp->IDPlayer) {
        engine::Log::Info("NetworkDirector: the opponent left the room");
        opp->IsAlive(false);
    }
}

// ---- room ----

void NetworkDirector::CloseRoom() {
    // Does nothing outside a room, so ExitRoom can call it in whatever state the connection is.
    if (client_->InRoom()) client_->SetRoomFlags(false, false);
}

void NetworkDirector::ExitRoom() {
    CloseRoom();
    // NoGame has to be set before the disconnect, or OnDisconnected would take the exit for a drop
    // and rejoin. The room is closed before that, while the client is still in it.
    if (GameDirector* director = GameDirector::Current()) director->gameState = Structs::GameState::NoGame;
    leaveComplete = false;
    client_->Disconnect();
}

void NetworkDirector::SetupDeckCard(int32_t playerID, const std::vector<CardPlayer>& cards) {
    if (!IsConnected || !client_->InRoom()) return;
    RoomProperties props;
    // The position in the vector becomes the card's order in its key. The whole deck is collected
    // first and sent in one call.
    for (size_t i = 0; i < cards.size(); ++i) {
        props.Set(keys::CardKey(playerID, static_cast<int>(i)), cards[i].idCard);
        props.Set(keys::CardLevelKey(playerID, static_cast<int>(i)), cards[i].level);
    }
    client_->SetRoomProperties(props);
}

void NetworkDirector::ChangeDeckCard(int32_t orderCard, int32_t idCard) {
    if (!IsConnected || !client_->InRoom()) return;
    client_->SetRoomProperties({{keys::CardKey(myPlayerID, orderCard), idCard}});
}

CardDeck NetworkDirector::GetCardDeck(int32_t idPlayer, int32_t orderCard) const {
    const std::string key = keys::CardKey(idPlayer, orderCard);
    // Text that is missing, not a number or outside 32 bits becomes 0: "3000000000" gives 0 and
    // not a wrapped negative number. An unknown card is thus a CardDeck with id 0 and level 0.
    auto number = [&](const std::string& k) -> int32_t {
        const std::optional<std::string> text = RoomProperty(k);
        const std::optional<int64_t> value = text ? platform::ParseInteger(*text) : std::nullopt;
        return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int32_t>(*value) : 0;
    };
    return CardDeck(number(key), number(keys::CardLevelKey(idPlayer, orderCard)));
}

bool NetworkDirector::RaiseEvent(uint8_t code, const std::string& payload) {
    // False means the event was not sent, also when there is no client yet; nothing is queued here
    // for later.
    return client_ && client_->RaiseEvent(code, payload);
}

bool NetworkDirector::CallRemote(const std::string& name, const std::vector<protocol::RoomValue>& args) {
    return client_ && client_->CallRemote(name, args);
}

std::string NetworkDirector::NewGuid() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // Dashes go in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12
        // digits, 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        int nibble = static_cast<int>(entropy() & 0xf);
        if (i == 12) nibble = 4;                   // version 4
        // Keeps the two low bits and sets the top one, so the digit is 8, 9, a or b: a drawn 7
        // becomes 8 | 3, which is b.
        if (i == 16) nibble = 8 | (nibble & 0x3);  // variant 10xx
        out.push_back(kHex[nibble]);
    }
    return out;
}
