// The analytics and remote-configuration SDK as the game sees it: an asynchronous dependency check,
// analytics events with typed parameters, user properties and the user id, and a remote-configuration
// instance (installable defaults, fetch, activate, values read as text, integer, double or boolean).
// Asynchronous calls return tasks whose continuations run on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One asynchronous SDK call. The SDK completes it; continuations run on the main thread, those added
// after completion on the next turn of the main-thread queue.
template <class T = std::monostate>
class SdkTask : public std::enable_shared_from_this<SdkTask<T>> {
  public:
    using Continuation = std::function<void(const SdkTask&)>;
    // How the task reaches the main thread when a continuation is added after completion.
    using Poster = std::function<void(std::function<void()>)>;

    // Always made with std::make_shared (late continuations keep the task alive).
    explicit SdkTask(Poster post) : post_(std::move(post)) {}

    // Finished, successfully or not.
    [[nodiscard]] bool IsDone() const { return done_; }
    [[nodiscard]] bool Succeeded() const { return done_ && error_.empty(); }
    [[nodiscard]] bool IsFaulted() const { return done_ && !error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    // The value of a succeeded task; the type's default otherwise.
    [[nodiscard]] T Result() const { return result_.value_or(T{}); }

    void ContinueWithOnMainThread(Continuation continuation) {
        if (!done_) {
            continuations_.push_back(std::move(continuation));
        } else if (post_) {
            post_([self = this->shared_from_this(), continuation = std::move(continuation)] {
                continuation(*self);
            });
        }
    }

    // For SDK implementations, on the main thread: completes the task and runs its continuations.
    void Complete(T value = T{}) { Finish(std::move(value), {}); }
    void Fail(std::string error) { Finish(std::nullopt, error.empty() ? "failed" : std::move(error)); }

  private:
    void Finish(std::optional<T> value, std::string error) {
        if (done_) return;
        done_ = true;
        result_ = std::move(value);
        error_ = std::move(error);
        auto continuations = std::move(continuations_);
        continuations_.clear();
        for (auto& continuation : continuations) continuation(*this);
    }

    Poster post_;
    bool done_ = false;
    std::optional<T> result_;
    std::string error_;
    std::vector<Continuation> continuations_;
};

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// An analytics parameter value: text, a 64-bit integer or a double.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// A remote value with where it came from. Values are held as text; the views parse it and give 0 or
// false for text that is not a number or a boolean.
struct ConfigValue {
    enum class Source { Static, Default, Remote };
    Source source = Source::Static;
    std::string text;

    [[nodiscard]] const std::string& StringValue() const { return text; }
    [[nodiscard]] int64_t LongValue() const;
    [[nodiscard]] double DoubleValue() const;
    // "true", "1", "yes", "on" (any case) are true.
    [[nodiscard]] bool BooleanValue() const;
};

// A default installed for a remote key.
using RemoteDefault = std::variant<int64_t, double, bool, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;
    virtual std::shared_ptr<SdkTask<>> SetDefaultsAsync(const RemoteDefaults& defaults) = 0;
    // Fetches the service's values; fetched values take effect only once activated.
    virtual std::shared_ptr<SdkTask<>> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // True when the activated values changed.
    virtual std::shared_ptr<SdkTask<bool>> ActivateAsync() = 0;
    // The activated value, else the installed default, else the static default (empty text).
    [[nodiscard]] virtual ConfigValue GetValue(std::string_view key) const = 0;
    [[nodiscard]] virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;
    // The SDK installed as a system of the running engine, or null when there is none.
    [[nodiscard]] static AnalyticsSdk* Installed();

    virtual std::shared_ptr<SdkTask<DependencyStatus>> CheckAndFixDependenciesAsync() = 0;
    virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    // The remote-configuration instance; null until a dependency check has reported the SDK available.
    [[nodiscard]] virtual RemoteConfig* DefaultRemoteConfig() = 0;
};

// The text form of a value, as the game sends it: integers in decimal digits, doubles in their shortest
// form ("250", "2.5").
[[nodiscard]] std::string ToText(const AnalyticsValue& value);
// The text a remote default is held as: "5", "2.5", "true", the text itself.
[[nodiscard]] std::string RemoteDefaultText(const RemoteDefault& value);

}  // namespace platform
