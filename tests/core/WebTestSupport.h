// Shared pieces of the web client tests: a loopback HTTP server whose answers a test scripts (failing on
// purpose, garbage, good answers), and a frame pump that steps the engine until real I/O has finished.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/EventsManager.h"
#include "core/WebRequestDirector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"

namespace web_test {

class ScriptedServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    // Called for each request (path, hit number starting at 1).
    using Script = std::function<Reply(const httplib::Request&, int hit)>;

    explicit ScriptedServer(Script script) : script_(std::move(script)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            int hit = ++hits_;
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(req.path);
                if (req.has_header("Accept")) accepts_.push_back(req.get_header_value("Accept"));
            }
            Reply r = script_(req, hit);
            res.status = r.status;
            res.set_content(r.body, "text/html");
        };
        server_.Get(R"(/.*)", handler);
        server_.Post(R"(/.*)", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Bounded: a server that never runs fails the test instead of hanging it.
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(server_.is_running()) << "the scripted server did not start";
    }
    ~ScriptedServer() {
        server_.stop();
        thread_.join();
    }
    [[nodiscard]] std::string Url(const std::string& file) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
    }
    [[nodiscard]] int hits() const { return hits_; }
    [[nodiscard]] std::vector<std::string> accepts() {
        std::lock_guard lock(mutex_);
        return accepts_;
    }

  private:
    Script script_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<std::string> accepts_;
};

// Engine fixture with the web path's hooks recorded and a pump for real I/O.
class WebTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WebRequestDirector::SetHooks({[this] { ++panelShown; }, [this] { ++panelHidden; },
                                      [this](const std::string& code) { disconnections.push_back(code); }});
    }

    // Steps frames of dt (manual clock) until cond holds; false when the wall-time bound, a guard
    // against hangs, runs out first.
    bool PumpUntil(const std::function<bool()>& cond, double dt = 0.25) {
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(dt);
            EventsManager::CastUpdate();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    int panelShown = 0;
    int panelHidden = 0;
    std::vector<std::string> disconnections;
};

}  // namespace web_test
