// A match on one device whose match screen is made from its template ("UI/PanelGame"), in place of the
// match fixture's hand-made one.
#pragma once

#include "engine/GameObject.h"
#include "match/PanelGame.h"
#include "match/PanelGameTemplate.h"
#include "tests/support/MatchFixture.h"

namespace match_test {

class HudTest : public testing_support::MatchTest {
  protected:
    using Turn = testing_support::ScriptedAuthority::TurnState;

    void SetUp() override {
        MatchTest::SetUp();
        engine::GameObject::Destroy(hud->gameObject());
        Frame();
        hud = PanelGameTemplate::Create(uiRoot->gameObject());
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(PanelGame::Instance(), hud);
        badge1 = hud->uiPlayer1.get();
        badge2 = hud->uiPlayer2.get();
        cardBar = hud->uiCardGameManager.get();
        card = cardBar->listCards.at(0).get();
        Frame();
    }

    // The match prepared and the screen set up, as the preparation does.
    void StartMatch(bool vsIA = false) {
        PrepareMatch(1, vsIA);
        hud->Setup();
    }

    Turn TurnOf(int32_t gbTrn, int32_t idTrn, Structs::ExtendedState stage = Structs::ExtendedState::Normal,
                int32_t remain = 19, double seconds = 20.0) {
        Turn t;
        t.gbTrn = gbTrn;
        t.cTrn = gbTrn;
        t.idTrn = idTrn;
        t.extSt = stage;
        t.rmTrns = remain;
        t.trnTm = seconds;
        t.maxTime = seconds;
        return t;
    }
};

}  // namespace match_test
