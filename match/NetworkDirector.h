// The room-service client of online matches: connects when a match is wanted, chooses the kind of
// opponent, finds or opens a room in the game's lobby, publishes the room properties of its player, deck
// and opponent, and learns from "idp1" whether this device is player 1 or 2. In the match it sends every
// shot, aim, defence move, card, goal and end of shot to the room and acts on what the opponent and the
// match authority send (the match protocol), and it builds and applies the state snapshots that keep the
// two pitches in step. Without a room (tests with a scripted authority) the room's properties are those
// written into the local property store.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CardDeck.h"
#include "core/CardPlayer.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/RoomClient.h"

class PlayerManager;

class GameDirector;

class NetworkDirector : public engine::Component, public protocol::RoomClient::Listener {
  public:
    static constexpr const char* kLoadingScene = "0-SplashScreen";

    static constexpr const char* kLobbyName = "kickvaleLobby";
    // The game version the room service is connected with.
    static constexpr const char* kRoomGameVersion = "1.0";
    static constexpr const char* kAuthorityPlugin = "GameControllerPlugin";
    static constexpr int32_t kRoomPlayers = 2;
    // A player who drops keeps the seat for an hour; an empty room lives on for a minute.
    static constexpr int32_t kPlayerTtlMs = 3600000;
    static constexpr int32_t kEmptyRoomTtlMs = 60000;
    // The joiner of a friend room that does not exist yet tries again after this many seconds of real
    // time, this many times at most.
    static constexpr float kFriendJoinRetrySeconds = 1.0f;
    static constexpr int32_t kFriendJoinRetries = 30;
    // A device that lost its room connection in a match tries to reconnect this many times, the later
    // tries this many seconds of real time apart, before it gives up with the disconnection message.
    static constexpr int32_t kRejoinTries = 10;
    static constexpr float kRejoinRetrySeconds = 1.0f;

    // Connected to the room service (the master server reached, or a room joined), and inside a room.
    bool IsConnected = false;
    bool IsJoined = false;
    // The match is played on the device without a room; its room properties are the local store's.
    [[nodiscard]] bool matchOnDevice() const { return matchOnDevice_; }
    // The local player's seat: 1 by default and for a room's creator, 2 for the player who joined.
    int32_t myPlayerID = 1;
    int32_t oppPlayerID = 2;
    // The game's lobby, which takes an SQL-like filter over the lobby-visible room properties.
    protocol::Lobby myLobby{kLobbyName, protocol::LobbyType::SqlLobby};
    // True after a disconnection; false again when the master server is reached or the room is left
    // through ExitRoom.
    bool leaveComplete = false;
    // The disconnection message of a failure that cannot be repaired is up (until the next Connect).
    bool lostForGood = false;
    // The nickname shown to the room service: the player's nick, "#" and a new GUID at every connection.
    std::string nickName;

    // Registers itself in the game manager when it starts.
    void Start() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The game manager's room client, else the last one created.
    static NetworkDirector* Current();

    // ---- connection and matchmaking ----
    // Connects to the room service at the address of the version data, or, when already connected, only
    // notes it; a match search starts when the master server is reached.
    void Connect();
    // A new room-service nickname: the player's nick, "#" and a new GUID.
    void ChangeUserData();
    // The text before the last "#" of a room-service nickname (the whole text when it has none).
    [[nodiscard]] static std::string GetUserName(const std::string& user);
    // The local player accepted a friend's challenge: this device creates the friend room.
    void CreateRoomForMatchFriend(int32_t idFriend, int32_t randRoom);
    // The friend accepted the local player's challenge: this device joins the friend room.
    void StartMatchFriend(int32_t idfriend, int32_t randRoom);
    // Opens a room named "room_" and a random number between 1 and 999.
    void CreateRoomForMatch(Structs::MatchOpponentType oppType);
    void _CreateRoomForMatch(const std::string& roomName, Structs::MatchOpponentType oppType);
    // Chooses the kind of opponent: practice, the first matches, a random join, or a bot room.
    void StartMatchMaking();
    // Joins a random room of the lobby within the player's cup band, or creates a Normal room.
    void DoMatchMaking();
    // Joins the friend room named after the friend, this player and the agreed number.
    void DoMatchFriend(int32_t idFriend);
    // Inside a room: closes it and hides it from the lobby.
    void CloseRoom();
    // Leaves the match: closes the room, game state NoGame, and disconnects.
    void ExitRoom();

