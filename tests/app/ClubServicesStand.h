// The club's services for the process tests: players made in kickvale-webservice at `db`, then the web
// service and kickvale-realtime started on it, the chat forwarding every club record with a key of the
// test's own. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace testing_support {

// The ids of players made with these nicknames (and the tutorial played), in that order; 0 for one the
// service refused.
inline std::vector<int64_t> SeedPlayers(const std::string& db, const std::vector<std::string>& nicknames) {
    std::vector<int64_t> ids;
    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
    auto line = web.WaitForText("kickvale-webservice: serving on", kHangGuard);
    if (!line) return std::vector<int64_t>(nicknames.size(), 0);
    for (size_t i = 0; i < nicknames.size(); ++i)
        ids.push_back(SeedPlayer(PortOf(*line), {{"guid", "GUID" + nicknames[i] + std::to_string(10000 + i)},
                                                 {"nickname", nicknames[i]},
                                                 {"tutorial_game", "0"},
                                                 {"tutorial_menu", "0"}}));
    web.Stop();
    return ids;
}

struct ClubServicesStand {
    std::unique_ptr<ChildProcess> web;
    std::unique_ptr<ChildProcess> rooms;
    int webPort = 0;

    // The game's setting that reaches this web service.
    [[nodiscard]] std::string VersionUrl() const {
        return "gameVersionUrl=http://127.0.0.1:" + std::to_string(webPort) + "/gameInfoURL.php";
    }

    ::testing::AssertionResult Start(const std::string& db, const std::string& key) {
        const int roomsPort = FreePort();
        web = std::make_unique<ChildProcess>(
            KICKVALE_WEBSERVICE_BIN,
            std::vector<std::string>{"--port", "0", "--db", db, "--set",
                                     "webservice.portPhoton=" + std::to_string(roomsPort), "--set",
                                     "webservice.chatForwardKey=" + key});
        auto line = web->WaitForText("kickvale-webservice: serving on", kHangGuard);
        if (!line) return ::testing::AssertionFailure() << web->Output();
        webPort = PortOf(*line);
        rooms = std::make_unique<ChildProcess>(
            KICKVALE_REALTIME_BIN, std::vector<std::string>{"--port", std::to_string(roomsPort), "--set",
                                                            "realtime.chatForwardUrl=http://127.0.0.1:" +
                                                                std::to_string(webPort) + "/chatRecord.php",
                                                            "--set", "realtime.chatForwardKey=" + key});
        if (!rooms->WaitForText("kickvale-realtime: serving on", kHangGuard))
            return ::testing::AssertionFailure() << rooms->Output();
        return ::testing::AssertionSuccess();
    }
};

}  // namespace testing_support
