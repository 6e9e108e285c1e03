// A stand-in for the match authority of the room service, driven by the test script: it writes the room's
// properties and hands the device the events the authority sends during a match (start, turn states,
// clock corrections, the time-up, the rejoin state, the final score) through the room client's own
// dispatch, as the room would; and it reads what the device sent. Header-only, for the match tests and
// every later test of a match on one device.
//
//   ScriptedAuthority authority;               // on the running room client
//   authority.Connect();
//   authority.SetPlayerProperty(2, "lvl", "4");
//   authority.StartMatch(false);               // event 2: sides ordered, online data read
//   authority.SendTurnState(authority.FirstTurn(1));
//   ... the device plays; authority.Shots() holds what it sent ...
//   authority.SendTurnState(authority.NextTurn());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "protocol/RoomMessages.h"
#include "tests/support/SentMessages.h"

namespace testing_support {

class ScriptedAuthority {
  public:
    // The counters a turn state carries in its snapshot (global turn, current turn, side in turn, turn
    // length, seconds left, turns left, stage) and, when given, the score. The rest of the snapshot is the
    // device's own pitch as it stands, so applying it moves nothing.
    struct TurnState {
        int32_t gbTrn = 1;
        int32_t cTrn = 1;
        int32_t idTrn = 1;
        int32_t maxTime = 20;
        int32_t trnTm = 20;
        int32_t rmTrns = 19;
        Structs::ExtendedState extSt = Structs::ExtendedState::Normal;
        std::optional<int32_t> p1G;
        std::optional<int32_t> p2G;
    };

    // The authority of the running room client (the game manager's, else the last one created).
    ScriptedAuthority() = default;
    ScriptedAuthority(const ScriptedAuthority&) = delete;
    ScriptedAuthority& operator=(const ScriptedAuthority&) = delete;
    // Forgets the last turn and what was sent (a new match fixture).
    void Reset() {
        last_ = TurnState();
        sent_.Clear();
    }

    // ---- the room ----
    // The device is connected and inside the room; what it sends from now on is kept.
    void Connect() {
        Network().IsConnected = true;
        Network().IsJoined = true;
        sent_.Attach(&Network());
    }
    void Disconnect() {
        Network().IsConnected = false;
        Network().IsJoined = false;
    }
    void SetRoomProperty(const std::string& key, const std::string& text) {
        Network().SetRoomProperty(key, text);
    }
    // "p" + side + key, as the room keeps a player's published profile ("p2lvl").
    void SetPlayerProperty(int32_t side, const std::string& key, const std::string& text) {
        SetRoomProperty("p" + std::to_string(side) + key, text);
    }

    // ---- events to the device, from the room itself ----
    void Send(uint8_t code, const std::string& payload = {}) {
        Network().OnEvent(code, protocol::kRoomActor, payload);
    }
    // The match starts: "vsIA" written, then event 2.
    void StartMatch(bool vsIA) {
        SetRoomProperty("vsIA", vsIA ? "True" : "False");
        Send(protocol::MatchEvent::kStart);
    }
    // Event 4 with the state's counters over the device's own pitch. In the player's first matches a
    // device applies no turn state (the scripted match keeps its own turns): the counters are then written
    // into the director first, as that script does.
    void SendTurnState(const TurnState& state) {
        last_ = state;
        if (match::ProfileWins() <= 1) WriteAsTheScript(state);
        Send(protocol::MatchEvent::kTurnState, protocol::Encode(protocol::TurnStateEvent{Snapshot(state)}));
    }
    // Event 4 of the turn after a goal: the counters, the ball at the centre and no caps, since every
    // device has put its caps back on their places.
    void SendTurnStateAfterGoal(const TurnState& state) {
        last_ = state;
        protocol::DataGameFromNet snapshot;
        WriteCounters(state, snapshot);
        snapshot.bDt = protocol::BallData{"0", "0"};
        snapshot.chk = snapshot.CalculateChecksum().value_or(0.0f);
        SendTurnStateText(snapshot.ToJson());
    }
    // Event 4 with the snapshot text as given (empty, altered, from another pitch).
    void SendTurnStateText(const std::string& snapshot) {
        Send(protocol::MatchEvent::kTurnState, protocol::Encode(protocol::TurnStateEvent{snapshot}));
    }
    // Event 16 for this device's player number.
    void SendRejoinState(const TurnState& state) {
        last_ = state;
        Send(protocol::MatchEvent::kRejoinState,
             protocol::Encode(protocol::RejoinStateEvent{Network().myPlayerID, Snapshot(state)}));
    }
    void SendTimeUp() { Send(protocol::MatchEvent::kTimeUp); }
    void SendClock(int16_t seconds) {
        Send(protocol::MatchEvent::kClock, protocol::Encode(protocol::ClockEvent{seconds}));
    }
    void SendFinalScore(int32_t p1Goals, int32_t p2Goals) {
        Send(protocol::MatchEvent::kFinalScore,
             protocol::Encode(protocol::FinalScoreEvent{p1Goals, p2Goals}));
    }

