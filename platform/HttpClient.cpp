/*
 * Send checks a request's method, URL and download target on the caller's thread, then queues a
 * job that a worker pops in WorkerLoop, runs through cpp-httplib in Run and hands to Complete.
 * Complete fills the shared HttpRequest first and posts the callback second, so a callback finds
 * its request finished. The queue, stop flag, busy count and clients in flight live in one State
 * behind one mutex. A request's result fields have no lock: they are written before done_ is set,
 * and the getters check done_ before touching them.
 */
#include "platform/HttpClient.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <set>

#include "engine/Dispatcher.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {

const std::string kEmpty;
const HttpHeaders kNoHeaders;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// High digit first: byte 0xC3 becomes %C3. The parameter has to be unsigned, because a negative
// char shifted right would index outside the digits.
void AppendPercent(std::string& out, unsigned char c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0xf]);
}

bool IsHostChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

// ---- HttpUrl ----

Result<HttpUrl> HttpUrl::Parse(std::string_view url) {
    const std::string shown(url.substr(0, std::min<size_t>(url.size(), 200)));
    auto bad = [&](const char* why) { return Fail(std::string("bad URL (") + why + "): " + shown); };
    HttpUrl out;
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return bad("no scheme");
    for (char c : url.substr(0, schemeEnd)) out.scheme.push_back(static_cast<char>(std::tolower(c)));
    if (out.scheme != "http" && out.scheme != "https") return bad("scheme must be http or https");
    std::string_view rest = url.substr(schemeEnd + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return bad("user names are not supported");

    std::string_view portText;
    // An IPv6 literal contains colons itself, so its port is looked for only after the closing
    // bracket. The host is stored without brackets: "[::1]:8080" gives "::1" and 8080, and Run
    // puts the brackets back.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return bad("unclosed [");
        out.host = std::string(authority.substr(1, close - 1));
        for (char c : out.host) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return bad("bad host");
        }
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return bad("bad host");
            portText = after.substr(1);
            if (portText.empty()) return bad("empty port");
        }
    } else {
        size_t colon = authority.rfind(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return bad("empty port");
        }
        for (char c : out.host) {
            if (!IsHostChar(c)) return bad("bad host");
        }
    }
    if (out.host.empty()) return bad("no host");
    if (!portText.empty()) {
        // With five digits at most, the number built below peaks at 99999, so it cannot overflow
        // before the range check.
        if (portText.size() > 5) return bad("bad port");
        int port = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return bad("bad port");
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return bad("bad port");
        out.port = port;
    } else {
        out.port = out.scheme == "https" ? 443 : 80;
    }

    size_t hash = target.find('#');
    if (hash != std::string_view::npos) target = target.substr(0, hash);
    if (target.empty() || target.front() != '/') out.target = "/";
    // Spaces and non-ASCII bytes are escaped; control characters would let a URL inject header lines.
    for (char ch : target) {
        // Where char is signed, bytes from 0x80 up are negative and would be taken for control
        // characters without this cast. Percent signs pass through unchanged, so an existing %20
        // is not escaped twice.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return bad("control character");
        if (c == ' ' || c >= 0x80) {
            AppendPercent(out.target, c);
        } else {
            out.target.push_back(ch);
        }
    }
    return out;
}

// ---- HttpRequest ----

const std::string& HttpRequest::error() const {
    // Until done_ is set a worker may still be writing error_, so the field is read only after
    // isDone(); the getters below follow the same rule.
    return isDone() ? error_ : kEmpty;
}
int HttpRequest::status() const {
    return isDone() ? status_ : 0;
}
const std::string& HttpRequest::body() const {
    return isDone() ? body_ : kEmpty;
}
const HttpHeaders& HttpRequest::headers() const {
    return isDone() ? headers_ : kNoHeaders;
}

