// The room-service client of online matches: connects when a match is wanted, chooses the kind of
// opponent, finds or opens a room in the game's lobby, publishes the room properties of its player, deck
// and opponent, and learns from "idp1" whether this device is player 1 or 2. Events and remote calls reach
// the room through RaiseEvent and CallRemote; the match messages the match sends are still recorded in the
// sent lists below until the match protocol sends them. Without a room (tests with a scripted authority)
// the room's properties are those written into the local property store.
#pragma once

#include <cstdint>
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
#include "protocol/RoomClient.h"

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
    // Event code of the joined message.
    static constexpr uint8_t kJoinedEvent = 1;

    // Connected to the room service (the master server reached, or a room joined), and inside a room.
    bool IsConnected = false;
    bool IsJoined = false;
    // The local player's seat: 1 by default and for a room's creator, 2 for the player who joined.
    int32_t myPlayerID = 1;
    int32_t oppPlayerID = 2;
    // The game's lobby, which takes an SQL-like filter over the lobby-visible room properties.
    protocol::Lobby myLobby{kLobbyName, protocol::LobbyType::SqlLobby};
    // True after a disconnection; false again when the master server is reached or the room is left
    // through ExitRoom.
    bool leaveComplete = false;
    // The nickname shown to the room service: the player's nick, "#" and a new GUID at every connection.
    std::string nickName;

    // Registers itself in the game manager when it starts.
    void Start() override;
    void Awake() override;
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
    // The message receiver. Events are dispatched by the match protocol; until then they are dropped.
    void OnEvent(uint8_t eventCode, int32_t senderId, const std::string& content) override;
    void OnRemoteCall(const std::string& name, int32_t senderId,
                      const std::vector<protocol::RoomValue>& args) override;

    // The summon events (code 10) built for the opponent's device, oldest first, until the room service
    // sends them: the cap, the character and its level.
    struct SummonMessage {
        int32_t idElement = 0;
        int32_t idCharacter = 0;
        int32_t level = 0;
    };
    void DoSummonCharacter(int32_t idElement, int32_t idCharacter, int32_t level);
    std::vector<SummonMessage> sentSummons;

    // The shot events (code 7) built for the match authority, oldest first, until the room service sends
    // them: the cap, the shot vector, the shooter's extra forces and, except for the bot's own shot, the
    // planned defence moves of the side that does not shoot, in the order they were first planned.
    struct ShotMessage {
        int32_t idElement = 0;
        engine::Vector2 direction;
        std::vector<Structs::CapExtraForce> listExtraForce;
        std::vector<std::pair<int32_t, engine::Vector2>> listMoveDefenses;
    };
    void DoBeginShot(int32_t idElement, engine::Vector2 direction,
                     const std::vector<Structs::CapExtraForce>& listExtraForce);
    std::vector<ShotMessage> sentShots;
    // The end-of-shot events (code 8): whether it was this device's turn or a bot match. The state snapshot
    // that goes with them is not built.
    struct EndShotMessage {
        bool myTurnOrVsIA = false;
    };
    void DoEndShotTurn();
    std::vector<EndShotMessage> sentEndShots;

    // The aim of a drag, for the opponent's device: at most one every kAimInterval seconds of game time,
    // the Started and Ended phases always; on player 2's device both positions are negated first.
    static constexpr float kAimInterval = 0.1f;
    struct AimMessage {
        int32_t idElement = 0;
        int32_t gesturePhase = 0;
        engine::Vector2 startPos;
        engine::Vector2 pos;
        float time = 0.0f;
    };
    void DoUpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos);
    std::vector<AimMessage> sentAims;
    // Tells the opponent's device that the aim of a cap was dropped.
    void DoCancelDragDirection(int32_t idElement);
    std::vector<int32_t> sentCancelDrags;
    // A planned defence move: stored at once in a bot or tutorial match, otherwise sent to the shooter.
    struct MoveDefenseMessage {
        int32_t idElement = 0;
        engine::Vector2 direction;
    };
    void DoMoveDefense(int32_t idElement, engine::Vector2 direction);
    std::vector<MoveDefenseMessage> sentMoveDefenses;
    // The handler of a planned defence move (received, or stored at once).
    void MoveDefense(int32_t idElement, engine::Vector2 direction);

    // A received snapshot is being applied: abilities, altered states and spells created meanwhile do not
    // act on their creation.
    bool isSyncing = false;

    // Drops the room connection; the client's own disconnection handling takes over.
    // Returns false when there is no room connection to drop.
    bool ForceReconnect();
    // Disconnects the chat and loads the loading scene alone, so the loading routine runs again.
    // Returns false when the loading scene is not available.
    bool Reconnect();
    // Ends any match, drops the room connection and shows the disconnection message whose button runs
    // Reconnect. In a scene without message boxes the message is logged as an error and the restart waits.
    void ReconnectWithMessage(const std::string& errCode);
    // The text of the disconnection message for a code: the lost-connection text, two line breaks and
    // " [code]" when the code is not empty.
    static std::string DisconnectionText(const std::string& lostConnectionText, const std::string& errCode);

  private:
    // The joiner's properties, written right after it joins.
    [[nodiscard]] protocol::RoomProperties JoinerProperties() const;
    void OnJoinRoomFailed(int32_t code);
    engine::Routine RetryFriendJoin();
    void AttachService();
    void DetachService();

    static inline NetworkDirector* current_ = nullptr;
    float lastAimTime_ = -1.0f;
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
};
