/*
 * Drives web requests through a scripted loopback server and checks how failures are retried,
 * reported or handed to the caller. A component hosts each request as a routine, and pumping
 * frames moves both the engine's clock and the real network traffic forward. Answers are collected
 * by the tests' callbacks, while the waiting panel and the disconnections are recorded through the
 * hooks of the base fixture. The last two tests check the error code and the retry counter
 * directly, without a server.
 */
#include "core/WebRequestDirector.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/core/WebTestSupport.h"

namespace {

using web_test::ScriptedServer;

// An empty component that exists to own the routines; destroying its object is how a test cancels
// a running request.
class Host : public engine::Component {};

class WebRequestDirectorTest : public web_test::WebTest {
  protected:
    // The base set-up comes first, as it prepares the engine in which the host object is created.
    void SetUp() override {
        WebTest::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }

    // Starts a call and records its answers.
    void Call(const std::string& url, WebRequestDirector::Form form = std::nullopt) {
        // The reconnect argument is left out, so requests started here use the default, which
        // retries. Result and answer are added together and share an index.
        host->StartRoutine(WebRequestDirector::Invoke(url, std::move(form),
                                                      WebRequestDirector::ERROR_TYPES::rankingInfo,
                                                      [this](int res, const std::string& text) {
                                                          results.push_back(res);
                                                          answers.push_back(text);
                                                      }));
    }

    // Owned by its game object, so it must not be used after that object is destroyed.
    Host* host = nullptr;
    std::vector<int> results;
    std::vector<std::string> answers;
};

// failures then success: 8 failures (network or HTTP) still deliver the answer once.
TEST_F(WebRequestDirectorTest, EightFailuresThenSuccessDeliverTheAnswerOnce) {
    // Hits count from 1, so requests 1 to 8 fail and the ninth succeeds.
    ScriptedServer server([](const httplib::Request&, int hit) -> ScriptedServer::Reply {
        if (hit <= 8) return {500, "oops"};
        return {200, "BODY"};
    });
    const float start = engine::Time::realtimeSinceStartup();
    Call(server.Url("getRanking.php"), platform::FormFields{{"idPlayer", "3"}});
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    // Extra frames after the first answer, so that a second delivery or a tenth request would be
    // caught by the counts below.
    Frames(5);
    EXPECT_EQ(server.hits(), 9);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], "BODY");
    EXPECT_EQ(results[0], 1);
    EXPECT_EQ(panelShown, 8);
    EXPECT_GE(panelHidden, 1);
    EXPECT_TRUE(disconnections.empty());
    // One second between attempts.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 8.0f);
    for (const std::string& accept : server.accepts()) EXPECT_EQ(accept, "text/html; charset=UTF-8");
}

// The ninth failure in a row is the limit: the disconnection hook gets the service's name and the
// callback is never called.
TEST_F(WebRequestDirectorTest, NinthFailureShowsTheDisconnectionWithTheServiceName) {
    ScriptedServer server([](const httplib::Request&, int) -> ScriptedServer::Reply { return {503, ""}; });
    Call(server.Url("getRanking.php"));
    ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
    // With one second between attempts, ten frames of 1.0 s would bring out a tenth request if the
    // routine went on.
    Frames(10, 1.0);
    EXPECT_EQ(server.hits(), 9);
    EXPECT_EQ(disconnections, std::vector<std::string>{"getRanking"});
    EXPECT_TRUE(answers.empty());
}

TEST_F(WebRequestDirectorTest, BrokenConnectionCountsAsAFailure) {
    int port = 0;
    {
        // Borrows a free port: the server is gone at the end of this block, leaving a port on
        // which connecting fails.
        ScriptedServer closed([](const httplib::Request&, int) -> ScriptedServer::Reply { return {}; });
        port = std::stoi(closed.Url("").substr(17));
    }
    Call("http://127.0.0.1:" + std::to_string(port) + "/userInfo.php");
    ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
    EXPECT_EQ(disconnections, std::vector<std::string>{"userInfo"});
    // The panel appears after failures 1 to 8; the ninth reports the disconnection instead.
    EXPECT_EQ(panelShown, 8);
}

// The final false turns reconnecting off: one request, no panel, and the callback runs despite the
// status 500.
TEST_F(WebRequestDirectorTest, WithoutReconnectAFailureReachesTheCallback) {
    ScriptedServer server([](const httplib::Request&, int) -> ScriptedServer::Reply { return {500, "x"}; });
    host->StartRoutine(WebRequestDirector::Invoke(
        server.Url("disableID.php"), std::nullopt, WebRequestDirector::ERROR_TYPES::gameInfo,
        [this](int, const std::string& text) { answers.push_back(text); }, false));
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(server.hits(), 1);
    EXPECT_EQ(panelShown, 0);
}

TEST_F(WebRequestDirectorTest, AnAnswerAlreadyThereIsHandedOverOnTheNextFrame) {
    // A malformed address fails inside the call that sends it, before the routine looks at the request.
    host->StartRoutine(WebRequestDirector::Invoke(
        "no address", std::nullopt, WebRequestDirector::ERROR_TYPES::gameInfo,
        [this](int, const std::string& text) { answers.push_back(text); }, false));
    // Even a failure known at once must not call back from inside StartRoutine, so a caller can
    // finish its own set-up first.
    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WebRequestDirectorTest, CallEndsSilentlyWhenItsComponentIsDestroyed) {
    ScriptedServer server([](const httplib::Request&, int) -> ScriptedServer::Reply { return {500, ""}; });
    Call(server.Url("userInfo.php"));
    // One panel means the first attempt has failed and the routine is in its retry phase when the
    // object is destroyed.
    ASSERT_TRUE(PumpUntil([&] { return panelShown >= 1; }));
    engine::GameObject::Destroy(host->gameObject());
    // Forty seconds of frames would be enough for the remaining attempts and the disconnection,
    // had the routine lived on.
    Frames(40, 1.0);
    EXPECT_TRUE(disconnections.empty());
    EXPECT_TRUE(answers.empty());
    // Allows 2 because the second request may already have been sent by then.
    EXPECT_LE(server.hits(), 2);
}

// A query string is dropped too. Short names mark the edges: "abc" is kept whole, while the four
// letters of "abcd" give an empty code, as does an address ending in a slash.
TEST_F(WebRequestDirectorTest, ErrorCodeIsTheLastPathElementWithoutItsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/ws/userInfo.php", "userInfo"},
        {"http://h/gameInfoURL.php?x=1", "gameInfoURL"},
        {"http://h/a/abc", "abc"},
        {"http://h/a/abcd", ""},
        {"http://h/", ""},
    };
    for (auto [uri, code] : cases) EXPECT_EQ(WebRequestDirector::ErrorCode(uri), code) << uri;
}

TEST_F(WebRequestDirectorTest, ContentRetryGivesUpOnTheEighthUnusableAnswer) {
    ContentRetry retry;
    int requests = 0;
    for (;;) {
        retry.BeforeRequest();
        ++requests;
        // Failed returns true while another try is allowed. It does so seven times; on the eighth
        // it returns false and reports the code it was given as a disconnection.
        if (!retry.Failed("checkID:1")) break;
    }
    EXPECT_EQ(requests, 8);
    EXPECT_EQ(disconnections, std::vector<std::string>{"checkID:1"});
    // A success sets the counter back to 0, so later failures start with the full number of tries.
    retry.Succeeded();
    EXPECT_EQ(retry.numTrys, 0);
}

}  // namespace
