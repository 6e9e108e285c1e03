#include "services/webservice/HttpFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Numbers.h"
#include "services/webservice/WebService.h"

namespace webservice {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Header lines and the request line of one request may take this much beyond the body limit.
constexpr size_t kHeadAllowance = 64 * 1024;
constexpr int kStopCheckMs = 50;

// The workers of the front. The pool starts empty and adds a worker whenever work finds none idle, up to a
// limit; jobs beyond it wait in order of arrival. The library hands it each new connection as a job. A
// kept-alive connection between requests waits in the pool's epoll set, and whichever idle worker sees
// its next request arrive serves it: no worker is held by an idle connection and no thread stands between.
// Connections idle past their time, and all of them once the pool stops, are closed.
class RequestPool : public httplib::TaskQueue {
  public:
    // Serves a connection whose next request has begun to arrive.
    using Serve = std::function<void(socket_t sock, int served)>;
    using Close = std::function<void(socket_t sock)>;

    RequestPool(size_t limit, Serve serve, Close close)
        : limit_(std::max<size_t>(1, limit)), serve_(std::move(serve)), close_(std::move(close)) {
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        jobsReady_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = jobsReady_;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, jobsReady_, &event);
    }
    ~RequestPool() override {
        shutdown();
        ::close(jobsReady_);
        ::close(epoll_);
    }

    void enqueue(std::function<void()> fn) override {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(fn));
        if (idle_ < jobs_.size() && threads_.size() < limit_) threads_.emplace_back([this] { Work(); });
        Signal();
    }

    // Waits for the connection's next request until `until`; false when the pool is stopping.
    bool Park(socket_t sock, int served, SteadyClock::time_point until) {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
        event.data.fd = sock;
        // A connection that waited before is still in the set, disarmed: armed again. A new one (or a
        // closed one's reused number, which the set forgot) is added.
        if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, sock, &event) != 0 &&
            (errno != ENOENT || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, sock, &event) != 0))
            return false;
        waiting_[sock] = {served, until};
        return true;
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
            Signal();
        }
        for (std::thread& t : threads_) t.join();
        for (const auto& [sock, state] : waiting_) close_(sock);
        waiting_.clear();
    }

  private:
    struct Waiting {
        int served = 0;
        SteadyClock::time_point until;
    };

    // The eventfd stays readable while jobs wait (or the pool stops), under the mutex.
    void Signal() {
        const uint64_t one = 1;
        (void)!::write(jobsReady_, &one, sizeof one);
    }
    void Unsignal() {
        uint64_t count = 0;
        (void)!::read(jobsReady_, &count, sizeof count);
    }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            std::function<void()> job;
            socket_t ready = INVALID_SOCKET;
            int served = 0;
            // New connections first: a worker finishing a request takes a waiting one before it looks at the
            // kept-alive connections, which would otherwise always be ahead of it in the epoll set.
            if (jobs_.empty()) {
                if (stopping_) return;
                ++idle_;
                lock.unlock();
                epoll_event event{};
                const int n = ::epoll_wait(epoll_, &event, 1, kStopCheckMs);
                lock.lock();
                --idle_;
                if (n == 1 && event.data.fd == jobsReady_ && jobs_.empty() && !stopping_) Unsignal();
                if (n == 1 && event.data.fd != jobsReady_) {
                    if (auto it = waiting_.find(event.data.fd); it != waiting_.end()) {
                        ready = it->first;
                        served = it->second.served;
                        waiting_.erase(it);
                    }
                }
            }
            if (ready == INVALID_SOCKET && !jobs_.empty()) {
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            if (job && jobs_.empty() && !stopping_) Unsignal();
            // Someone must watch for the next request while this worker serves.
            if ((job || ready != INVALID_SOCKET) && idle_ == 0 && threads_.size() < limit_ && !stopping_)
                threads_.emplace_back([this] { Work(); });
            std::vector<socket_t> expired = Expired();
            lock.unlock();
            for (socket_t sock : expired) close_(sock);
            if (job) job();
            if (ready != INVALID_SOCKET) serve_(ready, served);
            lock.lock();
        }
    }

    // Connections idle past their time, taken out of the set; a sweep every kStopCheckMs at most.
    std::vector<socket_t> Expired() {
        std::vector<socket_t> expired;
        const auto now = SteadyClock::now();
        if (now < nextSweep_) return expired;
        nextSweep_ = now + std::chrono::milliseconds(kStopCheckMs);
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (now >= it->second.until) {
                ::epoll_ctl(epoll_, EPOLL_CTL_DEL, it->first, nullptr);
                expired.push_back(it->first);
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
        return expired;
    }

    const size_t limit_;
    Serve serve_;
    Close close_;
    int epoll_ = -1;
    int jobsReady_ = -1;
    std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
    std::unordered_map<socket_t, Waiting> waiting_;
    std::vector<std::thread> threads_;
    SteadyClock::time_point nextSweep_{};
    size_t idle_ = 0;
    bool stopping_ = false;
};

