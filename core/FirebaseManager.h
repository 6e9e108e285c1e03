// The game's wrapper of the analytics and remote-configuration SDK: runs its dependency check, switches
// analytics on, fetches and activates the remote values, announces readiness with one static event, and
// offers the sends, user properties and value reads the rest of the game uses.
//
// Start-up never hangs on the SDK: a dependency check that fails or does not answer in time, and a fetch
// or activation that does not answer in time, end with the readiness event raised as not completed and
// the built-in defaults in force for every value read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/AnalyticsSdk.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

class FirebaseManager : public engine::Component {
  public:
    // A parameter value of a composed event; every value reaches the SDK as its text.
    using ParamValue = std::variant<int32_t, float, bool, std::string>;
    // Parameters in the order they are sent.
    using EventParams = std::vector<std::pair<std::string, ParamValue>>;
    // Remote defaults in the order they are installed.
    using Defaults = platform::RemoteDefaults;

    // How long start-up waits (real time) for the dependency check, and for a fetch with its activation.
    static constexpr double kDependencyCheckTimeoutSeconds = 5.0;
    static constexpr double kFetchTimeoutSeconds = 5.0;

    // Raised once when start-up is over: (no sender, whether the first activation completed).
    static inline engine::Event<engine::Object*, bool> OnInit;
    static inline FirebaseManager* instance = nullptr;

    bool isInitiated = false;
    bool autoSendOnChangeScene = false;
    std::string scenePrefix = "Scene - ";
    bool analyticsIsInited = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The start-up routine; the readiness handlers subscribe to OnInit first.
    void Init();
    // The dependency check alone, with the caller's continuation when the SDK is available.
    void CheckDependencies(std::function<void()> onCompleted);
    void InitAnalytics() { analyticsIsInited = true; }
    void InitRemoteSettings(std::function<void(bool)> completeCallback);
    // Fetch (cache expiry zero) and activation; the callback gets whether the activation completed. It
    // is called exactly once, with false when the two do not finish in time.
    void InitAndFetch(std::function<void(bool)> completeCallback);
    // Installs the defaults, then InitAndFetch. Without a usable SDK the defaults still answer every read
    // and the callback gets false at once.
    void SetOfflineDefaults(const Defaults& settings, std::function<void(bool)> completeCallback);
    [[nodiscard]] bool IsInitiated() const { return isInitiated; }

    // Sends do nothing while analytics is off.
    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, std::string_view parameterName,
                   std::string_view parameterValue);
    void SendEvent(std::string_view eventName, std::string_view parameterName, int32_t parameterValue);
    void SendEvent(std::string_view eventName, std::string_view parameterName, float parameterValue);
    void SendEvent(std::string_view eventName, const EventParams& data);
    // Not gated by the analytics switch.
    void SetUserProperty(std::string_view key, std::string_view value);
    void SetUserId(std::string_view id);

    [[nodiscard]] static std::string GetDiviceId();
    [[nodiscard]] platform::RemoteConfig* RemoteConfig() const { return remoteConfig_; }
    // Every remote value; empty while the remote configuration is absent.
    [[nodiscard]] std::map<std::string, platform::ConfigValue> GetAllValues() const;
    // The activated value, else the default (installed in the SDK or kept here), else the static default.
    [[nodiscard]] platform::ConfigValue GetValue(std::string_view key) const;
    [[nodiscard]] std::string GetGenericValue(std::string_view key) const { return GetValueString(key); }
    [[nodiscard]] std::string GetValueString(std::string_view key) const;
    // The 64-bit value cut to its lower 32 bits.
    [[nodiscard]] int32_t GetValueInt(std::string_view key) const;
    [[nodiscard]] float GetValueFloat(std::string_view key) const;
    [[nodiscard]] bool GetValueBool(std::string_view key) const;

    // The text a parameter value is sent as: "3", "2.5", "True", the text itself.
    [[nodiscard]] static std::string TextOf(const ParamValue& value);

  private:
    struct OnceCallback;

    engine::Routine DependencyRoutine(std::function<void()> onAvailable, std::function<void()> onUnavailable);
    engine::Routine Deadline(std::shared_ptr<OnceCallback> callback, double seconds);
    void ReadyContinuation();
    void OnFirebaseInitiatedFully(bool completed);
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    [[nodiscard]] platform::AnalyticsSdk* Sdk() const;
    void Log(std::string_view name, std::vector<platform::AnalyticsParameter> parameters);

    platform::RemoteConfig* remoteConfig_ = nullptr;
    Defaults offlineDefaults_;
};
