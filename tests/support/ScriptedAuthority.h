// A stand-in for the match authority of the room service, driven by the test script: it writes the room's
// properties, starts the match and hands the device the messages the authority sends during a match
// (turn states, clock corrections, the time-up, the rejoin state, the final score), applied the way the
// room client's dispatch applies them; and it reads what the device sent from the room client's
// recording senders. Header-only, for the match tests and every later test of a match on one device.
//
//   ScriptedAuthority authority;               // on the running room client
//   authority.Connect();
//   authority.SetPlayerProperty(2, "lvl", "4");
//   authority.StartMatch(false);               // the start message: sides ordered, online data read
//   authority.SendTurnState(authority.FirstTurn(1));
//   ... the device plays; authority.Shots() holds what it sent ...
//   authority.SendTurnState(authority.NextTurn());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/Structs.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"

namespace testing_support {

class ScriptedAuthority {
  public:
    // What a turn state carries into the director: the counters the authority fills in the snapshot
    // (global turn, current turn, side in turn, turn length, seconds left, turns left, stage) and, when
    // given, the score.
    struct TurnState {
        int32_t gbTrn = 1;
        int32_t cTrn = 1;
        int32_t idTrn = 1;
        double maxTime = 20.0;
        double trnTm = 20.0;
        int32_t rmTrns = 19;
        Structs::ExtendedState extSt = Structs::ExtendedState::Normal;
        std::optional<int32_t> p1G;
        std::optional<int32_t> p2G;
    };

    // The authority of the running room client (the game manager's, else the last one created).
    ScriptedAuthority() = default;

    // ---- the room ----
    // The device is connected and inside the room.
    void Connect() {
        Network().IsConnected = true;
        Network().IsJoined = true;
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

    // ---- messages to the device ----
    // The match starts: "vsIA" written and read, the sides ordered by seat, both players' room data
    // read, OnBeginMatch raised.
    void StartMatch(bool vsIA) {
        SetRoomProperty("vsIA", vsIA ? "True" : "False");
        if (!Accepts()) return;
        NetworkDirector& network = Network();
        Director().vsIA = network.GetPlayerValue("vsIA") == "True";
        GameScene* scene = GameScene::Instance();
        scene->SetPlayers();
        scene->playerMe->SetOnlineData(network.myPlayerID);
        scene->playerOpp->SetOnlineData(network.oppPlayerID);
        EventsManager::CastBeginMatch();
    }

    // A turn state: its counters written into the director (and the score into the sides), then the
    // begin of turn raised for a new global turn, for global turn 1 and in the player's first match.
    void SendTurnState(const TurnState& state) {
        last_ = state;
        if (!Accepts()) return;
        Apply(state);
        GameDirector& director = Director();
        if (state.gbTrn == 1 || state.gbTrn != director.numberGlobalTurnPrev || match::ProfileWins() == 1) {
            EventsManager::CastBeginTurn();
        }
    }
    // The state after a rejoin, addressed to this device: applied, then the reconnect turn raised.
    void SendRejoinState(const TurnState& state) {
        last_ = state;
        if (!Accepts()) return;
        Apply(state);
        EventsManager::CastReconnectTurn();
    }
    // The turn time is over.
    void SendTimeUp() {
        if (Accepts()) Director().EndTimeTurn();
    }
    // A clock correction: the seconds left, when above 0.
    void SendClock(int16_t seconds) {
        if (Accepts() && seconds > 0) Director().currentTurnTime = seconds;
    }
    // The final score: a match that never began is called off, any other ends with the score.
    void SendFinalScore(int32_t p1Goals, int32_t p2Goals) {
        if (!Accepts()) return;
        GameDirector& director = Director();
        if (director.gameState == Structs::GameState::Matchmaking ||
            director.idTurn == GameDirector::kNoTurnYet) {
            EventsManager::CastCancelInitMatch();
            return;
        }
        director.WaitForFinishGame(p1Goals, p2Goals);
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
    [[nodiscard]] const std::vector<NetworkDirector::ShotMessage>& Shots() const {
        return Network().sentShots;
    }
    [[nodiscard]] const std::vector<NetworkDirector::EndShotMessage>& EndShots() const {
        return Network().sentEndShots;
    }

  private:
    static NetworkDirector& Network() { return *NetworkDirector::Current(); }
    static GameDirector& Director() { return *GameDirector::Current(); }

    // The device acts on messages only between the start and the end of a match.
    static bool Accepts() {
        const Structs::GameState state = Director().gameState;
        return state != Structs::GameState::NoGame && state != Structs::GameState::FinishGame &&
               state != Structs::GameState::Disconnected;
    }

    static void Apply(const TurnState& state) {
        GameDirector& director = Director();
        director.numberGlobalTurn = state.gbTrn;
        director.numberCurrentTurn = state.cTrn;
        director.idTurn = state.idTrn;
        director.maxTurnTime = state.maxTime;
        director.currentTurnTime = state.trnTm;
        director.remainTurns = state.rmTrns;
        director.extendedState = state.extSt;
        GameScene* scene = GameScene::Instance();
        if (state.p1G && scene->listPlayers.size() > 0) scene->listPlayers[0]->goals = *state.p1G;
        if (state.p2G && scene->listPlayers.size() > 1) scene->listPlayers[1]->goals = *state.p2G;
    }

    TurnState last_;
};

}  // namespace testing_support
