/*
 * Finds out where the player is, from a record cached in the preferences or else from one web
 * look-up. Every path of LoadGeoDataInfo ends with IsGeoDataLoaded set, at once for a usable cache
 * or missing settings and later from the Lookup routine otherwise. Failures are not reported to
 * the caller: they show only as the fallback country code.
 */
#include "core/GeoDataManager.h"

#include "core/GameManager.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/Json.h"
#include "platform/Preferences.h"

void GeoDataManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->geoDataManager = this;
}

void GeoDataManager::LoadGeoDataInfo() {
    platform::Preferences& prefs = platform::Preferences::Current();
    std::string cached = prefs.GetString(kCacheKey, "");
    if (!cached.empty()) {
        // A usable cache ends the work without any request. Text that does not parse is cleared,
        // and the look-up goes ahead.
        if (LoadGeoData(cached)) {
            IsGeoDataLoaded = true;
            return;
        }
        prefs.SetString(kCacheKey, "");
    }
    const engine::Settings& settings = engine::Settings::Global();
    std::string address = settings.GetString(kAddressSetting);
    std::string key = settings.GetString(kKeySetting);
    if (address.empty() || key.empty()) {
        engine::Log::Info("GeoDataManager: no geolocation service configured");
        Failed();
        return;
    }
    while (!address.empty() && address.back() == '/') address.pop_back();
    // Trailing slashes were stripped above, so a base ending in "/geo//" becomes
    // "/geo/json/?key=..." with single slashes.
    StartRoutine(Lookup(address + "/json/?key=" + key));
}

// Takes the address by value because the routine goes on over later frames, when a reference to
// the caller's temporary would dangle.
engine::Routine GeoDataManager::Lookup(std::string url) {
    // Outside the web-request path: one attempt, no panel, nothing enciphered.
    platform::HttpRequestSpec spec;
    spec.url = std::move(url);
    spec.timeout = std::chrono::seconds(WebRequestDirector::kTimeoutSeconds);
    auto request = WebRequestDirector::Client().Send(std::move(spec));
    // Polled with a trivially destructible awaitable: g++ 12 destroys a co_await temporary that owns
    // resources (WaitUntil's predicate, holding the request) twice.
    while (!request->isDone()) co_await engine::NextFrame();
    if (!request->succeeded()) {
        engine::Log::Info("GeoDataManager: look-up failed (" + request->error() + ")");
        Failed();
        co_return;
    }
    if (!LoadGeoData(request->body())) {
        Failed();
        co_return;
    }
    IsGeoDataLoaded = true;
}

void GeoDataManager::Failed() {
    // Only the country code is replaced; the other fields keep what they held. The record is saved
    // too, so the next LoadGeoDataInfo finds it in the cache and sends no request.
    countryCode = kFailedCountryCode;
    IsGeoDataLoaded = true;
    SaveGeoData();
}

platform::Status GeoDataManager::LoadGeoData(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    // Both refusals come before the first field is read, so a bad text changes neither the members
    // nor the cache.
    if (!j.is_object()) return platform::Fail("the geolocation answer is not a JSON object");
    platform::Read(j, "city", city);
    platform::Read(j, "country", country);
    platform::Read(j, "countryCode", countryCode);
    platform::Read(j, "isp", isp);
    platform::Read(j, "lat", lat);
    platform::Read(j, "lon", lon);
    platform::Read(j, "org", org);
    platform::Read(j, "query", query);
    platform::Read(j, "region", region);
    platform::Read(j, "regionName", regionName);
    platform::Read(j, "status", status);
    platform::Read(j, "timezone", timezone);
    platform::Read(j, "zip", zip);
    platform::Preferences& prefs = platform::Preferences::Current();
    // Stores the text as received, including keys that are not read here.
    prefs.SetString(kCacheKey, json);
    prefs.Save();
    return {};
}

// The keys must stay the same as those in LoadGeoData, which reads this text back from the cache.
void GeoDataManager::SaveGeoData() {
    platform::Json j = platform::Json::object();
    platform::Write(j, "city", city);
    platform::Write(j, "country", country);
    platform::Write(j, "countryCode", countryCode);
    platform::Write(j, "isp", isp);
    platform::Write(j, "lat", lat);
    platform::Write(j, "lon", lon);
    platform::Write(j, "org", org);
    platform::Write(j, "query", query);
    platform::Write(j, "region", region);
    platform::Write(j, "regionName", regionName);
    platform::Write(j, "status", status);
    platform::Write(j, "timezone", timezone);
    platform::Write(j, "zip", zip);
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(kCacheKey, platform::DumpJson(j));
    prefs.Save();
}

bool GeoDataManager::IsContryCodeTier1() const {
    static const char* kTier1[] = {"ES", "AU", "CA", "DK", "FR", "DE", "NE",
                                   "NO", "SE", "GB", "US", "JP", "KR"};
    // The comparison is exact and case-sensitive: "ES" matches, "es" does not, and an empty code
    // gives false.
    for (const char* code : kTier1)
        if (countryCode == code) return true;
    return false;
}