    // The filter of a random join: "C0 = 0 AND C4 = 0|1", then the cup band ordered by cups below the
    // limit, else only the lower limit.
    [[nodiscard]] static std::string MatchmakingFilter(int32_t cups, int32_t maxStadium, int32_t limitCups,
                                                       int32_t rangeCups, int32_t trys);
    // The room's turn length in seconds for turn time T and the creator's cups: from T + 6 at 0 cups to
    // T - 4 at 4000 cups or more, in 32-bit floats, truncated.
    [[nodiscard]] static int32_t TurnLength(int32_t normalTurnTime, int32_t cups);
    // A new random GUID in its 36-character hyphenated form.
    [[nodiscard]] static std::string NewGuid();

    // ---- room properties ----
    // Writes the side's match deck: "p" + side + "c" + i = card id and the same key + "L" = level, in one
    // update. Skipped outside a room.
    void SetupDeckCard(int32_t playerID, const std::vector<CardPlayer>& cards);
    // Writes one card of the local side's deck. Skipped outside a room.
    void ChangeDeckCard(int32_t orderCard, int32_t idCard);
    // The (card id, level) of a side's deck position; 0s when absent or not numbers.
    [[nodiscard]] CardDeck GetCardDeck(int32_t idPlayer, int32_t orderCard) const;
    // The local property store, used while there is no room.
    void SetRoomProperty(const std::string& key, std::string text);
    void ClearRoomProperties() { roomProperties_.clear(); }
    // The text of a room property (integers in decimal, booleans "True" or "False"); nothing when the
    // room has no such key. Inside a room it is the room's; otherwise the local store's.
    [[nodiscard]] std::optional<std::string> RoomProperty(const std::string& key) const;
    // The text of a room property, empty when absent.
    [[nodiscard]] std::string GetPlayerValue(const std::string& field) const;

    // ---- messages ----
    // An event to the other members of the room; false (nothing sent) outside a room.
    bool RaiseEvent(uint8_t code, const std::string& payload);
    // A remote call by name to the other members of the room; false outside a room.
    bool CallRemote(const std::string& name, const std::vector<protocol::RoomValue>& args);
    // The room itself (its match authority) sends as this actor.
    [[nodiscard]] static bool IsFromAuthority(int32_t senderId) { return senderId == protocol::kRoomActor; }
    // The per-frame service step: delivers what the room service sent.
    void ServiceStep();
    [[nodiscard]] protocol::RoomClient& client() { return *client_; }

    // ---- room-service notifications ----
    void OnConnectedToMaster() override;
    void OnDisconnected(int32_t code, const std::string& reason) override;
    void OnJoinedRoom(protocol::MessageType operation) override;
    void OnOperationFailed(protocol::MessageType operation, int32_t code,
                           const std::string& message) override;
    void OnActorLeft(int32_t actorNumber, bool seatKept) override;
    // The receiver of every event: dropped while disconnected (the first turn state, final score or rejoin
    // state after a rejoin only ends the Disconnected state) and outside a match; then dispatched by code.
    // The authority's codes are taken only from the room itself, the shot and the summon only from the
    // opponent's device; a payload that does not read whole is dropped and logged.
    void OnEvent(uint8_t eventCode, int32_t senderId, const std::string& content) override;
    void OnRemoteCall(const std::string& name, int32_t senderId,
                      const std::vector<protocol::RoomValue>& args) override;

    // ---- match protocol: events and remote calls ----
    // The snapshot this device holds: replaced by every build, overwritten by every application.
    protocol::DataGameFromNet dataGameFromNet;
    // The snapshot of the last turn state that arrived (the same text on both devices).
    std::string lastTurnSnapshot;
    // A received snapshot is being applied: abilities, altered states and spells created meanwhile do not
    // act on their creation.
    bool isSyncing = false;
    // At most one aim update per this many seconds of game time (the drag's start and end always go).
    static constexpr float maxFromLastUpdatedAim = 0.1f;
    // Game time of the last aim update sent; negative before the first.
    float lastTimeUpdatedAim = -1.0f;

