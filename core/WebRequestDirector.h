// The one path of every call to the game's web service: sends the request, retries once a second while
// the network fails (the network-unreachable panel up meanwhile), and after the ninth failed attempt in a
// row gives up with the disconnection message coded with the service's name. The answer's text goes to
// the caller's callback; deciphering it and asking again on an unusable answer is the caller's part
// (ContentRetry below).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "platform/HttpClient.h"

class WebRequestDirector {
  public:
    WebRequestDirector() = delete;

    // Names the service of a call; only ever used in the failure log.
    enum class ERROR_TYPES : int32_t {
        gameInfo = 0,
        gameVersion = 1,
        playerInfo = 2,
        savePlayerInfo = 3,
        buyPlayerAlign = 4,
        nextChestPlayer = 5,
        savePlayerOffer = 6,
        chestInfo = 7,
        geoData = 8,
        rankingInfo = 9,
        friendsInfo = 10,
        saveFriend = 11,
        removeFriend = 12,
        news = 13,
        refreshDaily = 14,
        facebook = 15,
        billing = 16,
        leagueInfo = 17,
        saveGoalsLeague = 18,
        playerInfoLeagues = 19,
        playerFinishLeague = 20,
        searchClub = 21,
        seasonInfo = 22,
        createClub = 23,
        changeRole = 24,
        kickPlayer = 25,
        cancelDonation = 26,
        doDonation = 27,
        getDonations = 28,
        buyPlayerEmoji = 29,
        buyPlayerKit = 30,
    };

    // (res, text): res is always 1, text the answer's body.
    using ResponseDelegate = std::function<void(int res, const std::string& text)>;
    using Form = std::optional<platform::FormFields>;

    // Failed attempts allowed before the one that gives up (so nine attempts in all).
    static constexpr int kMaxRetries = 8;
    static constexpr float kRetryDelaySeconds = 1.0f;
    static constexpr int kTimeoutSeconds = 30;
    // Unusable answers allowed in a row; the eighth ends in the disconnection message "<name>:1".
    static constexpr int kMaxContentTries = 8;

    // A routine for the caller to start on one of its components: a form post of `form` when given, else
    // a plain get of `uri`. With reconnectWithError false a failure reaches the callback with whatever
    // body it left (usually empty). The callback runs on a frame after the one that started the call,
    // however fast the answer came.
    static engine::Routine Invoke(std::string uri, Form form, ERROR_TYPES errorType,
                                  ResponseDelegate responseAction, bool reconnectWithError = true,
                                  int numTrys = 0);

    // "userInfo" for ".../userInfo.php": the address's last path element without its last four characters
    // (the whole element when shorter).
    [[nodiscard]] static std::string ErrorCode(std::string_view uri);

    // What the path does to the rest of the game; tests replace these to watch them. The defaults show and
    // hide GameManager.panelNoInternet (when a scene registered one) and call the network director's
    // ReconnectWithMessage.
    struct Hooks {
        std::function<void()> showNoInternet;
        std::function<void()> hideNoInternet;
        std::function<void(const std::string& errCode)> reconnectWithMessage;
    };
    static void SetHooks(Hooks hooks);
    static void ResetHooks();
    static void ShowNoInternet();
    static void HideNoInternet();
    static void ReconnectWithMessage(const std::string& errCode);

    // The HTTP client of the path (also used by calls outside it: geolocation, disableID). Made on first
    // use; SetClient installs one owned elsewhere (nullptr goes back to the default one).
    static platform::HttpClient& Client();
    static void SetClient(platform::HttpClient* client);
    // Drops the default client (waits for its workers).
    static void ResetClient();
    // How many requests the path has sent since the process started, retries included; tests wait until a
    // service has seen them all.
    [[nodiscard]] static int RequestsSent();
};

// The caller's side of unusable answers: one counter per kind of request, raised before each request and
// cleared by a usable answer.
struct ContentRetry {
    int numTrys = 0;

    void BeforeRequest() { ++numTrys; }
    void Succeeded() { numTrys = 0; }
    // After an unusable answer: true to request again; false after showing the disconnection message
    // with `code` (for instance "gameInfoURL:1").
    bool Failed(const std::string& code);
};
