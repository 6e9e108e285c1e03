// The game's HTTP client over cpp-httplib: gets, form posts, uploads and downloads run on a small pool of
// worker threads; completions come back through an engine::Dispatcher, so they run on the main thread when
// the frame loop drains it. A request object can also be polled (isDone) by a routine.
// Transport failures and time-outs are results with an error text ("Connection", "Read"), never exceptions.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "platform/Result.h"

namespace engine {
class Dispatcher;
}

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// "http://host:port/path?query" split into what a connection needs.
struct HttpUrl {
    std::string scheme;  // "http" or "https"
    std::string host;
    int port = 0;
    std::string target;  // path and query, starting with '/'

    [[nodiscard]] static Result<HttpUrl> Parse(std::string_view url);
};

// What to send. Built by the HttpClient helpers, or by hand for anything else.
struct HttpRequestSpec {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    std::string contentType;
    // When set, a successful answer's body is also written (atomically) to this file.
    std::optional<std::filesystem::path> downloadPath;
    // Overrides the client's time-out for this request.
    std::optional<std::chrono::milliseconds> timeout;
};

// One request and, once isDone(), its outcome. The getters return empty values until then.
class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    [[nodiscard]] bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Empty on success. Transport failures name the failure ("Connection", "Read"); an HTTP status of 400
    // or more gives "HTTP <status>" (the body is still kept).
    [[nodiscard]] const std::string& error() const;
    [[nodiscard]] bool succeeded() const { return isDone() && error().empty(); }
    // 0 when no answer arrived.
    [[nodiscard]] int status() const;
    [[nodiscard]] const std::string& body() const;
    [[nodiscard]] const HttpHeaders& headers() const;
    // First response header of that name (case-insensitive), or empty.
    [[nodiscard]] std::string header(std::string_view name) const;
    [[nodiscard]] const std::string& url() const { return url_; }
    // Part of the answer's body received so far, 0 to 1 (0 while its length is unknown); 1 once done.
    [[nodiscard]] float progress() const {
        return isDone() ? 1.0f : progress_.load(std::memory_order_relaxed);
    }

  private:
    friend class HttpClient;
    void Finish(int status, std::string body, HttpHeaders headers, std::string error);

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.0f};
    int status_ = 0;
    std::string body_;
    HttpHeaders headers_;
    std::string error_;
};

class HttpClient {
  public:
    using Completion = std::function<void(const HttpRequest&)>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    // The dispatcher must outlive the client. Completions still queued in it when the client is destroyed
    // are dropped when drained.
    explicit HttpClient(engine::Dispatcher& dispatcher, int workerCount = 4);
    // Cancels queued requests, aborts those in flight and waits for the workers.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Time-out for connecting, and for each read and write (default 30 s).
    void SetTimeout(std::chrono::milliseconds timeout);
    [[nodiscard]] std::chrono::milliseconds Timeout() const;

    std::shared_ptr<HttpRequest> Get(std::string url, HttpHeaders headers = {}, Completion done = {});
    // An application/x-www-form-urlencoded POST of the fields, in order.
    std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields, HttpHeaders headers = {},
                                          Completion done = {});
    // A POST or PUT of raw bytes.
    std::shared_ptr<HttpRequest> Upload(std::string method, std::string url, std::string body,
                                        std::string contentType, HttpHeaders headers = {},
                                        Completion done = {});
    // A GET whose body is written to a file: a relative name is under the data folder (and checked to stay
    // inside it), an absolute path is used as given.
    std::shared_ptr<HttpRequest> Download(std::string url, const std::filesystem::path& file,
                                          HttpHeaders headers = {}, Completion done = {});
    std::shared_ptr<HttpRequest> Send(HttpRequestSpec spec, Completion done = {});

    [[nodiscard]] static std::string EncodeForm(const FormFields& fields);

  private:
    struct State;
    struct Job;

    void WorkerLoop();
    void Run(Job& job);
    void Complete(Job& job, int status, std::string body, HttpHeaders headers, std::string error);

    std::shared_ptr<State> state_;
    std::vector<std::thread> workers_;
};

// Lets a routine wait for a request: `co_await platform::WaitForRequest(request);`
inline engine::WaitUntil WaitForRequest(std::shared_ptr<HttpRequest> request) {
    return engine::WaitUntil([request = std::move(request)] { return !request || request->isDone(); });
}

}  // namespace platform
