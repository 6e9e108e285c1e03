// A match on one device with the scripted authority, and helpers to take the device's pitch as a snapshot,
// change one element of it and send it back as the authority's turn state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "protocol/DataGameFromNet.h"
#include "tests/support/MatchFixture.h"

namespace match_test {

class SnapshotFixture : public testing_support::MatchTest {
  protected:
    using Turn = testing_support::ScriptedAuthority::TurnState;

    // The device's pitch now, with the counters of global turn 2 (a new turn), side 1 to play.
    protocol::DataGameFromNet Now() {
        protocol::DataGameFromNet state;
        Turn turn = authority.NextTurn();
        turn.idTrn = 1;
        EXPECT_TRUE(state.Read(authority.Snapshot(turn)).Ok());
        return state;
    }
    protocol::ElementData& Element(protocol::DataGameFromNet& state, int32_t side, int32_t cap) {
        for (protocol::ElementData& e : state.lElem) {
            if (e.idP == side && e.idE == cap) return e;
        }
        ADD_FAILURE() << "no element " << side << "#" << cap;
        return state.lElem.front();
    }
    void Send(protocol::DataGameFromNet state, bool fixChecksum = true) {
        if (fixChecksum) state.chk = state.CalculateChecksum().value_or(0.0f);
        authority.SendTurnStateText(state.ToJson());
    }
    // Plays the match to the local side's first turn.
    void Begin(int32_t myPlayerID = 1) {
        PrepareMatch(myPlayerID);
        authority.SendTurnState(authority.FirstTurn(1));
    }
};

}  // namespace match_test
