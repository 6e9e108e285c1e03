// The room-service client of online matches. There is no room-service connection: the messages the match
// sends are recorded in the sent lists below, the room's properties are those written into the property
// store, and the operations the game core needs say so when they cannot do their work.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Structs.h"
#include "engine/Math.h"

#include "engine/Component.h"

class NetworkDirector : public engine::Component {
  public:
    static constexpr const char* kLoadingScene = "0-SplashScreen";

    // The local player's seat: 1 by default and for a room's creator, 2 for the player who joined.
    int32_t myPlayerID = 1;
    int32_t oppPlayerID = 2;
    // Connected to the room service, and inside a room.
    bool IsConnected = false;
    bool IsJoined = false;
    // The nickname shown to the room service: the player's nick, "#" and a suffix.
    std::string nickName;

    // Registers itself in the game manager when it starts.
    void Start() override;
    void Awake() override;
    void OnDestroy() override;
    // The game manager's room client, else the last one created.
    static NetworkDirector* Current();

    // The text before the last "#" of a room-service nickname (the whole text when it has none).
    [[nodiscard]] static std::string GetUserName(const std::string& user);

    // The room's custom properties in their text form (integers in decimal, booleans "True" or "False").
    void SetRoomProperty(const std::string& key, std::string text);
    void ClearRoomProperties() { roomProperties_.clear(); }
    // The text of a room property; nothing when the room has no such key.
    [[nodiscard]] std::optional<std::string> RoomProperty(const std::string& key) const;
    // The text of a room property, empty when absent.
    [[nodiscard]] std::string GetPlayerValue(const std::string& field) const;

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
    static inline NetworkDirector* current_ = nullptr;
    float lastAimTime_ = -1.0f;
    std::map<std::string, std::string> roomProperties_;
};
