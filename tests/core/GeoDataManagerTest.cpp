/*
 * Runs the geo lookup against a scripted HTTP server and checks what reaches the component's
 * fields and the preferences. A test that needs the service puts its address and key into the
 * global settings, creates a manager, calls LoadGeoDataInfo and pumps until IsGeoDataLoaded turns
 * true, because the answer arrives later. A second manager on the same preferences plays the next
 * start, and the server's hit count shows whether it asked again.
 */
#include "core/GeoDataManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "tests/core/WebTestSupport.h"

namespace {

using web_test::ScriptedServer;

const char* kSpain =
    R"({"status":"success","country":"Spain","countryCode":"ES","region":"MD","regionName":"Madrid",)"
    R"("city":"Madrid","zip":"28001","lat":40.4165,"lon":-3.70256,"timezone":"Europe/Madrid",)"
    R"("isp":"Example","org":"Example","query":"192.0.2.1"})";

class GeoDataManagerTest : public web_test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
    }
    // A fresh manager, as on the next start of the game.
    GeoDataManager* Start() { return engine::GameObject::Create("geo")->AddComponent<GeoDataManager>(); }
    void UseService(const ScriptedServer& server) {
        engine::Settings::Global().Set(GeoDataManager::kAddressSetting, server.Url(""));
        engine::Settings::Global().Set(GeoDataManager::kKeySetting, "ABCDEFGHIJ12345");
    }

    // Members are destroyed in reverse order, so prefs goes first, while the folder that holds its
    // file still exists. Keep this order.
    testing_support::TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
};

TEST_F(GeoDataManagerTest, AnswerIsAppliedAndCachedByteForByte) {
    std::string target;
    ScriptedServer service([&](const httplib::Request& req, int) -> ScriptedServer::Reply {
        // Joins the path and the key parameter, so one comparison below checks both. Other query
        // parameters would go unnoticed.
        target = req.path + "?key=" + req.get_param_value("key");
        return {200, kSpain};
    });
    UseService(service);
    GeoDataManager* geo = Start();
    geo->LoadGeoDataInfo();
    ASSERT_TRUE(PumpUntil([&] { return geo->IsGeoDataLoaded; }));
    EXPECT_EQ(geo->countryCode, "ES");
    EXPECT_FLOAT_EQ(geo->lat, 40.4165f);
    EXPECT_EQ(target, "/json/?key=ABCDEFGHIJ12345");
    EXPECT_EQ(prefs->GetString(GeoDataManager::kCacheKey), kSpain);
    EXPECT_TRUE(geo->IsContryCodeTier1());

    GeoDataManager* next = Start();
    next->LoadGeoDataInfo();
    // There is no pumping here: a cached answer has to be applied inside the LoadGeoDataInfo call
    // itself.
    EXPECT_TRUE(next->IsGeoDataLoaded);
    EXPECT_EQ(next->countryCode, "ES");
    EXPECT_EQ(service.hits(), 1);
}

TEST_F(GeoDataManagerTest, FailedLookupIsCachedAsXX) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // The three ways to fail are a bad status, a body that does not parse, and a body that parses
    // but is an array.
    const Case cases[] = {
        {"http error", 500, ""}, {"not json", 200, "<html>"}, {"not an object", 200, "[1]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the "XX" cached by the previous case. Otherwise this case's manager would take it
        // from the cache, and the new server would count no hit.
        prefs->DeleteAll();
        ScriptedServer service([&](const httplib::Request&, int) -> ScriptedServer::Reply {
            return {c.status, c.body};
        });
        UseService(service);
        GeoDataManager* geo = Start();
        geo->LoadGeoDataInfo();
        ASSERT_TRUE(PumpUntil([&] { return geo->IsGeoDataLoaded; }));
        EXPECT_EQ(geo->countryCode, "XX");
        auto cached = platform::ParseJson(prefs->GetString(GeoDataManager::kCacheKey));
        ASSERT_TRUE(cached.Ok());
        EXPECT_EQ(cached.Value()["countryCode"], "XX");
        EXPECT_EQ(panelShown, 0);  // outside the web path: no panel, no retry
        EXPECT_EQ(service.hits(), 1);

        // The next start keeps "XX" without asking.
        GeoDataManager* next = Start();
        next->LoadGeoDataInfo();
        EXPECT_TRUE(next->IsGeoDataLoaded);
        EXPECT_EQ(next->countryCode, "XX");
        EXPECT_EQ(service.hits(), 1);
    }
}

TEST_F(GeoDataManagerTest, WithoutAServiceTheStepFailsAtOnce) {
    // This test sets no address or key, and it checks the flag without pumping, so the failure has
    // to be settled within the call.
    GeoDataManager* geo = Start();
    geo->LoadGeoDataInfo();
    EXPECT_TRUE(geo->IsGeoDataLoaded);
    EXPECT_EQ(geo->countryCode, "XX");
}

TEST_F(GeoDataManagerTest, UnreadableCacheIsReplacedByAFreshLookup) {
    // This text does not parse as JSON. It must not block the lookup, and the fresh body has to
    // overwrite it.
    prefs->SetString(GeoDataManager::kCacheKey, "{broken");
    ScriptedServer service([&](const httplib::Request&, int) -> ScriptedServer::Reply {
        return {200, kSpain};
    });
    UseService(service);
    GeoDataManager* geo = Start();
    geo->LoadGeoDataInfo();
    ASSERT_TRUE(PumpUntil([&] { return geo->IsGeoDataLoaded; }));
    EXPECT_EQ(geo->countryCode, "ES");
    EXPECT_EQ(prefs->GetString(GeoDataManager::kCacheKey), kSpain);
}

TEST_F(GeoDataManagerTest, TierOneCodesAreExactAndUpperCase) {
    GeoDataManager* geo = Start();
    const std::pair<const char*, bool> cases[] = {
        {"GB", true}, {"KR", true}, {"gb", false}, {"NL", false}, {"XX", false}};
    for (auto [code, tier1] : cases) {
        // Sets the field directly, so no lookup is involved. "GB" passes and "gb" does not, which
        // pins down a case-sensitive comparison.
        geo->countryCode = code;
        EXPECT_EQ(geo->IsContryCodeTier1(), tier1) << code;
    }
}

}  // namespace
