// The local game-services SDK: one account (id, name, e-mail) whose sign-in succeeds or fails as set,
// achievements and scores kept in memory, leaderboards and user profiles as a test puts them. Installed as
// an engine system; every answer arrives in its update stage a set number of frames after the call (on
// the main thread), so tests drive it with the manual clock.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/GameServicesSdk.h"

namespace platform {

class LocalGameServicesSdk final : public engine::EngineSystem, public GameServicesSdk {
  public:
    struct Account {
        std::string id = "g-local-player";
        std::string name = "Local Player";
        std::string email = "player@kickvale.example";
    };
    struct Achievement {
        bool unlocked = false;
        int steps = 0;
    };

    // ---- GameServicesSdk ----
    void Authenticate(std::function<void(bool success)> done) override;
    void SignOut() override { signedIn_ = false; }
    [[nodiscard]] std::string UserId() const override { return signedIn_ ? account_.id : std::string(); }
    [[nodiscard]] std::string UserName() const override { return signedIn_ ? account_.name : std::string(); }
    [[nodiscard]] std::string UserEmail() const override {
        return signedIn_ ? account_.email : std::string();
    }
    void UnlockAchievement(const std::string& id, std::function<void(bool success)> done) override;
    void IncrementAchievement(const std::string& id, int steps,
                              std::function<void(bool success)> done) override;
    void ReportScore(const std::string& leaderboard, int64_t score,
                     std::function<void(bool success)> done) override;
    void LoadScores(const std::string& leaderboard,
                    std::function<void(std::vector<GameServicesScore>)> done) override;
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<GameServicesUser>)> done) override;
    void ShowAchievementsUI() override { ++achievementScreens_; }
    void ShowLeaderboardUI() override { ++leaderboardScreens_; }

    // ---- what tests set and read ----
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    void SetAccount(const Account& account) { account_ = account; }
    // Frames from a call to its answer (1: the next frame).
    void SetAnswerFrames(int frames) { answerFrames_ = frames; }
    // The next n reports (unlock, increment, score) fail.
    void FailNextReports(int n) { failReports_ = n; }
    void SetScores(const std::string& leaderboard, std::vector<GameServicesScore> scores) {
        scores_[leaderboard] = std::move(scores);
    }
    void AddUser(const GameServicesUser& user) { users_[user.id] = user; }
    [[nodiscard]] bool SignedIn() const { return signedIn_; }
    [[nodiscard]] int SignInCalls() const { return signInCalls_; }
    [[nodiscard]] int ReportCalls() const { return reportCalls_; }
    [[nodiscard]] const std::map<std::string, Achievement>& Achievements() const { return achievements_; }
    [[nodiscard]] const std::map<std::string, int64_t>& BestScores() const { return bestScores_; }
    [[nodiscard]] int AchievementScreens() const { return achievementScreens_; }
    [[nodiscard]] int LeaderboardScreens() const { return leaderboardScreens_; }

    // ---- engine::EngineSystem ----
    void Update(float dt) override;

  private:
    void Later(std::function<void()> answer);
    bool TakeReportFailure();

    struct Pending {
        int frames;
        std::function<void()> answer;
    };
    std::vector<Pending> pending_;
    Account account_;
    bool signInSucceeds_ = true;
    bool signedIn_ = false;
    int answerFrames_ = 1;
    int failReports_ = 0;
    int signInCalls_ = 0;
    int reportCalls_ = 0;
    int achievementScreens_ = 0;
    int leaderboardScreens_ = 0;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, int64_t> bestScores_;
    std::map<std::string, std::vector<GameServicesScore>> scores_;
    std::map<std::string, GameServicesUser> users_;
};

}  // namespace platform