// One connection as httplib's request parser reads it: buffered reads that fail once the request's
// deadline has passed, after a silence longer than the read time-out, or beyond the request's byte budget.
class ConnectionStream : public httplib::Stream {
  public:
    ConnectionStream(socket_t sock, int readTimeoutMs, int writeTimeoutMs, size_t budget)
        : sock_(sock), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs), budget_(budget) {}

    void BeginRequest(int requestTimeoutMs) {
        deadline_ = SteadyClock::now() + std::chrono::milliseconds(requestTimeoutMs);
        readThisRequest_ = 0;
        closeAfter_ = false;
    }
    [[nodiscard]] bool buffered() const { return begin_ < end_; }
    [[nodiscard]] bool closeAfter() const { return closeAfter_; }
    // The request did not arrive in time or whole; whatever follows on the wire is out of step.
    [[nodiscard]] bool broken() const { return broken_; }
    void CloseAfter() { closeAfter_ = true; }

    bool is_readable() const override { return buffered() || WaitReadable(); }
    bool is_writable() const override {
        pollfd p{sock_, POLLOUT, 0};
        return ::poll(&p, 1, writeTimeoutMs_) > 0 && (p.revents & POLLOUT);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (!buffered()) {
            if (readThisRequest_ >= budget_ || !WaitReadable()) {
                broken_ = true;
                return -1;
            }
            ssize_t n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            if (n <= 0) return n;
            begin_ = 0;
            end_ = static_cast<size_t>(n);
            readThisRequest_ += static_cast<size_t>(n);
        }
        size_t n = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_ + begin_, n);
        begin_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(::getsockname, ip, port);
    }
    socket_t socket() const override { return sock_; }

  private:
    bool WaitReadable() const {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd p{sock_, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(std::min<long long>(left, readTimeoutMs_))) > 0;
    }

    template <class Query>
    void Address(Query query, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        ip.clear();
        port = 0;
        if (query(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
            ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
            port = ntohs(a->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
            ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
            port = ntohs(a->sin6_port);
        }
        ip = text;
    }

    socket_t sock_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    size_t budget_;
    SteadyClock::time_point deadline_{};
    size_t readThisRequest_ = 0;
    bool closeAfter_ = false;
    bool broken_ = false;
    char buffer_[4096];
    size_t begin_ = 0;
    size_t end_ = 0;
};

// The connection the current worker serves, so a handler can ask for it to close after its answer.
thread_local ConnectionStream* currentConnection = nullptr;

void Refuse(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content("error: " + text, "text/plain");
    // The rest of the request may still be on the wire: nothing more is read from this connection.
    res.set_header("Connection", "close");
    if (currentConnection) currentConnection->CloseAfter();
}

void SetAnswer(httplib::Response& res, const Answer& answer) {
    res.status = answer.status;
    res.set_content(answer.body, answer.status == 200 ? "text/html; charset=UTF-8" : "text/plain");
}

bool IsForm(const httplib::Request& req) {
    return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// After a refusal the rest of the request may still be coming: the answer is followed by our end of the
// stream, and what arrives for a short while is read and dropped, so the peer reads the answer instead of
// losing it to a reset.
void LingerAndDrain(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = SteadyClock::now() + std::chrono::milliseconds(500);
    size_t drained = 0;
    char sink[16384];
    while (drained < 4 * 1024 * 1024) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
        pollfd p{sock, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        ssize_t n = ::recv(sock, sink, sizeof sink, 0);
        if (n <= 0) break;
        drained += static_cast<size_t>(n);
    }
}

}  // namespace

HttpFront::HttpFront(const ServiceConfig& config)
    : maxBodyBytes_(config.maxBodyBytes),
      readTimeoutMs_(config.readTimeoutMs),
      requestTimeoutMs_(config.requestTimeoutMs),
      writeTimeoutMs_(config.writeTimeoutMs),
      keepAliveMs_(config.keepAliveSeconds * 1000),
      keepAliveRequests_(config.keepAliveRequests) {
    const size_t workers = static_cast<size_t>(config.maxWorkers);
    new_task_queue = [this, workers] {
        auto* pool = new RequestPool(
            workers, [this](socket_t sock, int served) { Serve(sock, served, true); },
            [this](socket_t sock) { Close(sock); });
        pool_ = pool;
        return pool;
    };
    set_payload_max_length(maxBodyBytes_);
    set_read_timeout(std::chrono::milliseconds(readTimeoutMs_));
    set_write_timeout(std::chrono::milliseconds(writeTimeoutMs_));
    set_keep_alive_timeout(config.keepAliveSeconds);
    set_keep_alive_max_count(static_cast<size_t>(keepAliveRequests_));
    // Small answers must not wait for the peer's delayed acknowledgement.
    set_tcp_nodelay(true);
    // After an error answer the connection closes: the library answers a request it cannot parse and
    // would go on reading whatever follows as the next request.
    set_logger([](const httplib::Request&, const httplib::Response& res) {
        if (res.status >= 400 && currentConnection) currentConnection->CloseAfter();
    });
    // Only POST carries a body; a body on anything else would be read (and inflated) by the library.
    set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        const bool hasBody = req.has_header("Content-Length") || req.has_header("Transfer-Encoding");
        if (req.method != "POST" && hasBody && req.get_header_value("Content-Length") != "0") {
            Refuse(res, 400, "only POST requests carry a body");
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    });
}

