/*
 * Fetches the start-up configuration and keeps a copy of the server clock. LoadGameVersion sends
 * an enciphered request, OnVersionAnswer deciphers the reply, and LoadVersion checks and applies
 * it; a bad answer is asked for again until the tries run out. Only an accepted version outside
 * maintenance sets IsVersionLoaded, which DoUpdate and RefreshTime both require. The clock is a
 * pair, currentTime and the real time at which it was correct, and the two must change together.
 */
#include "core/GameVersionManager.h"

#include <cstdio>

#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/NetworkHooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/Json.h"
#include "protocol/DateText.h"

namespace {

// The two hooks are static and outlive any manager object, so they are emptied on a process reset
// rather than by a destructor.
const bool kReset = engine::OnProcessReset([] {
    GameVersionManager::showMessage = nullptr;
    GameVersionManager::openUrl = nullptr;
});

bool IsDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Does no checking, so the text must have passed IsDigits. ParseTime passes at most four digits,
// which keeps the result at 9999 or below, far from overflow.
int ToInt(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

void GameVersionManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->gameVersionManager = this;
}

// The event holds a pointer to this object, so each Add here needs the matching Remove in
// OnDisable; otherwise the hub would keep calling a disabled manager.
void GameVersionManager::OnEnable() {
    EventsManager::OnUpdate.Add(this, &GameVersionManager::DoUpdate);
}

void GameVersionManager::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &GameVersionManager::DoUpdate);
}

double GameVersionManager::RealNow() {
    return engine::Time::realtimeSinceStartup();
}

std::optional<GameVersionManager::DateTime> GameVersionManager::ParseTime(std::string_view t) {
    // yyyy-MM-dd HH:mm:ss
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    std::string_view parts[] = {t.substr(0, 4),  t.substr(5, 2),  t.substr(8, 2),
                                t.substr(11, 2), t.substr(14, 2), t.substr(17, 2)};
    // Checking every part for digits also refuses signs and blanks, which the length and separator
    // test lets through.
    for (auto p : parts)
        if (!IsDigits(p)) return std::nullopt;
    using namespace std::chrono;
    year_month_day date{year(ToInt(parts[0])), month(static_cast<unsigned>(ToInt(parts[1]))),
                        day(static_cast<unsigned>(ToInt(parts[2])))};
    int h = ToInt(parts[3]), m = ToInt(parts[4]), s = ToInt(parts[5]);
    // ok() refuses days the calendar lacks, such as 30 February. Hour 24 and second 60 are refused
    // as well.
    if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(m) + seconds(s);
}

// Rounds down to whole seconds, because DoUpdate leaves fractions in the clock: 12:00:00.6 is
// written as 12:00:00.
std::string GameVersionManager::FormatTime(DateTime time) {
    return protocol::FormatDateText(std::chrono::floor<std::chrono::seconds>(time));
}

void GameVersionManager::LoadGameVersion() {
    // Stops the clock and RefreshTime until a new answer has been accepted.
    IsVersionLoaded = false;
    auto shipped = engine::Resources::LoadText("Version");
    resourcesVersionData = 0;
    if (shipped) {
        try {
            // std::stoi throws on text without a leading number and on one out of range; the data
            // version then stays 0 and the request still goes out.
            resourcesVersionData = std::stoi(*shipped);
        } catch (const std::exception&) {
            engine::Log::Error("GameVersionManager.LoadGameVersion: the shipped \"Version\" is not a number");
        }
    }
    const engine::Settings& settings = engine::Settings::Global();
    VersionData request{settings.GetString(kGameVersionSetting, kDefaultGameVersion)};
    platform::Json record = platform::Json::object();
    record["idVersion"] = request.idVersion;
    // The form has one field, the enciphered JSON record, such as {"idVersion":"1.0.0"}. The
    // idVersion sent is text, while the one in the answer is a number.
    platform::FormFields form{{"version", CryptManager::EncryptString(platform::DumpJson(record))}};
    ++numTrys;
    StartRoutine(WebRequestDirector::Invoke(settings.GetString(kVersionUrlSetting), std::move(form),
                                            WebRequestDirector::ERROR_TYPES::gameVersion,
                                            [this](int, const std::string& text) { OnVersionAnswer(text); }));
}

void GameVersionManager::OnVersionAnswer(const std::string& text) {
    auto plain = CryptManager::DecryptString(text);
    platform::Status applied =
        plain ? LoadVersion(plain.Value()) : platform::Status(platform::Fail(plain.Error()));
    if (!applied) {
        engine::Log::Warning("GameVersionManager.LoadGameVersion: unusable answer (" + applied.Error() + ")");
        // numTrys was raised before sending, so it includes the request just answered. With a
        // limit of 3, counted from 0, the first two bad answers send a new request and the third
        // one reconnects.
        if (numTrys < WebRequestDirector::kMaxContentTries) {
            LoadGameVersion();
        } else {
            WebRequestDirector::ReconnectWithMessage("gameInfoURL:1");
        }
        return;
    }
    // Refusal is tested before maintenance, so a refused version gets the store message even while
    // the service is down. Neither case sets IsVersionLoaded.
    if (idVersion <= 0) {
        CheckMarketVersion(version);
    } else if (inMaintenance) {
        Message box{"VersionMaintenance", "VersionMaintenanceMsg", "ButtonOK", [] { core::Reconnect(); }};
        if (showMessage) {
            showMessage(box);
        } else {
            engine::Log::Warning("GameVersionManager: the service is under maintenance");
        }
    } else {
        IsVersionLoaded = true;
        // Any difference counts, not just a newer number: shipped 9 against 7 in the answer also
        // asks for an update, as does a missing shipped version (0) against any other number.
        needToUpdateData = resourcesVersionData != versionData;
    }
    numTrys = 0;
}

