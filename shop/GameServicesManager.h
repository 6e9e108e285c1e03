// Game services: sign-in and sign-out with the state and its events, the signed-in account's id, name and
// e-mail (the account the profile recovery uses), achievements and scores reported with a retry, the
// service's own screens, and leaderboards loaded into plain rows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace platform {
struct GameServicesUser;
}

class GameServicesManager : public engine::Component {
  public:
    enum class ConnectionStates : int32_t {
        None = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Error = 4
    };

    // The state; a write that changes it to Disconnected raises OnLogout, to Connected OnLogin.
    class State {
      public:
        operator ConnectionStates() const { return value_; }  // NOLINT(google-explicit-constructor)
        State& operator=(ConnectionStates value);
        friend bool operator==(const State& a, ConnectionStates b) { return a.value_ == b; }

      private:
        friend class GameServicesManager;
        ConnectionStates value_ = ConnectionStates::Disconnected;
    };

    struct ScoreData {
        int rank = 0;
        std::string userId;
        std::string userName;
        int64_t value = 0;
        std::chrono::system_clock::time_point date{};
        std::string formattedValue;
    };
    using Users = std::vector<platform::GameServicesUser>;

    static GameServicesManager* Instance() { return instance; }

    // Cleared when the manager is destroyed.
    static inline engine::Event<> OnLogin;
    static inline engine::Event<> OnLogout;
    // Raised after every sign-in answer with the state after the caller's callback.
    static inline engine::Event<ConnectionStates> OnConnectResult;

    State connectionState;
    const int maxAttempts = 1;
    const float reconnectTime = 0.5f;

    [[nodiscard]] std::string GetUserId() const;
    [[nodiscard]] std::string GetUserName() const;
    [[nodiscard]] std::string GetUserMail() const;

    // Only when Disconnected; calls back once with the resulting state.
    void Login(const std::function<void(ConnectionStates)>& callback);
    void TryConnect(std::function<void(ConnectionStates)> callback);
    // When not Disconnected signs out; in every case then runs the callback if one is given.
    void Logout(const std::function<void()>& callback);

    // Connected: opens the service's screen; Disconnected: signs in and then opens it; Connecting: nothing.
    void ShowAchievements(ConnectionStates state);
    void ShowLeaderboards(ConnectionStates state);

    // step 0 or less unlocks; a positive step increments by step.
    void ReportAchievement(const std::string& achievementId, int step);
    // Only while Connected; dropped otherwise.
    void UnlockAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int step);
    void ReportScore(const std::string& leaderboardId, int score);

    // Empty at once; filled when the service has answered with the scores and their players' names.
    std::shared_ptr<std::vector<ScoreData>> LoadLeaderboards(const std::string& leaderboardId);
    std::shared_ptr<Users> LoadUsers(const std::vector<std::string>& userIds);
    [[nodiscard]] static const platform::GameServicesUser* FindUser(const Users& users,
                                                                    const std::string& userId);

    // Tries a report makes before giving up when every answer is a failure.
    static constexpr int kReportTries = 3;

    void Awake() override;
    void OnDestroy() override;

  private:
    // One try of a report: asks the service, calls back with the answer.
    using Report = std::function<void(std::function<void(bool)>)>;
    engine::Routine TryReport(Report report, std::string what);

    static inline GameServicesManager* instance = nullptr;
    static const bool resetRegistered_;
};