    // The snapshot of the device's pitch with the state's counters and score, its checksum recomputed.
    [[nodiscard]] std::string Snapshot(const TurnState& state) const {
        protocol::DataGameFromNet snapshot;
        (void)snapshot.Read(Network().CreateStreamState());
        WriteCounters(state, snapshot);
        if (state.p1G) snapshot.p1G = *state.p1G;
        if (state.p2G) snapshot.p2G = *state.p2G;
        snapshot.chk = snapshot.CalculateChecksum().value_or(0.0f);
        return snapshot.ToJson();
    }

    // ---- turn states ----
    // The first turn of a match, side `idTrn` to play.
    [[nodiscard]] static TurnState FirstTurn(int32_t idTrn) {
        TurnState state;
        state.idTrn = idTrn;
        return state;
    }
    // The turn after the last one sent: the next global and current turn, the other side, a full clock,
    // one turn less in the stage.
    [[nodiscard]] TurnState NextTurn() const {
        TurnState state = last_;
        ++state.gbTrn;
        ++state.cTrn;
        state.idTrn = state.idTrn % 2 + 1;
        state.trnTm = state.maxTime;
        --state.rmTrns;
        return state;
    }
    [[nodiscard]] const TurnState& LastTurn() const { return last_; }

    // ---- what the device sent ----
    [[nodiscard]] const SentMessages& Sent() const { return sent_; }
    [[nodiscard]] std::vector<protocol::ShotEvent> Shots() const { return sent_.Shots(); }
    [[nodiscard]] std::vector<protocol::EndShotEvent> EndShots() const { return sent_.EndShots(); }

  private:
    static NetworkDirector& Network() { return *NetworkDirector::Current(); }

    static void WriteCounters(const TurnState& state, protocol::DataGameFromNet& snapshot) {
        snapshot.gbTrn = state.gbTrn;
        snapshot.cTrn = state.cTrn;
        snapshot.idTrn = state.idTrn;
        snapshot.maxTime = state.maxTime;
        snapshot.trnTm = state.trnTm;
        snapshot.rmTrns = state.rmTrns;
        snapshot.extSt = static_cast<int32_t>(state.extSt);
    }
    static void WriteAsTheScript(const TurnState& state) {
        GameDirector& director = *GameDirector::Current();
        director.numberGlobalTurn = state.gbTrn;
        director.numberCurrentTurn = state.cTrn;
        director.idTurn = state.idTrn;
        director.maxTurnTime = state.maxTime;
        director.currentTurnTime = state.trnTm;
        director.remainTurns = state.rmTrns;
        director.extendedState = state.extSt;
    }

    TurnState last_;
    SentMessages sent_;
};

}  // namespace testing_support
