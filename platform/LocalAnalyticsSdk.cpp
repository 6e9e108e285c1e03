/*
 * Imitates asynchronous SDK calls with a queue of closures. Start counts a call, creates its task
 * and puts the finishing step either in the queue, which Input drains, or in hanging_, where it
 * stays until FinishHangingTasks. Logging calls skip the queue: they append a JSON line and update
 * memory at once. Remote values pass through two steps, a fetch and then an activation, before
 * GetValue sees them. DefaultRemoteConfig gives null until a dependency check has completed with
 * the status Available.
 */
#include "platform/LocalAnalyticsSdk.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "platform/Json.h"

namespace platform {
namespace {

// The text takes 19 characters and a terminator, which fits the buffer; a longer format needs its
// size checked, as strftime writes no usable text when it runs out of room.
std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
    return buffer;
}

// Whole numbers stay integers in the JSON instead of turning into doubles. The last line throws if
// the variant holds a type not tested above, so a new alternative needs its own branch.
Json ToJsonValue(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return *whole;
    return std::get<double>(value);
}

// The remote values file: a JSON object whose scalar values are kept as their text.
Result<std::map<std::string, std::string>> ReadRemoteValues(const std::filesystem::path& file) {
    if (file.empty()) return Fail("no remote values file is configured");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read the remote values file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseJson(text.str());
    if (!parsed) return Fail("the remote values file " + file.string() + " is not JSON: " + parsed.Error());
    if (!parsed.Value().is_object()) return Fail("the remote values file " + file.string() + " is no object");
    std::map<std::string, std::string> values;
    for (auto it = parsed.Value().begin(); it != parsed.Value().end(); ++it) {
        // Strings are taken bare, since dumping them would add JSON quotes. The type is lost: the
        // number 3 and the string "3" both end up as the text 3.
        values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : DumpJson(it.value());
    }
    return values;
}

}  // namespace

// Held through a shared pointer apart from the SDK, so that a task can find out whether the SDK
// still exists before it queues work.
struct LocalAnalyticsSdk::Queue {
    std::vector<std::function<void()>> items;
};

// Holds three layers: defaults_, fetched_ (read but not yet visible) and active_. Lookups use
// active_ first, then defaults_. The owner holds this object, so the reference to it stays valid
// for the object's life.
class LocalAnalyticsSdk::LocalRemoteConfig final : public RemoteConfig {
  public:
    explicit LocalRemoteConfig(LocalAnalyticsSdk& owner) : owner_(owner) {}

    std::shared_ptr<SdkTask<>> SetDefaultsAsync(const RemoteDefaults& defaults) override {
        // The defaults are captured by copy because the work runs in a later frame, when the
        // caller's map may be gone. They replace the earlier set as a whole, so a key left out of
        // the new set loses its default.
        return owner_.Start<std::monostate>(Call::SetDefaults, [this, defaults](SdkTask<>& task) {
            defaults_.clear();
            for (const auto& [key, value] : defaults) defaults_[key] = RemoteDefaultText(value);
            task.Complete();
        });
    }

    std::shared_ptr<SdkTask<>> FetchAsync(std::chrono::seconds /*cacheExpiration*/) override {
        return owner_.Start<std::monostate>(Call::Fetch, [this](SdkTask<>& task) {
            // The file is read when the queued work runs, not when the fetch is called. A failure
            // leaves the earlier fetched_ and active_ values as they were.
            auto values = ReadRemoteValues(owner_.options_.remoteValuesFile);
            if (!values) {
                task.Fail(values.Error());
                return;
            }
            fetched_ = std::move(values).Value();
            task.Complete();
        });
    }

    std::shared_ptr<SdkTask<bool>> ActivateAsync() override {
        return owner_.Start<bool>(Call::Activate, [this](SdkTask<bool>& task) {
            // Nothing has been fetched since the last activation: the task succeeds with false and
            // the active values stay.
            if (!fetched_) {
                task.Complete(false);
                return;
            }
            // Compared before the move empties fetched_. With speed 1 active and speed 2 fetched
            // the answer is true; fetching the same file again and activating gives false.
            const bool changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            // Moving from the map leaves the optional engaged, so without this reset the next
            // activation would take the moved-from map for a new fetch and replace the active
            // values with it.
            fetched_.reset();
            task.Complete(changed);
        });
    }

    [[nodiscard]] ConfigValue GetValue(std::string_view key) const override {
        const std::string name(key);
        if (auto it = active_.find(name); it != active_.end())
            return {ConfigValue::Source::Remote, it->second};
        if (auto it = defaults_.find(name); it != defaults_.end()) {
            return {ConfigValue::Source::Default, it->second};
        }
        return {};
    }

    [[nodiscard]] std::map<std::string, ConfigValue> AllValues() const override {
        std::map<std::string, ConfigValue> all;
        // Defaults go in first so that active values overwrite them, the same precedence as in
        // GetValue.
        for (const auto& [key, text] : defaults_) all[key] = {ConfigValue::Source::Default, text};
        for (const auto& [key, text] : active_) all[key] = {ConfigValue::Source::Remote, text};
        return all;
    }

  private:
    LocalAnalyticsSdk& owner_;
    std::map<std::string, std::string> defaults_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
};