    // Every message this device hands to the room, as it goes out (events with their payload bytes,
    // remote calls with their arguments). Only sends made while connected reach it.
    struct SentMessage {
        // The event code; 0 for a remote call.
        uint8_t code = 0;
        std::string payload;
        std::string call;
        std::vector<protocol::RoomValue> args;
    };
    std::function<void(const SentMessage&)> onSend;

    // An event to the other members of the room, reliable and not cached; only while connected (dropped
    // otherwise). False when it did not go out.
    bool SendEvent(uint8_t codeEvent, const std::string& data);
    // 3: the caps stand ready (and the answer to the authority's readiness question).
    void DoPlayerReady();
    // 7: the shot of the cap idElement with its extra forces and, except for the bot's own shot, the
    // defence moves the other side planned, in the order they were first planned.
    void DoBeginShot(int32_t idElement, engine::Vector2 direction,
                     const std::vector<Structs::CapExtraForce>& listExtraForce);
    // 8: the end of the shot with this device's snapshot; the flag marks the shooter's (or the bot's)
    // device.
    void DoEndShotTurn();
    // 10: a character card played onto a cap of the local side.
    void DoSummonCharacter(int32_t idElement, int32_t idCharacter, int32_t level);
    // 13: a goal, with the global turn and this device's snapshot; an invalid goal always names player 1.
    void DoPlayerGoal(bool isP1, bool isInvalid);
    // 15: the player leaves a practice match.
    void ExitPracticeMode();