int HttpFront::Bind(const std::string& host, int port) {
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return -1;
    // The library listens with a queue of 5, so a burst of new clients waits on SYN retries; listening
    // again only lengthens the queue.
    ::listen(svr_sock_, 1024);
    return bound;
}

void HttpFront::Mount(WebService& service) {
    // One route for every service: the file name is looked up, not matched against a pattern per service.
    const std::string pattern = R"(/([A-Za-z][A-Za-z0-9_]*\.php))";
    Get(pattern, [&service](const httplib::Request& req, httplib::Response& res) {
        Fields fields(req.params.begin(), req.params.end());
        SetAnswer(res, service.Handle(req.matches[1].str(), fields));
    });
    Post(pattern,
         [this, &service](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) { ServePost(service, req, res, reader); });
    // The content packs: a plain get by a name of lower-case letters.
    Get(R"(/bundles/([a-z]+))", [&service](const httplib::Request& req, httplib::Response& res) {
        SetAnswer(res, service.ContentPack(req.matches[1].str()));
    });
    // The news pictures, by their file names.
    Get(R"(/news/(New[0-9]+(?:_banner)?\.png))",
        [&service](const httplib::Request& req, httplib::Response& res) {
            const Answer answer = service.NewsPicture(req.matches[1].str());
            res.status = answer.status;
            res.set_content(answer.body, answer.status == 200 ? "image/png" : "text/plain");
        });
}

