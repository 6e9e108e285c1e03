// The local social-network SDK: one user per device, login granted when the three read permissions are
// asked and the test has not made it fail or be cancelled, and graph paths answered from a fixture JSON
// file: {"me": {"id", "name", ...}, "friends": [{"id", "name"}, ...]}; "/me" and "/me/friends" read it,
// picture paths answer a placeholder picture drawn from the user id. Installed as an engine system; every
// answer arrives in its update stage on the next frame (on the main thread).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/SocialSdk.h"

namespace platform {

class LocalSocialSdk final : public engine::EngineSystem, public SocialSdk {
  public:
    enum class LoginOutcome { Granted, Cancelled, Failed };

    struct Options {
        // The fixture; a missing file gives a user "1000" + nothing else.
        std::filesystem::path fixtureFile;
        // The user id when the fixture names none.
        std::string userId = "1000";
    };

    LocalSocialSdk() = default;
    explicit LocalSocialSdk(Options options) : options_(std::move(options)) {}

    // ---- SocialSdk ----
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn_; }
    [[nodiscard]] std::string TokenUserId() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override { loggedIn_ = false; }
    void Graph(const std::string& path, std::function<void(const GraphResult&)> done) override;

    // ---- what tests set and read ----
    void SetLoginOutcome(LoginOutcome outcome) { loginOutcome_ = outcome; }
    // Answers of that path (exact text) replaced: the raw text, or an error when `error` is not empty.
    void SetGraphAnswer(const std::string& path, const std::string& raw, const std::string& error = {});
    void SetUserId(const std::string& id) { options_.userId = id; }
    [[nodiscard]] const std::vector<std::string>& GraphPaths() const { return graphPaths_; }
    [[nodiscard]] int LoginCalls() const { return loginCalls_; }
    [[nodiscard]] int InitCalls() const { return initCalls_; }

    // A placeholder picture of that size whose colour follows the id.
    [[nodiscard]] static SocialPicture Placeholder(const std::string& id, int size);

    // ---- engine::EngineSystem ----
    void Update(float dt) override;

  private:
    void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
    [[nodiscard]] std::string UserId() const;
    [[nodiscard]] GraphResult Answer(const std::string& path) const;

    Options options_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    LoginOutcome loginOutcome_ = LoginOutcome::Granted;
    int loginCalls_ = 0;
    int initCalls_ = 0;
    std::vector<std::string> graphPaths_;
    std::map<std::string, GraphResult> answers_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
