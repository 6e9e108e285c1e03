// A bot match on one device for the bot's tests: the match fixture with the human on side 1 and the bot
// on side 2, the bot set up as the match hand does it, caps and ball placed by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "core/CorvathUtils.h"
#include "match/NetworkDirector.h"
#include "engine/Time.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "tests/support/MatchFixture.h"

namespace bot_test {

using engine::Vector2;

class BotMatch : public testing_support::MatchTest {
  protected:
    IABehaviour* bot = nullptr;
    IAOfensive* attacker = nullptr;
    // StartBotMatch writes the bot's room keys the test left out.
    bool writeBotKeys = true;

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        MatchTest::TearDown();
    }

    // A bot match against a human with `cups`: the pitch prepared and the bot set up.
    void StartBotMatch(int32_t cups, float probGoal = 1.0f, float difficulty = 50.0f) {
        profile->pCups(cups);
        // The bot's keys as the match authority writes them, unless the test wrote its own.
        if (writeBotKeys) {
            if (!network->RoomProperty("p2lvl")) authority.SetRoomProperty("p2lvl", "5");
            const char* deck[] = {"1", "2", "3", "4", "5", "8", "9", "20"};
            for (int i = 0; i < 8; ++i) {
                const std::string key = "p2c" + std::to_string(i);
                if (!network->RoomProperty(key)) authority.SetRoomProperty(key, deck[i]);
            }
        }
        PrepareMatch(1, true);
        bot = scene->iaController.get();
        ASSERT_NE(bot, nullptr);
        bot->Setup(probGoal, difficulty);
        attacker = &bot->iaOfensive;
    }
    void Place(int32_t side, int32_t index, Vector2 p) { Cap(side, index)->capPhysics->Position(p); }
    void PlaceBall(Vector2 p) { scene->ball->Position(p); }
    // Places the bot's caps, the human's caps and the ball.
    void Layout(const std::vector<Vector2>& botCaps, const std::vector<Vector2>& humanCaps, Vector2 ballAt) {
        for (size_t i = 0; i < botCaps.size(); ++i) Place(2, static_cast<int32_t>(i), botCaps[i]);
        for (size_t i = 0; i < humanCaps.size(); ++i) Place(1, static_cast<int32_t>(i), humanCaps[i]);
        PlaceBall(ballAt);
    }
    // A crowded position in the middle of a match.
    void MidMatch() {
        Layout({{-3, 2}, {4, 5}, {-6, 10}, {7, 12}, {0, 16}}, {{-2, -3}, {3, -6}, {-7, -9}, {8, -12}, {0, -16}},
               {0.5f, 0.5f});
    }
    // Counts the candidates of each bot cap (by cap index) of the last candidate build.
    std::vector<int> CandidatesPerCap() const {
        std::vector<int> count(5, 0);
        for (const IAOfensive::Shot& s : attacker->shots) ++count[static_cast<size_t>(s.cap)];
        return count;
    }
};

}  // namespace bot_test
