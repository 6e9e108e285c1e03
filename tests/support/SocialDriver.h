// A game of the social process tests: kickvale-social-driver (the game with a test's hand on the club chat)
// run headless in a child process with its own data folder, and the commands it runs through the entry
// points the club chat's buttons call (see tests/support/driver/SocialDriverMain.cpp for the list).
// Header-only; the program's path comes from the test target (KICKVALE_SOCIAL_DRIVER_BIN).
//
//   SocialDriver ann(folder + "/ann", annId, {services.VersionUrl()});
//   ann.Do("ask 1");
//   EXPECT_EQ(ann.Poll("cards 1", [](auto& r) { return r == "14"; }), "14");
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace testing_support {

class SocialDriver {
  public:
    // extraArgs go to the game's command line as they stand (a "--screenshot" gives it a window to draw).
    SocialDriver(const std::string& folder, int64_t player, const std::vector<std::string>& settings,
                 const std::vector<std::string>& extraArgs = {})
        : commands_(folder + ".commands") {
        DeviceOf(folder, player);
        std::ofstream(commands_, std::ios::trunc).flush();
        std::vector<std::string> args{"--headless", "--verbose", "--social-commands",
                                      commands_,    "--set",     "dataFolder=" + folder};
        for (const std::string& s : settings) {
            args.push_back("--set");
            args.push_back(s);
        }
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        process_ = std::make_unique<ChildProcess>(
            KICKVALE_SOCIAL_DRIVER_BIN, args,
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    }

    ChildProcess& process() { return *process_; }

    // Runs one command and gives its result; nothing when no answer came.
    std::optional<std::string> Do(const std::string& command, std::chrono::milliseconds wait = kHangGuard) {
        std::ofstream(commands_, std::ios::app) << command << "\n";
        const std::string head = "social-driver: " + command + " -> ";
        auto line = process_->WaitForText(head, wait);
        if (!line) return std::nullopt;
        return line->substr(line->find(head) + head.size());
    }

    // Runs the command again (a tenth of a second apart) until its result passes, within the hang guard;
    // the last result.
    std::optional<std::string> Poll(const std::string& command,
                                    const std::function<bool(const std::string&)>& ok) {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        std::optional<std::string> last;
        while (std::chrono::steady_clock::now() < deadline) {
            last = Do(command);
            if (last && ok(*last)) return last;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return last;
    }

  private:
    std::string commands_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace testing_support