    // The aim of a drag, for the opponent's device: at most one every maxFromLastUpdatedAim seconds of game
    // time, the started and ended phases always; on player 2's device both positions are negated first.
    void DoUpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos);
    // Tells the opponent's device that the aim of a cap was dropped.
    void DoCancelDragDirection(int32_t idElement);
    // A spell card played at a position with its target caps ("side#cap" joined by "$").
    void DoCastSpell(int32_t idSpell, engine::Vector2 position, const std::string& targetCap, int32_t level);
    // A planned defence move: stored at once in a bot or tutorial match, otherwise sent to the shooter.
    void DoMoveDefense(int32_t idElement, engine::Vector2 direction);
    void DoSendExpression(int32_t idCommand);

    // The receivers of the remote calls (the opponent's side acts).
    void UpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos);
    void CancelDragDirection(int32_t idElement);
    void CastSpell(int32_t idSpell, engine::Vector2 position, const std::string& targetCap, int32_t level);
    // A planned defence move (received, or stored at once): only in the strategy phase, and only on the
    // shooter's device unless the match is a bot or tutorial match.
    void MoveDefense(int32_t idElement, engine::Vector2 direction);
    void SendExpression(int32_t idCommand);

    // From the start until the local pitch is set up, and while it restarts after a goal, what
    // the authority and the opponent send for the turn (the turn state, clock, time-up, shot, summon,
    // remote calls) waits, and is applied in the order it came once the restart is over: both devices
    // then play the turn from the same settled pitch. Released every frame; dropped with the match.
    void ReleaseHeld();
    [[nodiscard]] size_t HeldMessages() const { return held_.size(); }

    // The sender is the opponent's device: the other seat of the room (outside a room, actor oppPlayerID).
    [[nodiscard]] bool IsFromOpponent(int32_t senderId) const;

    // ---- state snapshot ----
    // The initial state from both sides' formation and level: the caps at the formation's points (player
    // 2's mirrored), plain caps levelled to the side's level. It becomes the held snapshot.
    std::string CreateInitJson(int32_t p1Align, int32_t p1Level, int32_t p2Align, int32_t p2Level);
    // The snapshot of the local pitch (counters 0): it becomes the held snapshot; its JSON is returned.
    std::string CreateStreamState();
    // Applies a received snapshot: nothing when its checksum fails, or (with checkIdTurn) when the turn is
    // not the local side's; the score, alive flags and counters; and, for a new global turn, the pitch's
    // corrections with the physics stepped by hand. The pitch part is checked whole before any cap moves.
    void SyncGame(const std::string& json, bool checkIdTurn);

    // Drops the room connection; the client's own disconnection handling takes over, but the drop is
    // not a lost connection: the match goes on on the device alone (the scripted first match), with no
    // connection-lost panel and no rejoin. Returns false when there is no room connection to drop.
    bool ForceReconnect();
    // Disconnects the chat and loads the loading scene alone, so the loading routine runs again.
    // Returns false when the loading scene is not available.
    bool Reconnect();
    // Ends any match, drops the room connection and shows the disconnection message whose button runs
    // Reconnect. In a scene without message boxes the message is logged as an error and the restart waits.
    void ReconnectWithMessage(const std::string& errCode);
    // After a failure elsewhere (a refused profile save): a connection that is up is dropped, and its
    // disconnection handling follows; otherwise that handling runs at once.
    void CheckConnectionAndReconnect(const std::string& errorPlace);
    // The text of the disconnection message for a code: the lost-connection text, two line breaks and
    // " [code]" when the code is not empty.
    static std::string DisconnectionText(const std::string& lostConnectionText, const std::string& errCode);

  private:
    // An event (code not 0) or a remote call (call not empty) that waits for the pitch's restart.
    struct HeldMessage {
        uint8_t code = 0;
        std::string content;
        std::string call;
        std::vector<protocol::RoomValue> args;
    };
    [[nodiscard]] bool HoldsForRestart(uint8_t eventCode) const;
    // The pitch is not ready for a turn: the match has started and its preparation has not yet begun
    // (the versus screen), or the preparation or a goal's restart runs.
    [[nodiscard]] bool PitchNotReady(const GameDirector* director) const;
    // Applies the held messages in the order they came, until one ends the match.
    void ApplyHeld(const GameDirector* director);
    void Hold(HeldMessage message, const std::string& what);
    void DispatchEvent(uint8_t eventCode, const std::string& content);
    void DispatchCall(const std::string& name, const std::string& what,
                      const std::vector<protocol::RoomValue>& args);
    // The handlers of the events the device acts on.
    void OnStartMatch();
    void OnTurnState(const std::string& content);
    void OnOpponentShot(const std::string& content);
    void OnOpponentSummon(const std::string& content);
    void OnFinalScore(const std::string& content);
    void OnRejoinState(const std::string& content);
    void OnClock(const std::string& content);
    // Sends a remote call, only while connected.
    bool SendCall(const std::string& name, std::vector<protocol::RoomValue> args);
    // Writes a room property: into the room, or the local store outside one.
    void PublishRoomProperty(const std::string& key, protocol::RoomValue value);
    // Brings a spell onto the pitch through the drop zone.
    void CastSpellOnPitch(int32_t idSpell, engine::Vector2 position, bool itsMine,
                          const std::string& targetCap, int32_t level);
    // The joiner's properties, written right after it joins.
    [[nodiscard]] protocol::RoomProperties JoinerProperties() const;
    void OnJoinRoomFailed(int32_t code);
    engine::Routine RetryFriendJoin();
    // The room properties a creator opens its room with.
    [[nodiscard]] protocol::RoomProperties CreatorProperties(Structs::MatchOpponentType oppType,
                                                             PlayerManager& profile);
    // The scripted first match without a room: the creator's properties kept on the device and the start
    // the room would send.
    void StartMatchOnDevice();
    engine::Routine StartOnDeviceNextFrame();
    // Connects again for a rejoin of the last room.
    void ConnectForRejoin();
    engine::Routine RetryRejoin();
    void AttachService();
    void DetachService();

    static inline NetworkDirector* current_ = nullptr;
    std::map<std::string, std::string> roomProperties_;
    std::unique_ptr<protocol::RoomClient> client_;
    bool startMatchAfterConnect = false;
    // Set when a rejoin starts, cleared when a room is joined or a join fails.
    bool syncMatchAfterConnect = false;
    bool isFriendMatch = false;
    std::string roomFriendMatch;
    int32_t idFriendMatch = 0;
    int32_t randRoom = 0;
    bool createRoomFriend = false;
    int32_t friendJoinTries_ = 0;
    int32_t rejoinTries_ = 0;
    // The room connection was dropped by ForceReconnect; the next connection clears it.
    bool droppedOnPurpose_ = false;
    // The match runs on the device without a room (the scripted first match); the next Connect clears it.
    bool matchOnDevice_ = false;
    std::deque<HeldMessage> held_;
    // The room's start has come for the match being set up (cleared with the hold).
    bool startReceived_ = false;
};
