// What the local web service needs to know: where it keeps its store, the passphrase it shares with the
// game, the shipped game data, chest, league and season tables it serves, the start-up configuration it hands
// to the game, and the limits of its HTTP front.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Settings;
}

namespace webservice {

struct ServiceConfig {
    // SQLite file of the store; ":memory:" keeps everything in memory (tests, throw-away runs).
    std::string databasePath = ":memory:";
    // A store file that is no database is moved aside as "<file>.corrupt" and a fresh one started (the
    // game's own service); otherwise the service refuses to start.
    bool replaceCorruptStore = false;
    // Same value as the game's "cryptPassword" setting; never logged.
    std::string passphrase;
    // A file whose first line is the passphrase ("cryptPasswordFile"); when set it wins over passphrase.
    std::string passphraseFile;
    // Plain JSON game data served by "gameInfo.php"; its card ids bound the cards a save may store.
    std::string gameDataFile;
    // Plain JSON chest table served by "chestsInfo.php".
    std::string chestDataFile;
    // Plain JSON league definitions ("leaguesInfo.php"; their zones move players at a group's end) and
    // season divisions ("seasonsInfo.php").
    std::string leagueDataFile;
    std::string seasonDataFile;
    // Plain JSON table of the special offers put into profiles.
    std::string offerDataFile;
    // Base address of every service as the game must reach it ("http://127.0.0.1:8080/"); when empty the
    // server fills in its own loopback address.
    std::string publicBaseUrl;

    // Version record.
    int acceptedVersionId = 1;
    // Game versions below this dotted version ("1.2.0") are refused (idVersion 0); empty accepts all.
    std::string minimumGameVersion;
    std::string versionName = "kickvale";
    int versionData = 1;
    bool inMaintenance = false;
    std::string urlPhoton = "127.0.0.1";
    int portPhoton = 0;
    // The chat application id the game connects with (the chat service's "realtime.chatAppId").
    std::string photonChat = "kickvale-chat";
    // The key the chat service sends with club records ("chatRecord.php"); never logged. A file whose first
    // line is the key wins over it. Empty: club records are refused.
    std::string chatForwardKey;
    std::string chatForwardKeyFile;
    int versionBundleCharacters = 1;
    int versionBundleStadiums = 1;
    // Base addresses of the content packs; when empty, the server's own "<base>bundles".
    std::string assetbundleAndroid;
    std::string assetbundleIOS;
    // Folder of the content packs served under "/bundles/<name>" ("characters.json", "stadiums.json").
    std::string bundleFolder;
    std::string versionStoreCad;
    // Folder of the shipped news ("news_<language>.json") and their pictures ("pictures/").
    std::string newsFolder = std::string(KICKVALE_DATA_DIR) + "/news";

    // How long a conflict found by "checkID.php" allows its one "disableID.php".
    int disableGrantSeconds = 600;
    // A league group's window, and a season's length (seasons follow each other from a fixed date).
    int leagueDays = 7;
    int seasonDays = 28;
    // Profiles kept parsed in memory (their last committed state).
    size_t cachedProfiles = 4096;

    // HTTP front. A request body (after inflating, when compressed) is at most maxBodyBytes: the largest
    // save pool the game can make is about 30 KB. A request must arrive whole within requestTimeoutMs,
    // with no silence longer than readTimeoutMs; an idle connection is kept keepAliveSeconds for at most
    // keepAliveRequests requests. Up to maxWorkers threads serve requests; a connection between requests
    // holds none. Saves of many workers share one commit, so fewer workers mean smaller groups.
    size_t maxBodyBytes = 256 * 1024;
    int readTimeoutMs = 2000;
    int requestTimeoutMs = 5000;
    int writeTimeoutMs = 5000;
    int keepAliveSeconds = 10;
    int keepAliveRequests = 1000;
    int maxWorkers = 128;

    // Reads the "webservice.*" settings (and the passphrase settings), with the shipped data folder's game
    // data, chest table and "Version" as defaults.
    [[nodiscard]] static ServiceConfig FromSettings(const engine::Settings& settings);
};

}  // namespace webservice