std::string HttpRequest::header(std::string_view name) const {
    // Lengths are compared first because strncasecmp over name.size() characters would also accept
    // a longer key that merely starts with the name.
    for (const auto& [key, value] : headers()) {
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return {};
}

void HttpRequest::Finish(int status, std::string body, HttpHeaders headers, std::string error) {
    status_ = status;
    body_ = std::move(body);
    headers_ = std::move(headers);
    error_ = std::move(error);
    // This store comes last and pairs with the acquire load in isDone(): a thread that sees done_
    // true also sees the four fields. They must not change afterwards, since the getters hand out
    // references to them.
    done_.store(true, std::memory_order_release);
}

// ---- HttpClient ----

struct HttpClient::Job {
    std::shared_ptr<HttpRequest> request;
    HttpRequestSpec spec;
    HttpUrl url;
    std::chrono::milliseconds timeout{};
    Completion done;
};

// Held by shared_ptr so that posted callbacks can keep a weak reference and tell whether the
// client still exists. The mutex guards the queue, active, busy, stopping and timeout; the
// dispatcher pointer is set before the workers start.
struct HttpClient::State {
    engine::Dispatcher* dispatcher = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    // These point at locals of Run, so each must be removed before its client is destroyed.
    std::set<httplib::Client*> active;
    // Jobs popped whose Run has not been counted as finished; the destructor waits for zero.
    int busy = 0;
    bool stopping = false;
    std::chrono::milliseconds timeout = kDefaultTimeout;
};

HttpClient::HttpClient(engine::Dispatcher& dispatcher, int workerCount) : state_(std::make_shared<State>()) {
    state_->dispatcher = &dispatcher;
    workerCount = std::max(1, workerCount);
    workers_.reserve(static_cast<size_t>(workerCount));
    for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
    std::deque<Job> cancelled;
    {
        std::unique_lock lock(state_->mutex);
        state_->stopping = true;
        // Emptying the queue under the lock that sets stopping leaves no gap: Send checks the flag
        // under the same mutex, so nothing is queued afterwards.
        cancelled.swap(state_->queue);
        // Abort requests in flight; repeat in case one had not opened its socket yet.
        while (state_->busy > 0) {
            // The pointers stay valid here because Run needs this mutex to unregister a client.
            // The wait below releases it, so workers can unregister and lower busy.
            for (httplib::Client* client : state_->active) client->stop();
            state_->idle.wait_for(lock, std::chrono::milliseconds(20));
        }
    }
    state_->wake.notify_all();
    for (auto& worker : workers_) worker.join();
    // These jobs never reached a worker. Code polling them sees an error, but their callbacks are
    // not posted.
    for (Job& job : cancelled) job.request->Finish(0, {}, {}, "Cancelled");
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(state_->mutex);
    state_->timeout = timeout;
}

std::chrono::milliseconds HttpClient::Timeout() const {
    std::lock_guard lock(state_->mutex);
    return state_->timeout;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpHeaders headers, Completion done) {
    HttpRequestSpec spec;
    spec.url = std::move(url);
    spec.headers = std::move(headers);
    return Send(std::move(spec), std::move(done));
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const FormFields& fields,
                                                  HttpHeaders headers, Completion done) {
    HttpRequestSpec spec;
    spec.method = "POST";
    spec.url = std::move(url);
    spec.headers = std::move(headers);
    spec.body = EncodeForm(fields);
    spec.contentType = "application/x-www-form-urlencoded";
    return Send(std::move(spec), std::move(done));
}

std::shared_ptr<HttpRequest> HttpClient::Upload(std::string method, std::string url, std::string body,
                                                std::string contentType, HttpHeaders headers,
                                                Completion done) {
    HttpRequestSpec spec;
    spec.method = std::move(method);
    spec.url = std::move(url);
    spec.headers = std::move(headers);
    spec.body = std::move(body);
    spec.contentType = std::move(contentType);
    return Send(std::move(spec), std::move(done));
}

std::shared_ptr<HttpRequest> HttpClient::Download(std::string url, const std::filesystem::path& file,
                                                  HttpHeaders headers, Completion done) {
    HttpRequestSpec spec;
    spec.url = std::move(url);
    spec.headers = std::move(headers);
    spec.downloadPath = file;
    return Send(std::move(spec), std::move(done));
}

std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestSpec spec, Completion done) {
    auto request = std::make_shared<HttpRequest>(spec.url);
    Job job{request, std::move(spec), {}, {}, std::move(done)};
    std::string error;
    if (job.spec.method != "GET" && job.spec.method != "POST" && job.spec.method != "PUT" &&
        job.spec.method != "DELETE" && job.spec.method != "HEAD" && job.spec.method != "PATCH") {
        error = "unsupported HTTP method: " + job.spec.method;
    }
    auto url = HttpUrl::Parse(job.spec.url);
    if (error.empty() && !url) error = url.Error();
    // A relative name is resolved before queueing, so a refused path fails without any network
    // traffic.
    if (error.empty() && job.spec.downloadPath && job.spec.downloadPath->is_relative()) {
        auto target = PersistentFiles().Resolve(job.spec.downloadPath->string());
        if (target) {
            job.spec.downloadPath = target.Value();
        } else {
            error = target.Error();
        }
    }
    // A bad request comes back already finished, while its callback still goes through the
    // dispatcher instead of running inside Send.
    if (!error.empty()) {
        Complete(job, 0, {}, {}, std::move(error));
        return request;
    }
    job.url = std::move(url).Value();
    {
        std::lock_guard lock(state_->mutex);
        job.timeout = job.spec.timeout.value_or(state_->timeout);
        // The job is moved away only when it is queued. When stopping it stays whole, which the
        // Complete call below relies on; that call is made after the lock is released.
        if (state_->stopping) {
            error = "Cancelled";
        } else {
            state_->queue.push_back(std::move(job));
        }
    }
    if (!error.empty()) {
        Complete(job, 0, {}, {}, std::move(error));
    } else {
        state_->wake.notify_one();
    }
    return request;
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
    std::string out;
    // The pair ("q", "a b&c") becomes q=a+b%26c. Escaping & and = inside names and values keeps
    // them distinct from the separators added below.
    auto append = [&out](std::string_view text) {
        for (char ch : text) {
            auto c = static_cast<unsigned char>(ch);
            if (IsUnreserved(c)) {
                out.push_back(ch);
            } else if (c == ' ') {
                out.push_back('+');
            } else {
                AppendPercent(out, c);
            }
        }
    };
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out.push_back('&');
        append(key);
        out.push_back('=');
        append(value);
    }
    return out;
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(state_->mutex);
            state_->wake.wait(lock, [&] { return state_->stopping || !state_->queue.empty(); });
            if (state_->stopping) return;
            job = std::move(state_->queue.front());
            state_->queue.pop_front();
            // Counted under the lock that pops the job, so the destructor cannot find it neither
            // queued nor busy.
            ++state_->busy;
        }
        Run(job);
        {
            std::lock_guard lock(state_->mutex);
            --state_->busy;
        }
        state_->idle.notify_all();
    }
}

