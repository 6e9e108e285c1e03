// The first web client the game runs: asks the version service (a fixed address, a setting) for the
// start-up configuration — the base address of every other service, room-service and chat settings,
// bundles, the data version, the maintenance flag, whether this game version is accepted and the
// server's time — and keeps the game's own copy of the server clock, advanced by real time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/WebRequestDirector.h"
#include "engine/Component.h"
#include "platform/Result.h"

class GameVersionManager : public engine::Component {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // Full address of the version service ("http://127.0.0.1:8080/gameInfoURL.php").
    static constexpr const char* kVersionUrlSetting = "gameVersionUrl";
    // The game's own version text sent to the version service.
    static constexpr const char* kGameVersionSetting = "gameVersion";
    static constexpr const char* kDefaultGameVersion = "1.0.0";
    // Store page opened by the refused-version message.
    static constexpr const char* kStorePageSetting = "storePageUrl";
    // The clock moves only once more than this much real time has passed.
    static constexpr double kClockStepSeconds = 0.5;

    // The request record.
    struct VersionData {
        std::string idVersion;
    };

    // A one-button message of this manager, shown by the panel framework through showMessage.
    struct Message {
        std::string title;
        std::string text;
        std::string button;
        std::function<void()> action;
    };
    // Shows a message box; when unset the message is logged and its button never runs.
    static inline std::function<void(const Message&)> showMessage;
    // Opens a web address (the store page); when unset the address is logged.
    static inline std::function<void(const std::string& url)> openUrl;

    // ---- fields: the answer's keys, then the client's own ----
    int32_t idVersion = 0;
    std::string versionName;
    std::string version;
    int32_t versionData = 0;
    std::string urlWS;
    std::string urlPhoton;
    int32_t portPhoton = 0;
    std::string photonChat;
    int32_t versionBundleCharacters = 0;
    int32_t versionBundleStadiums = 0;
    std::string assetbundleAndroid;
    std::string assetbundleIOS;
    // SHA-256 (hex) of the two downloadable bundles; a bundle is used only when it matches.
    std::string hashBundleCharacters;
    std::string hashBundleStadiums;
    std::string versionStoreCad;
    bool inMaintenance = false;
    std::string currentTimeString;
    bool needToUpdateData = false;
    int32_t resourcesVersionData = 0;
    DateTime currentTime{};
    bool IsVersionLoaded = false;
    double lastRealTimeSinceStartup = 0.0;
    int32_t numTrys = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadGameVersion();
    void RefreshTime();
    // Applies a deciphered version answer; fails on text that is not a JSON object or a time text in
    // another form than "yyyy-MM-dd HH:mm:ss" (fields present in the text are applied anyway).
    platform::Status LoadVersion(std::string_view json);
    void DoUpdate();
    void CheckMarketVersion(std::string_view marketVersion);
    // Friday, Saturday or Sunday on the server clock.
    [[nodiscard]] bool IsWeekend() const;

    // "yyyy-MM-dd HH:mm:ss" exactly, a real calendar date and time of day.
    [[nodiscard]] static std::optional<DateTime> ParseTime(std::string_view text);
    [[nodiscard]] static std::string FormatTime(DateTime time);

  private:
    static double RealNow();
    void OnVersionAnswer(const std::string& text);
    void OnTimeAnswer(const std::string& text);
};