// The config only stores the reference to this object. It must not read through it in its
// constructor, as members declared after remoteConfig_, such as outcomes_, are not initialised
// yet.
LocalAnalyticsSdk::LocalAnalyticsSdk(Options options)
    : options_(std::move(options)),
      queue_(std::make_shared<Queue>()),
      remoteConfig_(std::make_unique<LocalRemoteConfig>(*this)) {}

// Defined here because the unique_ptr needs the complete LocalRemoteConfig to delete it, and the
// header only declares that class.
LocalAnalyticsSdk::~LocalAnalyticsSdk() = default;

// The outcome is chosen at the call, so a later SetOutcome does not change a call already queued
// or hanging. The succeed function runs only when the call finishes well, and has to complete or
// fail the task itself.
template <class T>
std::shared_ptr<SdkTask<T>> LocalAnalyticsSdk::Start(Call call, std::function<void(SdkTask<T>&)> succeed) {
    ++callCounts_[static_cast<size_t>(call)];
    // A task kept by a caller may outlive the SDK; the weak pointer then yields nothing and the
    // work is dropped.
    std::weak_ptr<Queue> queue = queue_;
    auto task = std::make_shared<SdkTask<T>>([queue](std::function<void()> work) {
        if (auto alive = queue.lock()) alive->items.push_back(std::move(work));
    });
    // The closure shares ownership of the task, which keeps it alive until it finishes even if the
    // caller drops the returned pointer.
    auto finish = [task, succeed = std::move(succeed)](bool ok) {
        if (ok) {
            succeed(*task);
        } else {
            task->Fail("the call failed (set by the test or the device)");
        }
    };
    switch (outcomes_[static_cast<size_t>(call)]) {
        case Outcome::Succeed:
            queue_->items.push_back([finish] { finish(true); });
            break;
        case Outcome::Fail:
            queue_->items.push_back([finish] { finish(false); });
            break;
        case Outcome::Hang:
            hanging_.push_back(finish);
            break;
    }
    return task;
}

std::shared_ptr<SdkTask<DependencyStatus>> LocalAnalyticsSdk::CheckAndFixDependenciesAsync() {
    return Start<DependencyStatus>(Call::CheckDependencies, [this](SdkTask<DependencyStatus>& task) {
        // Availability is settled when the check finishes, using the status set at that moment. A
        // check that fails or hangs leaves it unchanged.
        available_ = dependencyStatus_ == DependencyStatus::Available;
        task.Complete(dependencyStatus_);
    });
}

void LocalAnalyticsSdk::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    Json line = Json::object();
    line["time"] = UtcNowText();
    line["event"] = std::string(name);
    Json params = Json::object();
    // Parameters with the same name collapse to the last one in the log line, while events_ keeps
    // them all.
    for (const auto& parameter : parameters) params[parameter.name] = ToJsonValue(parameter.value);
    line["parameters"] = std::move(params);
    Append(DumpJson(line));
    // The parameters are moved only now, after the log line has been built from them.
    events_.push_back({std::string(name), std::move(parameters)});
}

void LocalAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Json line = Json::object();
    line["time"] = UtcNowText();
    line["userProperty"] = std::string(name);
    line["value"] = std::string(value);
    Append(DumpJson(line));
    userProperties_[std::string(name)] = std::string(value);
}

void LocalAnalyticsSdk::SetUserId(std::string_view id) {
    Json line = Json::object();
    line["time"] = UtcNowText();
    line["userId"] = std::string(id);
    Append(DumpJson(line));
    userId_ = std::string(id);
}

RemoteConfig* LocalAnalyticsSdk::DefaultRemoteConfig() {
    // The pointer is borrowed: the config is destroyed with the SDK.
    return available_ ? remoteConfig_.get() : nullptr;
}

void LocalAnalyticsSdk::SetOutcome(Call call, Outcome outcome) {
    outcomes_[static_cast<size_t>(call)] = outcome;
}

void LocalAnalyticsSdk::SetDependencyStatus(DependencyStatus status) {
    dependencyStatus_ = status;
}

void LocalAnalyticsSdk::FinishHangingTasks(bool succeed) {
    // Taken out first, so a call that hangs while these finish lands in hanging_ and stays held,
    // and does not grow the vector being walked.
    auto held = std::move(hanging_);
    hanging_.clear();
    for (auto& finish : held) finish(succeed);
}

void LocalAnalyticsSdk::Input() {
    // Work queued while this runs waits for the next frame.
    auto items = std::move(queue_->items);
    // A moved-from vector has no guaranteed content; clearing makes sure that no item runs twice.
    queue_->items.clear();
    for (auto& item : items) item();
}

void LocalAnalyticsSdk::Append(const std::string& line) {
    if (options_.logFile.empty()) return;
    std::error_code ignored;
    // An error here needs no handling of its own, because opening the file below then fails and is
    // reported.
    std::filesystem::create_directories(options_.logFile.parent_path(), ignored);
    std::ofstream out(options_.logFile, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    // Flushing pushes the line out of the stream's buffer, so a failed write shows in the check
    // below.
    out.flush();
    // Warns once per SDK object; later lines are still tried.
    if (!out && !logFailureReported_) {
        logFailureReported_ = true;
        engine::Log::Warning("LocalAnalyticsSdk: cannot append to " + options_.logFile.string() +
                             "; analytics stays in memory only");
    }
}

}  // namespace platform
