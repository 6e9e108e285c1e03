/*
 * Runs the HTTP client against a real server on a loopback port, served from its own thread. A
 * request finishes in the background, which the tests wait for by polling, while its completion
 * callback stays queued in the dispatcher until the test thread drains it. Most checks read the
 * finished request, and the callback counters show when completions run or are dropped. The slow
 * route is held by a gate that opens only in teardown, so a request to it cannot be answered
 * during a test. The last test waits for a request from a routine stepped by an engine.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Gate.h"
#include "tests/support/HangGuard.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Waits on real sockets and threads are bounded, so a fault fails instead of hanging.
template <class Condition>
bool WaitUntil(Condition done) {
    auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // Asks once more after the loop, so a condition met during the last sleep still counts. The
    // condition therefore runs again after it has succeeded and must stay true.
    return done();
}

// Done covers failure as well as success, so callers still have to check the outcome.
bool WaitDone(const HttpRequest& request) {
    return WaitUntil([&] { return request.isDone(); });
}

// A loopback port bound and closed again without listening, so connecting to it is refused.
int ClosedPort() {
    // The port in the address stays 0, which lets the system pick a free one; getsockname then
    // reads back which one it was. If either call fails the result is 0, which the caller has to
    // check for.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Echoes each field in brackets and an absent one as "-", so an empty value, "empty=[]",
        // can be told from a field that never arrived, "empty=-".
        server.Post("/form", [](const httplib::Request& q, httplib::Response& r) {
            std::string echoed;
            for (const char* key : {"user", "data", "empty"}) {
                echoed += std::string(key) + "=" +
                          (q.has_param(key) ? "[" + q.get_param_value(key) + "]" : "-") + ";";
            }
            r.set_content(echoed, "text/plain");
        });
        server.Get("/hello", [](const httplib::Request& q, httplib::Response& r) {
            r.set_header("X-Kind", "greeting");
            r.set_content("hello " + q.get_header_value("Accept") + " " + q.get_param_value("n"),
                          "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such thing", "text/plain");
        });
        // Answers with the content type and the body's size, so a test can tell that a binary body
        // arrived in full.
        server.Put("/upload", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.get_header_value("Content-Type") + ":" + std::to_string(q.body.size()),
                          "text/plain");
        });
        // Answers only once the test opens it: a request to it is sure to be on its way meanwhile.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            slow.Wait();
            r.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known to the test at once.
        // Listening blocks until the server is stopped, hence the thread.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a test could send its request, or teardown could call stop, before the
        // server is running.
        ASSERT_TRUE(WaitUntil([this] { return server.is_running(); })) << "the test server did not start";
    }
    void TearDown() override {
        // The gate has to open first: a handler still waiting on it would keep the server from
        // finishing, and the join below would hang.
        slow.Open();
        server.stop();
        // If SetUp gave up at the port check, no thread was started, and joining it would throw.
        if (serverThread.joinable()) serverThread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Declared before the server and so destroyed after it, because the slow handler uses it.
    testing_support::Gate slow;
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    engine::Dispatcher dispatcher;
};

TEST_F(HttpClientTest, FormPostKeepsReservedCharactersAndCompletesOnlyWhenDrained) {
    HttpClient client(dispatcher);
    int calls = 0;
    std::thread::id completionThread;
    std::string body;
    // The values hold characters that have a meaning of their own in a form body. Each must arrive
    // as plain text: the "+" must not turn into a space, nor the literal "%20".
    auto request =
        client.PostForm(Url("/form"), {{"user", "al ice&=+"}, {"data", "a+b/c==%20"}, {"empty", ""}}, {},
                        [&](const HttpRequest& r) {
                            ++calls;
                            completionThread = std::this_thread::get_id();
                            body = r.body();
                        });
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(calls, 0);  // nothing runs until the frame loop drains
    // The wait calls its condition again after success, when the queue is already empty and Drain
    // would return 0. The check on calls keeps the answer true that second time.
    ASSERT_TRUE(WaitUntil([&] { return calls > 0 || dispatcher.Drain() > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completionThread, std::this_thread::get_id());
    EXPECT_EQ(body, "user=[al ice&=+];data=[a+b/c==%20];empty=[];");
}

TEST_F(HttpClientTest, GetWithHeadersQueryAndStatus) {
    HttpClient client(dispatcher);
    auto hello = client.Get(Url("/hello?n=7"), {{"Accept", "text/html; charset=UTF-8"}});
    auto missing = client.Get(Url("/missing"));
    // The body is 1000 zero bytes, so anything that treated it as a C string would send nothing,
    // and the echoed size would show it.
    auto upload = client.Upload("PUT", Url("/upload"), std::string(1000, '\0'), "application/octet-stream");
    ASSERT_TRUE(WaitDone(*hello) && WaitDone(*missing) && WaitDone(*upload));
    EXPECT_EQ(hello->body(), "hello text/html; charset=UTF-8 7");
    // The server sent the name as "X-Kind", so the lookup must ignore case.
    EXPECT_EQ(hello->header("x-kind"), "greeting");
    EXPECT_TRUE(hello->error().empty());
    EXPECT_EQ(missing->status(), 404);
    // A 404 counts as an error, yet its status and body stay readable.
    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(missing->body(), "no such thing");
    EXPECT_EQ(upload->body(), "application/octet-stream:1000");
}

TEST_F(HttpClientTest, DownloadWritesUnderTheDataFolderAndRejectsEscapingNames) {
    testing::TempFolder folder;
    HttpClient client(dispatcher);
    // The name is relative to the data folder, and the Images subfolder has to be created along
    // the way.
    auto ok = client.Download(Url("/hello?n=1"), "Images/1.txt");
    auto escaping = client.Download(Url("/hello"), "../1.txt");
    ASSERT_TRUE(WaitDone(*ok) && WaitDone(*escaping));
    EXPECT_TRUE(ok->succeeded()) << ok->error();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Images" / "1.txt"));
    EXPECT_FALSE(escaping->succeeded());
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "1.txt"));
}

TEST_F(HttpClientTest, TimeOutRefusedConnectionAndBadUrlAreErrors) {
    HttpClient client(dispatcher);
    // Short, because the slow request is expected to run into it: its gate stays shut for the
    // whole test.
    client.SetTimeout(100ms);

    // A port that was just free: nothing listens there.
    int closedPort = ClosedPort();
    ASSERT_GT(closedPort, 0);
    auto slow = client.Get(Url("/slow"));
    auto refused = client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    int badCalls = 0;
    std::vector<std::shared_ptr<HttpRequest>> bad;
    for (const char* url : {"127.0.0.1/x", "ftp://host/x", "http://:80/", "http://host:99999/",
                            "http://ho st/", "http://host/a\r\nX-Injected: 1"}) {
        bad.push_back(client.Get(url, {}, [&](const HttpRequest&) { ++badCalls; }));
    }
    ASSERT_TRUE(WaitDone(*slow) && WaitDone(*refused));
    // The server accepts the connection and then stays silent, so it is the read that fails, and
    // with no response the status stays 0. The refused request fails one step earlier, while
    // connecting.
    EXPECT_EQ(slow->error(), "Read");
    EXPECT_EQ(slow->status(), 0);
    EXPECT_EQ(refused->error(), "Connection");
    // These requests are not waited for on their own; they have to be done by the time the two
    // real ones are.
    for (const auto& request : bad) {
        SCOPED_TRACE(request->url());
        EXPECT_TRUE(request->isDone());
        EXPECT_NE(request->error().find("bad URL"), std::string::npos) << request->error();
    }
    dispatcher.Drain();
    // A request refused for its URL still completes through the dispatcher, exactly once, like one
    // that was sent.
    EXPECT_EQ(badCalls, static_cast<int>(bad.size()));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingCompletions) {
    int calls = 0;
    std::shared_ptr<HttpRequest> inFlight;
    std::shared_ptr<HttpRequest> finished;
    {
        HttpClient client(dispatcher, 1);
        // This request is done but its callback is still queued, while the next one is stuck at
        // the closed gate. Leaving the block destroys the client in both situations at once, and
        // it must end the stuck request without an answer.
        finished = client.Get(Url("/hello"), {}, [&](const HttpRequest&) { ++calls; });
        ASSERT_TRUE(WaitDone(*finished));
        inFlight = client.Get(Url("/slow"), {}, [&](const HttpRequest&) { ++calls; });
    }
    EXPECT_TRUE(inFlight->isDone());
    EXPECT_FALSE(inFlight->succeeded());
    dispatcher.Drain();
    EXPECT_EQ(calls, 0);
    // The shared pointer keeps the finished request and its body readable after the client is
    // gone.
    EXPECT_EQ(finished->body().rfind("hello", 0), 0u);
}

// Adds nothing of its own; it only gives the routine a component to run on.
class RequestWaiter : public engine::Component {};

TEST_F(HttpClientTest, ARoutineWaitsForARequestOnTheFrameLoop) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng({}, clock);
    // Uses this engine's own dispatcher, since nothing drains the fixture's one in this test.
    HttpClient client(eng.mainThread());
    auto* host = engine::GameObject::Create("host")->AddComponent<RequestWaiter>();
    std::string got;
    // Captures nothing on purpose: a coroutine does not keep its lambda's captures alive, whereas
    // the parameters are stored with the coroutine. The URL is passed by value for that reason,
    // and the client and the output string outlive the stepping loop.
    auto routine = [](HttpClient& c, std::string url, std::string* out) -> engine::Routine {
        auto request = c.Get(url);
        co_await WaitForRequest(request);
        *out = request->body();
    };
    host->StartRoutine(routine(client, Url("/hello?n=1"), &got));
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    while (got.empty() && std::chrono::steady_clock::now() < deadline) {
        // Step moves the engine's time by hand, while the sleep gives the network threads real
        // time to work.
        eng.Step(0.001);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(got.rfind("hello", 0), 0u) << got;
}

}  // namespace
}  // namespace platform
