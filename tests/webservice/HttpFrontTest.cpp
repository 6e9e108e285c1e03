#include "services/webservice/HttpFront.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

#include "protocol/UserFields.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/SaveFieldRules.h"
#include "tests/support/HangGuard.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;
using Clock = std::chrono::steady_clock;
using testing_support::kHangGuard;

// A plain TCP connection for requests the HTTP client cannot make: partial, slow or oversized ones.
class RawConnection {
  public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool connected() const { return connected_; }
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    // What arrives until the peer closes or the time is up (a pause, or the hang guard).
    std::string Read(std::chrono::milliseconds limit) {
        std::string got;
        const auto until = Clock::now() + limit;
        char buffer[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                break;
            }
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    // One answer whose status line and body have arrived (Content-Length bodies), or what came before
    // the peer closed or the hang guard ran out.
    std::string ReadAnswer(std::chrono::milliseconds limit = kHangGuard) {
        std::string got;
        const auto until = Clock::now() + limit;
        while (Clock::now() < until && !closed_) {
            got += Read(std::chrono::milliseconds(20));
            auto head = got.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            auto length = got.find("Content-Length: ");
            if (length == std::string::npos || length > head) return got;
            size_t body = std::stoul(got.substr(length + 16));
            if (got.size() >= head + 4 + body) return got;
        }
        return got;
    }
    [[nodiscard]] bool closed() const { return closed_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
};

// The peak resident memory of this process, in bytes.
size_t PeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

class HttpFrontTest : public ServiceTest {
  protected:
    std::unique_ptr<webservice::EmbeddedServer> Serve(
        const std::function<void(webservice::ServiceConfig&)>& tweak = {}) {
        auto server = webservice::EmbeddedServer::Start(Config(tweak));
        EXPECT_TRUE(server.Ok()) << server.Error();
        return server.Ok() ? std::move(server).Value() : nullptr;
    }
    static std::string Status(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
};

// Every savable numbered field twice (as when a value changes twice within a second), every deck key,
// and every card with every field: the largest save pool the game makes.
Json LargestPool(int64_t id) {
    FieldList fields;
    for (int round = 0; round < 2; ++round) {
        for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
            const auto field = static_cast<protocol::UserFields>(n);
            const std::string key(protocol::UserFieldName(field));
            if (!webservice::SavableField(key)) continue;
            switch (protocol::UserFieldKindOf(field)) {
                case protocol::UserFieldKind::Int:
                    fields.push_back({key, round ? "2147483647" : "1000000"});
                    break;
                case protocol::UserFieldKind::Int64:
                    fields.push_back({key, "9223372036854775807"});
                    break;
                case protocol::UserFieldKind::Text:
                    fields.push_back({key, key == "guid" ? "LARGESTPOOL1" : std::string(64, 'n')});
                    break;
                case protocol::UserFieldKind::Date:
                    fields.push_back({key, "2026-06-30 23:59:59"});
                    break;
            }
        }
    }
    for (int deck = 0; deck < 3; ++deck) {
        const std::string d = "deck" + std::to_string(deck);
        for (int pos = 0; pos < 8; ++pos) {
            fields.push_back({d + "_slot" + std::to_string(pos), "40"});
            fields.push_back({d + "_emoji" + std::to_string(pos), "40"});
        }
        for (const char* member :
             {"_idcolor", "_idpattern", "_iddetail", "_idalignment", "_idkits", "_idkitcolor"})
            fields.push_back({d + member, "19"});
    }
    Json cards = Json::array();
    for (int idCard = 0; idCard <= 40; ++idCard) {
        cards.push_back({{"id", 2147483647},
                         {"idCard", idCard},
                         {"level", 13},
                         {"amountCards", 2147483647},
                         {"amountUsed", 2147483647},
                         {"amountGoals", 2147483647},
                         {"owner", true},
                         {"appearTime", 2147483647},
                         {"shopAmount", 2147483647}});
    }
    return Pool(id, fields, cards);
}

TEST_F(HttpFrontTest, TheLargestPoolTheGameCanMakeIsAccepted) {
    auto server = Serve();
    ASSERT_TRUE(server);
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(kHangGuard);
    const std::string body = httplib::detail::params_to_query_str({{"json", Enc(LargestPool(0))}});
    EXPECT_GT(body.size(), 8192u);  // the library's own limit for form bodies
    auto res = client.Post("/saveUserInfo.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto answer = platform::ParseJson(Cipher().Decrypt(res->body).Value()).Value();
    EXPECT_EQ(answer["response"]["code"], 2);
    EXPECT_EQ(answer["listRespCard"].size(), 41u);
    auto profile =
        platform::ParseJson(Cipher().Decrypt(answer["response"]["message"].get<std::string>()).Value());
    ASSERT_TRUE(profile.Ok());
    const int64_t id = profile.Value()["idplayers"].get<int64_t>();
    EXPECT_EQ(profile.Value()["coins"], 2147483647);

    // The same pool saved into the profile it made.
    auto again = client.Post("/saveUserInfo.php", httplib::Params{{"json", Enc(LargestPool(id))}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
}

// A body over the limit is refused from its Content-Length, before it is sent; one without a length is
// read only up to the limit. Either way the service never holds it.
TEST_F(HttpFrontTest, AnOversizedBodyIsRefusedWithoutTheServiceHoldingIt) {
    auto server = Serve();
    ASSERT_TRUE(server);
    {
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.connected());
        raw.Send(
            "POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\n"
            "Content-Length: 67108864\r\n\r\njson=");
        EXPECT_EQ(Status(raw.ReadAnswer()), "HTTP/1.1 413 Payload Too Large");
    }
    const size_t before = PeakMemory();
    {
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.connected());
        raw.Send(
            "POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\n"
            "Transfer-Encoding: chunked\r\n\r\n");
        std::atomic<bool> stop{false};
        std::thread sender([&] {
            const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
            for (int i = 0; i < 1024 && !stop; ++i)  // 64 MiB
                if (!raw.Send(chunk)) break;
        });
        const std::string answer = raw.ReadAnswer();
        stop = true;
        sender.join();
        EXPECT_EQ(Status(answer), "HTTP/1.1 413 Payload Too Large");
    }
    EXPECT_LT(PeakMemory() - before, 16u * 1024 * 1024);
    // The service goes on.
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(kHangGuard);
    auto res = client.Get("/getTime.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(HttpFrontTest, ACompressedBodyIsBoundedAfterInflating) {
    auto server = Serve();
    ASSERT_TRUE(server);
    // 64 MiB of one letter makes a gzip body of about 64 KB, under the limit before inflating.
    std::string gzip;
    httplib::detail::gzip_compressor compressor;
    const std::string block(1 << 20, 'a');
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(compressor.compress(block.data(), block.size(), i == 63, [&](const char* data, size_t n) {
            gzip.append(data, n);
            return true;
        }));
    }
    ASSERT_LT(gzip.size(), 256u * 1024);
    const size_t before = PeakMemory();
    RawConnection raw(server->port());
    ASSERT_TRUE(raw.connected());
    raw.Send(
        "POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Encoding: gzip\r\nContent-Length: " +
        std::to_string(gzip.size()) + "\r\n\r\n");
    raw.Send(gzip);
    EXPECT_EQ(Status(raw.ReadAnswer()), "HTTP/1.1 413 Payload Too Large");
    EXPECT_LT(PeakMemory() - before, 16u * 1024 * 1024);
}

// A POST of a multipart form with the body given.
std::string Multipart(const std::string& body) {
    return "POST /getTime.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=xx\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(HttpFrontTest, MalformedRequestsAreRefusedAndClosed) {
    auto server = Serve();
    ASSERT_TRUE(server);
    struct Case {
        std::string request;
        const char* status;
    };
    const std::string part = "--xx\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue";
    const Case cases[] = {
        {Multipart(part), "HTTP/1.1 400 Bad Request"},
        {Multipart("--xx\r\nno header here\r\n\r\nvalue\r\n--xx--\r\n"), "HTTP/1.1 400 Bad Request"},
        {Multipart("--xx\r\n"), "HTTP/1.1 400 Bad Request"},
        {Multipart("not a form"), "HTTP/1.1 400 Bad Request"},
        // A whole multipart form is a form like any other.
        {Multipart(part + "\r\n--xx--\r\n"), "HTTP/1.1 200 OK"},
        {"POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"GET /getTime.php HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello",
         "HTTP/1.1 400 Bad Request"},
        {"POST /nothere.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 404 Not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.connected());
        raw.Send(c.request);
        EXPECT_EQ(Status(raw.ReadAnswer()), c.status);
    }
}

// With four workers, eight connections that stall or drip their request for as long as they are let
// cannot keep a ninth client out: each is closed after a silence of the read time-out or at the request
// deadline, and only then can the ninth be served.
TEST_F(HttpFrontTest, SlowAndStalledClientsCannotHoldEveryWorker) {
    auto server = Serve([](webservice::ServiceConfig& c) {
        c.maxWorkers = 4;
        c.readTimeoutMs = 200;
        c.requestTimeoutMs = 600;
    });
    ASSERT_TRUE(server);
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        // A Content-Length promising more than ever comes.
        slow.back()->Send("POST /saveUserInfo.php HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\njson=");
    }
    std::atomic<bool> stop{false};
    std::vector<std::thread> drippers;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        RawConnection* raw = slow.back().get();
        drippers.emplace_back([raw, &stop] {
            // A header line every 100 ms until the ninth client is through: never silent for long, never
            // done, so only the request deadline frees its worker.
            const auto until = Clock::now() + kHangGuard;
            raw->Send("GET /getTime.php HTTP/1.1\r\n");
            for (int line = 0; !stop && Clock::now() < until; ++line) {
                if (!raw->Send("X-Slow: " + std::to_string(line) + "\r\n")) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(kHangGuard);
    auto res = client.Get("/getTime.php");
    stop = true;
    for (auto& t : drippers) t.join();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    for (auto& raw : slow) {
        raw->Read(kHangGuard);
        EXPECT_TRUE(raw->closed());
    }
}

TEST_F(HttpFrontTest, OneConnectionCarriesManyRequests) {
    auto server = Serve();
    ASSERT_TRUE(server);
    RawConnection raw(server->port());
    ASSERT_TRUE(raw.connected());
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(raw.Send("GET /getTime.php HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(Status(raw.ReadAnswer()), "HTTP/1.1 200 OK");
        ASSERT_FALSE(raw.closed());
    }
}

// Kept-alive connections between requests hold no worker: with two workers, twelve open connections take
// turns, each answered on the connection it keeps, a new client is served while they all stay open, and an
// idle one is still closed after the keep-alive time.
TEST_F(HttpFrontTest, KeptAliveConnectionsBetweenRequestsHoldNoWorker) {
    auto server = Serve([](webservice::ServiceConfig& c) {
        c.maxWorkers = 2;
        c.keepAliveSeconds = 1;
    });
    ASSERT_TRUE(server);
    std::vector<std::unique_ptr<RawConnection>> open;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", connection " << i);
            if (round == 0) open.push_back(std::make_unique<RawConnection>(server->port()));
            ASSERT_TRUE(open[static_cast<size_t>(i)]->Send("GET /getTime.php HTTP/1.1\r\nHost: x\r\n\r\n"));
            EXPECT_EQ(Status(open[static_cast<size_t>(i)]->ReadAnswer()), "HTTP/1.1 200 OK");
            ASSERT_FALSE(open[static_cast<size_t>(i)]->closed());
        }
    }
    EXPECT_EQ(server->openConnections(), 12u);
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(kHangGuard);
    auto res = client.Get("/getTime.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // Past the keep-alive time every idle connection is closed.
    for (auto& raw : open) {
        raw->Read(kHangGuard);
        EXPECT_TRUE(raw->closed());
    }
}

}  // namespace
