/*
 * Brings up the analytics SDK, fetches remote settings and sends events. Init waits for the SDK's
 * dependency check; when it passes, ReadyContinuation opens the gate for sends and starts the
 * fetch, and both the ready and the unavailable path lead to OnFirebaseInitiatedFully, which
 * raises OnInit. Waits on the SDK are bounded by routines on real time, and OnceCallback lets an
 * answer and its deadline race with a single report. Events pass through Log, which drops them
 * until analyticsIsInited is set, and value reads go through GetValue with its fallback to the
 * offline defaults.
 */
#include "core/FirebaseManager.h"

#include <charconv>
#include <chrono>
#include <memory>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ProcessReset.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/DeviceInfo.h"

namespace {

// Add and Remove must use the same name, since the name identifies the lambda; changing it in one
// place only would leave the handler subscribed.
const char* kSceneLoadedHandler = "FirebaseManager.OnSceneLoaded";

const bool kReset = engine::OnProcessReset([] {
    FirebaseManager::OnInit.Clear();
    FirebaseManager::instance = nullptr;
});

}  // namespace

// A callback that runs only the first time, whoever calls it: the SDK's late answer or the deadline.
struct FirebaseManager::OnceCallback {
    std::function<void(bool)> callback;

    [[nodiscard]] bool Done() const { return !callback; }
    void Call(bool completed) {
        if (!callback) return;
        // The callback is taken out and cleared before it runs, so a call made from inside it
        // finds nothing left to run. The explicit null matters because a moved-from std::function
        // has no guaranteed state.
        auto run = std::move(callback);
        callback = nullptr;
        run(completed);
    }
};

void FirebaseManager::Awake() {
    // The first component to wake becomes the shared instance; later ones leave it in place.
    if (!instance) instance = this;
}

