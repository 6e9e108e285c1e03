// The local analytics and remote-configuration SDK: events, user properties and the user id are kept in
// memory and appended to a log file in the data folder, one JSON line each; remote values are read from a
// JSON file of keys and values when fetched. Installed as an engine system: asynchronous calls complete in
// the input stage of the next frame (on the main thread), so tests drive them with the manual clock, and
// a test can make any of them fail or never complete.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/AnalyticsSdk.h"

namespace platform {

class LocalAnalyticsSdk final : public engine::EngineSystem, public AnalyticsSdk {
  public:
    struct Options {
        // Where events and user properties are appended; empty keeps them in memory only.
        std::filesystem::path logFile;
        // JSON object of remote keys and values, read at each fetch; a missing or unreadable file makes
        // the fetch fail (as when the device is offline).
        std::filesystem::path remoteValuesFile;
    };

    // What the asynchronous calls do.
    enum class Call { CheckDependencies = 0, SetDefaults = 1, Fetch = 2, Activate = 3 };
    enum class Outcome { Succeed, Fail, Hang };

    // One logged event with its parameters in the order given.
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    explicit LocalAnalyticsSdk(Options options);
    ~LocalAnalyticsSdk() override;

    // ---- AnalyticsSdk ----
    std::shared_ptr<SdkTask<DependencyStatus>> CheckAndFixDependenciesAsync() override;
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    [[nodiscard]] RemoteConfig* DefaultRemoteConfig() override;

    // ---- what tests set and read ----
    void SetOutcome(Call call, Outcome outcome);
    // The status a succeeding dependency check reports.
    void SetDependencyStatus(DependencyStatus status);
    [[nodiscard]] const std::vector<LoggedEvent>& Events() const { return events_; }
    [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    [[nodiscard]] const std::string& UserId() const { return userId_; }
    [[nodiscard]] int CallCount(Call call) const { return callCounts_[static_cast<size_t>(call)]; }
    // Tasks held back by Outcome::Hang.
    [[nodiscard]] size_t HangingTasks() const { return hanging_.size(); }
    // Completes the held-back tasks now (late answers), successfully or as failures.
    void FinishHangingTasks(bool succeed);

    // ---- engine::EngineSystem ----
    void Input() override;

  private:
    class LocalRemoteConfig;
    struct Queue;

    template <class T>
    std::shared_ptr<SdkTask<T>> Start(Call call, std::function<void(SdkTask<T>&)> succeed);
    void Append(const std::string& line);

    Options options_;
    std::shared_ptr<Queue> queue_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
    std::array<Outcome, 4> outcomes_{Outcome::Succeed, Outcome::Succeed, Outcome::Succeed, Outcome::Succeed};
    std::array<int, 4> callCounts_{};
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool available_ = false;
    std::vector<std::function<void(bool succeed)>> hanging_;
    std::vector<LoggedEvent> events_;
    std::map<std::string, std::string> userProperties_;
    std::string userId_;
    bool logFailureReported_ = false;
};

}  // namespace platform