void HttpClient::Run(Job& job) {
    // Exceptions become an error result here, because one leaving a std::thread function
    // terminates the process.
    try {
        const bool ipv6 = job.url.host.find(':') != std::string::npos;
        const std::string host = ipv6 ? "[" + job.url.host + "]" : job.url.host;
        httplib::Client client(job.url.scheme + "://" + host + ":" + std::to_string(job.url.port));
        // The limit applies to each phase by itself: with 30 s, an answer that keeps trickling in
        // can take longer than that in total.
        client.set_connection_timeout(job.timeout);
        client.set_read_timeout(job.timeout);
        client.set_write_timeout(job.timeout);
        client.set_follow_location(true);
        client.set_tcp_nodelay(true);  // small request bodies would otherwise wait on delayed ACKs
        client.set_url_encode(false);  // HttpUrl::Parse already escaped the target

        httplib::Request request;
        request.method = job.spec.method;
        request.path = job.url.target;
        for (const auto& [key, value] : job.spec.headers) request.headers.emplace(key, value);
        if (!job.spec.contentType.empty()) request.headers.emplace("Content-Type", job.spec.contentType);
        request.body = std::move(job.spec.body);
        std::shared_ptr<HttpRequest> watched = job.request;
        // Called on the worker during the transfer. A total of zero means the length is unknown
        // and leaves progress as it was; 512 of 2048 bytes stores 0.25. Returning true lets the
        // transfer continue.
        request.progress = [watched](uint64_t current, uint64_t total) {
            if (total > 0) {
                const double part = static_cast<double>(current) / static_cast<double>(total);
                watched->progress_.store(static_cast<float>(part < 1.0 ? part : 1.0),
                                         std::memory_order_relaxed);
            }
            return true;
        };

        // Registered while sending so the destructor can abort it.
        struct Registration {
            State& state;
            httplib::Client* client;
            bool registered = false;
            // The object is declared after client and so destroyed before it, which takes the
            // pointer out of active while the client still exists, on early returns and exceptions
            // alike.
            ~Registration() {
                if (!registered) return;
                std::lock_guard lock(state.mutex);
                state.active.erase(client);
            }
        } registration{*state_, &client};
        {
            std::lock_guard lock(state_->mutex);
            // Checked under the lock, so the destructor either finds this client in active and
            // stops it, or has already set stopping and the request is not sent.
            if (!state_->stopping) {
                state_->active.insert(&client);
                registration.registered = true;
            }
        }
        if (!registration.registered) {
            Complete(job, 0, {}, {}, "Cancelled");
            return;
        }
        httplib::Result result = client.send(request);
        if (!result) {
            Complete(job, 0, {}, {}, httplib::to_string(result.error()));
            return;
        }
        const httplib::Response& response = result.value();
        HttpHeaders headers(response.headers.begin(), response.headers.end());
        std::string error;
        // An error status keeps its body in the request but skips the download file, so an error
        // page does not replace a file already there.
        if (response.status >= 400) {
            error = "HTTP " + std::to_string(response.status);
        } else if (job.spec.downloadPath) {
            Status written = PersistentFiles::WriteAtomically(*job.spec.downloadPath, response.body);
            if (!written) error = written.Error();
        }
        Complete(job, response.status, response.body, std::move(headers), std::move(error));
    } catch (const std::exception& e) {
        Complete(job, 0, {}, {}, std::string("request failed: ") + e.what());
    }
}

void HttpClient::Complete(Job& job, int status, std::string body, HttpHeaders headers, std::string error) {
    job.request->Finish(status, std::move(body), std::move(headers), std::move(error));
    if (!job.done) return;
    // A weak reference keeps a queued callback from prolonging the life of State. The request is
    // captured as a shared_ptr, so it outlives the caller's own copy if that is dropped before the
    // dispatcher runs.
    std::weak_ptr<State> weak = state_;
    state_->dispatcher->Post([weak, request = job.request, done = std::move(job.done)] {
        // Dropped when the client is gone: its owner may be gone too.
        auto state = weak.lock();
        if (!state) return;
        done(*request);
    });
}

}  // namespace platform