void FirebaseManager::OnEnable() {
    engine::SceneManager::sceneLoaded().Add(
        this, kSceneLoadedHandler,
        [this](engine::Scene* scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void FirebaseManager::OnDisable() {
    engine::SceneManager::sceneLoaded().Remove(this, kSceneLoadedHandler);
}

void FirebaseManager::OnDestroy() {
    // Only the shared instance clears the static state, so destroying a second component does not
    // cut off the listeners of the first.
    if (instance != this) return;
    OnInit.Clear();
    instance = nullptr;
}

platform::AnalyticsSdk* FirebaseManager::Sdk() const {
    return platform::AnalyticsSdk::Installed();
}

// ---- start-up ----

void FirebaseManager::Init() {
    StartRoutine(DependencyRoutine([this] { ReadyContinuation(); },
                                   [this] {
                                       // Analytics stays off and the remote values keep their defaults;
                                       // the game goes on without the service.
                                       OnFirebaseInitiatedFully(false);
                                   }));
}

// Reports success only: when the check fails, onCompleted is never called and the sole trace is a
// log line.
void FirebaseManager::CheckDependencies(std::function<void()> onCompleted) {
    StartRoutine(DependencyRoutine(std::move(onCompleted), [] {}));
}

engine::Routine FirebaseManager::DependencyRoutine(std::function<void()> onAvailable,
                                                   std::function<void()> onUnavailable) {
    platform::AnalyticsSdk* sdk = Sdk();
    std::shared_ptr<platform::SdkTask<platform::DependencyStatus>> task;
    if (sdk) task = sdk->CheckAndFixDependenciesAsync();
    const float deadline =
        engine::Time::realtimeSinceStartup() + static_cast<float>(kDependencyCheckTimeoutSeconds);
    co_await engine::WaitUntil([task, deadline] {
        // Without an SDK the task is null and the wait ends at once instead of running to the
        // deadline.
        return !task || task->IsDone() || engine::Time::realtimeSinceStartup() >= deadline;
    });
    const bool available =
        task && task->Succeeded() && task->Result() == platform::DependencyStatus::Available;
    co_await engine::WaitForEndOfFrame();
    if (available) {
        if (onAvailable) onAvailable();
        co_return;
    }
    // This test must come first: with no SDK the task is null, and the next condition dereferences
    // it.
    if (!sdk) {
        engine::Log::Warning("FirebaseManager: no analytics SDK is installed; analytics is off");
    } else if (!task->IsDone()) {
        engine::Log::Warning(
            "FirebaseManager: the SDK's dependency check did not answer in time; analytics is off");
    } else {
        engine::Log::Warning("FirebaseManager: the SDK's dependencies are not available (" +
                             (task->IsFaulted() ? task->Error() : std::string("status not available")) +
                             "); analytics is off");
    }
    if (onUnavailable) onUnavailable();
}

void FirebaseManager::ReadyContinuation() {
    // Set before the fetch, so that events sent by OnInit handlers get through Log even when the
    // fetch fails and OnInit carries false. The start event of EventSenderPlus relies on this.
    analyticsIsInited = true;
    // The answer may arrive after this object is gone, so the callback holds a Ref and checks it
    // before use.
    InitRemoteSettings([self = engine::Ref<FirebaseManager>(this)](bool completed) {
        if (self) self->OnFirebaseInitiatedFully(completed);
    });
}

void FirebaseManager::OnFirebaseInitiatedFully(bool completed) {
    // Handlers run before isInitiated is updated, so they should go by the flag they are given,
    // not by the member.
    OnInit.Raise(nullptr, completed);
    isInitiated = completed;
}

void FirebaseManager::InitRemoteSettings(std::function<void(bool)> completeCallback) {
    platform::AnalyticsSdk* sdk = Sdk();
    remoteConfig_ = sdk ? sdk->DefaultRemoteConfig() : nullptr;
    InitAndFetch(std::move(completeCallback));
}

void FirebaseManager::InitAndFetch(std::function<void(bool)> completeCallback) {
    if (!remoteConfig_) {
        // Nothing to fetch from: the values read are the defaults.
        if (completeCallback) completeCallback(false);
        return;
    }
    auto callback = std::make_shared<OnceCallback>(OnceCallback{std::move(completeCallback)});
    // Started before the fetch, so the caller gets an answer even if the SDK never replies. With
    // an empty completeCallback it ends at once, as Done is already true.
    StartRoutine(Deadline(callback, kFetchTimeoutSeconds));
    platform::RemoteConfig* remote = remoteConfig_;
    // The fetch's own outcome is not looked at: a failed fetch (offline) still activates what it has.
    remote->FetchAsync(std::chrono::seconds(0))->ContinueWithOnMainThread([remote, callback](const auto&) {
        remote->ActivateAsync()->ContinueWithOnMainThread(
            [callback](const platform::SdkTask<bool>& activation) {
                // Stays quiet when the deadline has already reported, because the caller has been
                // answered and a second warning would mislead.
                if (activation.IsFaulted() && !callback->Done()) {
                    engine::Log::Warning("FirebaseManager: the remote values were not activated (" +
                                         activation.Error() + "); the last values or the defaults stay");
                }
                // Reports whether the activation task succeeded; its bool result is not read.
                // After the deadline this call does nothing, though the activated values can still
                // be read.
                callback->Call(activation.Succeeded());
            });
    });
}

engine::Routine FirebaseManager::Deadline(std::shared_ptr<OnceCallback> callback, double seconds) {
    const float deadline = engine::Time::realtimeSinceStartup() + static_cast<float>(seconds);
    co_await engine::WaitUntil([callback, deadline] {
        return callback->Done() || engine::Time::realtimeSinceStartup() >= deadline;
    });
    if (callback->Done()) co_return;
    engine::Log::Warning(
        "FirebaseManager: the remote configuration did not answer in time; the defaults stay");
    callback->Call(false);
}

void FirebaseManager::SetOfflineDefaults(const Defaults& settings,
                                         std::function<void(bool)> completeCallback) {
    // Stored before the check for a remote configuration, so GetValue can serve these defaults
    // even when there is none.
    offlineDefaults_ = settings;
    if (!remoteConfig_) {
        if (completeCallback) completeCallback(false);
        return;
    }
    // This outer guard covers setting the defaults and the fetch together. InitAndFetch adds a
    // guard and deadline of its own, and whichever reports first settles the caller's callback.
    auto callback = std::make_shared<OnceCallback>(OnceCallback{std::move(completeCallback)});
    StartRoutine(Deadline(callback, kFetchTimeoutSeconds));
    remoteConfig_->SetDefaultsAsync(settings)->ContinueWithOnMainThread(
        [self = engine::Ref<FirebaseManager>(this), callback](const auto&) {
            if (!self) return;
            self->InitAndFetch([callback](bool completed) { callback->Call(completed); });
        });
}

// ---- sends ----

void FirebaseManager::Log(std::string_view name, std::vector<platform::AnalyticsParameter> parameters) {
    // Events sent before the dependency check has passed are dropped, not queued.
    if (!analyticsIsInited) return;
    if (platform::AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(name, std::move(parameters));
}

void FirebaseManager::SendEvent(std::string_view eventName) {
    Log(eventName, {});
}

void FirebaseManager::SendEvent(std::string_view eventName, std::string_view parameterName,
                                std::string_view parameterValue) {
    Log(eventName, {{std::string(parameterName), std::string(parameterValue)}});
}

void FirebaseManager::SendEvent(std::string_view eventName, std::string_view parameterName,
                                int32_t parameterValue) {
    Log(eventName, {{std::string(parameterName), static_cast<int64_t>(parameterValue)}});
}

void FirebaseManager::SendEvent(std::string_view eventName, std::string_view parameterName,
                                float parameterValue) {
    // Widening keeps the float's exact value, so 0.1f is sent as about 0.10000000149 and not as
    // 0.1.
    Log(eventName, {{std::string(parameterName), static_cast<double>(parameterValue)}});
}

void FirebaseManager::SendEvent(std::string_view eventName, const EventParams& data) {
    std::vector<platform::AnalyticsParameter> parameters;
    parameters.reserve(data.size());
    // Values in a parameter map are all sent as text, unlike the single-parameter overloads, which
    // keep numbers numeric.
    for (const auto& [name, value] : data) parameters.push_back({name, TextOf(value)});
    Log(eventName, std::move(parameters));
}

// Goes straight to the SDK and does not wait for analyticsIsInited, as does SetUserId.
void FirebaseManager::SetUserProperty(std::string_view key, std::string_view value) {
    if (platform::AnalyticsSdk* sdk = Sdk()) sdk->SetUserProperty(key, value);
}

void FirebaseManager::SetUserId(std::string_view id) {
    if (platform::AnalyticsSdk* sdk = Sdk()) sdk->SetUserId(id);
}

std::string FirebaseManager::TextOf(const ParamValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int32_t>(&value)) return std::to_string(*whole);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    char buffer[32];
    // to_chars ignores the locale and writes the shortest text that reads back as the same float:
    // 0.5f gives "0.5" and 1.0f gives "1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// ---- remote values ----

std::string FirebaseManager::GetDiviceId() {
    return platform::DeviceInfo::UniqueIdentifier();
}

std::map<std::string, platform::ConfigValue> FirebaseManager::GetAllValues() const {
    if (!remoteConfig_) return {};
    return remoteConfig_->AllValues();
}

platform::ConfigValue FirebaseManager::GetValue(std::string_view key) const {
    if (remoteConfig_) {
        platform::ConfigValue value = remoteConfig_->GetValue(key);
        // A Static source means the remote side holds nothing for the key, so the search goes on
        // to the offline defaults and, failing those, to an empty value.
        if (value.source != platform::ConfigValue::Source::Static) return value;
    }
    for (const auto& [name, value] : offlineDefaults_) {
        if (name == key) return {platform::ConfigValue::Source::Default, platform::RemoteDefaultText(value)};
    }
    return {};
}

std::string FirebaseManager::GetValueString(std::string_view key) const {
    return GetValue(key).StringValue();
}

int32_t FirebaseManager::GetValueInt(std::string_view key) const {
    // Keeps the low 32 bits instead of clamping: 4294967297 becomes 1 and 2147483648 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(GetValue(key).LongValue()));
}

float FirebaseManager::GetValueFloat(std::string_view key) const {
    return static_cast<float>(GetValue(key).DoubleValue());
}

bool FirebaseManager::GetValueBool(std::string_view key) const {
    return GetValue(key).BooleanValue();
}

// ---- scene loads ----

void FirebaseManager::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode /*mode*/) {
    // The event name is built from the prefix and the scene's name, so renaming a scene also
    // renames its event.
    if (autoSendOnChangeScene && scene) SendEvent(scenePrefix + scene->name());
}
