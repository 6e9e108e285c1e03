// The game-services SDK as the game sees it: authenticate, sign out, the signed-in account's id, name
// and e-mail, unlocking and incrementing achievements, reporting and loading scores, loading user
// profiles and the service's own achievements and leaderboards screens. Answers arrive on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct GameServicesScore {
    int rank = 0;
    std::string userId;
    int64_t value = 0;
    std::chrono::system_clock::time_point date{};
    std::string formattedValue;
};

struct GameServicesUser {
    std::string id;
    std::string userName;
};

class GameServicesSdk {
  public:
    virtual ~GameServicesSdk() = default;
    // The SDK installed as a system of the running engine, or null when there is none.
    [[nodiscard]] static GameServicesSdk* Installed();

    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
    [[nodiscard]] virtual std::string UserId() const = 0;
    [[nodiscard]] virtual std::string UserName() const = 0;
    [[nodiscard]] virtual std::string UserEmail() const = 0;

    virtual void UnlockAchievement(const std::string& id, std::function<void(bool success)> done) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps,
                                      std::function<void(bool success)> done) = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score,
                             std::function<void(bool success)> done) = 0;
    virtual void LoadScores(const std::string& leaderboard,
                            std::function<void(std::vector<GameServicesScore>)> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<GameServicesUser>)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
