// The menu with a ladder to climb: six stadiums (cups 0, 100, 400, 800, 1300, 2000) unlocking cards
// 1 to 12 two by two, four season divisions (2500, 2800, 3100, 3400) and the server clock at a fixed
// moment that tests move by hand.
#pragma once

#include <chrono>
#include <string>

#include "core/GameVersionManager.h"
#include "leagues/SeasonsManager.h"
#include "tests/ui/MenuFixture.h"

namespace arena_test {

class ArenaTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        data.listCards.push_back({});
        for (int32_t id = 1; id <= 12; ++id) {
            GameInfoManager::CardStats stats;
            stats.idCard = id;
            stats.costElixir = 1 + id % 5;
            stats.idStadiums = (id - 1) / 2;
            stats.cardRarity = static_cast<Structs::CardRarity>(id % 3);
            stats.cardType = Structs::CardType::Character;
            data.listCards.push_back(stats);
        }
        const int32_t cups[] = {0, 100, 400, 800, 1300, 2000};
        for (int32_t i = 0; i < 6; ++i) {
            GameInfoManager::StadiumStat stadium;
            stadium.idStadium = i;
            stadium.name = "Stadium " + std::to_string(i);
            stadium.cups = cups[i];
            stadium.coins_win = 5 * (i + 1);
            stadium.cards = {{2 * i + 1}, {2 * i + 2}};
            data.listStadiums.push_back(stadium);
        }
        seasons = gm->gameObject()->AddComponent<SeasonsManager>();
        for (int32_t j = 0; j < 4; ++j) seasons->seasons.push_back({j, "Division", 2500 + 300 * j, 10});
        gm->seasonsManager = seasons;
        version = gm->gameObject()->AddComponent<GameVersionManager>();
        gm->gameVersionManager = version;
        version->currentTime = kNow;
    }

    // The player's place on the ladder.
    void PlaceAt(int32_t stadium, int32_t division) {
        player->pStadium(stadium);
        player->max_stadium = stadium;
        player->pDivision(division);
    }

    static inline const std::chrono::system_clock::time_point kNow =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{12};

    SeasonsManager* seasons = nullptr;
    GameVersionManager* version = nullptr;
};

}  // namespace arena_test
