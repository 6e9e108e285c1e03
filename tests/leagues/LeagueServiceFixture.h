// The league tests' fixture: the rewards fixture's tiny game with a scripted web service that records the
// paths it is asked for, and a pump that steps frames until a condition holds (bounded by the hang guard).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RewardsFixture.h"

namespace leagues_test {

class LeagueServiceTest : public rewards_test::RewardsTest {
  protected:
    // Every request is answered with `profile` enciphered; onRequest sees each request first.
    void StartService(const std::string& profile,
                      std::function<void(const httplib::Request&)> onRequest = {}) {
        WebRequestDirector::SetHooks({[] {}, [] {}, [](const std::string&) {}});
        server = std::make_unique<web_test::ScriptedServer>(
            [this, profile, onRequest](const httplib::Request& req, int) {
                std::lock_guard lock(mutex);
                paths.push_back(req.path);
                if (onRequest) onRequest(req);
                return web_test::ScriptedServer::Reply{200, CryptManager::EncryptString(profile)};
            });
        version->urlWS = server->Url("");
    }
    [[nodiscard]] std::vector<std::string> Paths() {
        std::lock_guard lock(mutex);
        return paths;
    }
    // Steps frames until cond holds; false when the wall-time bound, a guard against hangs, runs out first.
    bool PumpUntil(const std::function<bool()>& cond) {
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(0.25);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    std::unique_ptr<web_test::ScriptedServer> server;
    std::mutex mutex;
    std::vector<std::string> paths;
};

}  // namespace leagues_test