void HttpFront::ServePost(WebService& service, const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) const {
    const std::string name = req.matches[1].str();
    if (!service.Knows(name)) return Refuse(res, 404, "no such service");
    if (req.has_header("Content-Length")) {
        auto length = platform::ParseInteger(req.get_header_value("Content-Length"));
        if (!length || *length < 0) return Refuse(res, 400, "a bad Content-Length");
        if (static_cast<uint64_t>(*length) > maxBodyBytes_)
            return Refuse(res, 413, "the request body is too large");
    }
    std::string body;
    bool tooLarge = false;
    // Every part of a multipart form counts towards the body's size.
    size_t total = 0;
    const auto take = [&](std::string& into, const char* data, size_t n) {
        if (total + n > maxBodyBytes_) {
            tooLarge = true;
            return false;
        }
        total += n;
        into.append(data, n);
        return true;
    };
    httplib::Params params = req.params;
    bool read = false;
    if (req.is_multipart_form_data()) {
        // The parts of a multipart form are fields as those of a plain form are; a body the parser
        // cannot read is the client's fault.
        std::vector<std::pair<std::string, std::string>> parts;
        read = reader(
            [&](const httplib::MultipartFormData& part) {
                if (part.name.empty()) return false;
                parts.emplace_back(part.name, std::string());
                return true;
            },
            [&](const char* data, size_t n) { return !parts.empty() && take(parts.back().second, data, n); });
        if (read) params.insert(parts.begin(), parts.end());
    } else {
        read = reader([&](const char* data, size_t n) { return take(body, data, n); });
    }
    if (tooLarge || res.status == 413) return Refuse(res, 413, "the request body is too large");
    if (!read) return Refuse(res, 400, "the request body did not arrive whole or is no form");
    if (IsForm(req)) httplib::detail::parse_query_text(body, params);
    Fields fields(params.begin(), params.end());
    SetAnswer(res, service.Handle(name, fields));
}

bool HttpFront::process_and_close_socket(socket_t sock) {
    ++openConnections_;
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    Serve(sock, 0, false);
    return true;
}

void HttpFront::Serve(socket_t sock, int served, bool arrived) {
    ConnectionStream stream(sock, readTimeoutMs_, writeTimeoutMs_, maxBodyBytes_ + kHeadAllowance);
    for (bool first = true; served < keepAliveRequests_; ++served, first = false) {
        // A request that has begun to arrive is read at once (a peer that closed ends the read).
        if (!stream.buffered() && !(first && arrived)) {
            // A connection waiting for its next request gives its worker back until the request comes.
            pollfd p{sock, POLLIN, 0};
            const int ready = ::poll(&p, 1, 0);
            if (ready < 0) break;
            if (ready == 0) {
                if (Wait(sock, served)) return;
                break;
            }
            // Readable with nothing to read: the peer closed.
            char byte;
            if (::recv(sock, &byte, 1, MSG_PEEK) <= 0) break;
        }
        stream.BeginRequest(requestTimeoutMs_);
        bool closed = false;
        currentConnection = &stream;
        const bool ok = process_request(stream, served + 1 == keepAliveRequests_, closed, nullptr);
        currentConnection = nullptr;
        if (!ok || closed || stream.closeAfter() || stream.broken()) break;
    }
    if (stream.closeAfter() && !stream.broken()) LingerAndDrain(sock);
    Close(sock);
}

void HttpFront::Close(socket_t sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    --openConnections_;
}

bool HttpFront::Wait(socket_t sock, int served) {
    // Only a worker of the running pool calls this, so the pool is there.
    auto* pool = static_cast<RequestPool*>(pool_.load());
    if (!pool || svr_sock_ == INVALID_SOCKET) return false;
    return pool->Park(sock, served, SteadyClock::now() + std::chrono::milliseconds(keepAliveMs_));
}

}  // namespace webservice