platform::Status GameVersionManager::LoadVersion(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("the version answer is not a JSON object");
    // One list of keys and members serves both passes below, so a field added here is type-checked
    // and applied alike.
    auto fields = [this](auto&& field) {
        field("idVersion", idVersion);
        field("versionName", versionName);
        field("version", version);
        field("versionData", versionData);
        field("urlWS", urlWS);
        field("urlPhoton", urlPhoton);
        field("portPhoton", portPhoton);
        field("photonChat", photonChat);
        field("versionBundleCharacters", versionBundleCharacters);
        field("versionBundleStadiums", versionBundleStadiums);
        field("assetbundleAndroid", assetbundleAndroid);
        field("assetbundleIOS", assetbundleIOS);
        field("hashBundleCharacters", hashBundleCharacters);
        field("hashBundleStadiums", hashBundleStadiums);
        field("versionStoreCad", versionStoreCad);
        field("inMaintenance", inMaintenance);
        field("currentTimeString", currentTimeString);
    };
    // A field of the wrong type makes the whole answer unusable; nothing of it is applied.
    std::string mistyped;
    fields([&](const char* key, auto& member) {
        auto it = j.find(key);
        if (it == j.end() || !mistyped.empty()) return;
        // The trial read goes into a copy, which gives ReadValue the right type while leaving the
        // member untouched. Absent keys are not errors.
        auto value = member;
        if (!platform::ReadValue(*it, value)) mistyped = key;
    });
    if (!mistyped.empty()) return platform::Fail("the version answer's " + mistyped + " has the wrong type");
    fields([&](const char* key, auto& member) { platform::Read(j, key, member); });
    // Runs after the second pass, so an unreadable time fails the call with the other fields
    // already changed.
    auto time = ParseTime(currentTimeString);
    if (!time) return platform::Fail("currentTimeString is not \"yyyy-MM-dd HH:mm:ss\"");
    currentTime = *time;
    lastRealTimeSinceStartup = RealNow();
    return {};
}

void GameVersionManager::DoUpdate() {
    if (!IsVersionLoaded) return;
    const double now = RealNow();
    const double elapsed = now - lastRealTimeSinceStartup;
    // Adds the whole elapsed time, not a fixed step, so slow frames lose nothing. With the last
    // stamp at 10.0, a call at 10.4 does nothing and one at 10.6 adds 0.6 and moves the stamp to
    // 10.6.
    if (elapsed > kClockStepSeconds) {
        currentTime += std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(elapsed));
        lastRealTimeSinceStartup = now;
    }
}

void GameVersionManager::RefreshTime() {
    if (!IsVersionLoaded) return;
    // The file name is appended directly, so urlWS has to end with its own slash.
    StartRoutine(WebRequestDirector::Invoke(urlWS + "getTime.php", std::nullopt,
                                            WebRequestDirector::ERROR_TYPES::gameVersion,
                                            [this](int, const std::string& text) { OnTimeAnswer(text); }));
}

void GameVersionManager::OnTimeAnswer(const std::string& text) {
    // An unusable clock answer is ignored: the clock runs on from its value.
    auto plain = CryptManager::DecryptString(text);
    if (!plain) return;
    auto time = ParseTime(plain.Value());
    if (!time) return;
    currentTime = *time;
    // Without a new stamp, DoUpdate would add the time since the old one on top of the fresh
    // server time.
    lastRealTimeSinceStartup = RealNow();
    numTrys = 0;
}

// Compares nothing itself; the caller has already found the version refused.
void GameVersionManager::CheckMarketVersion(std::string_view /*marketVersion*/) {
    std::string store = engine::Settings::Global().GetString(kStorePageSetting);
    // The address is captured by value because the button may be pressed long after this function
    // has returned.
    Message box{"VersionTitle", "VersionMsg", "ButtonOK", [store] {
                    if (openUrl) {
                        openUrl(store);
                    } else {
                        engine::Log::Warning("GameVersionManager: open the store page " + store);
                    }
                }};
    if (showMessage) {
        showMessage(box);
    } else {
        engine::Log::Warning(
            "GameVersionManager: this game version is no longer accepted; install a newer one");
    }
}

bool GameVersionManager::IsWeekend() const {
    using namespace std::chrono;
    // Flooring to days drops the time of day, which weekday needs. Before the first answer the
    // clock stands at its epoch, a Thursday, so the result is false.
    weekday wd{floor<days>(currentTime)};
    return wd == Friday || wd == Saturday || wd == Sunday;
}
