// What the local web service needs to know: where it keeps its store, the passphrase it shares with the
// game, the shipped game data it serves, and the start-up configuration it hands to the game.
#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace webservice {

struct ServiceConfig {
    // SQLite file of the store; ":memory:" keeps everything in memory (tests, throw-away runs).
    std::string databasePath = ":memory:";
    // Same value as the game's "cryptPassword" setting; never logged.
    std::string passphrase;
    // Plain JSON game data served by "gameInfo.php".
    std::string gameDataFile;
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
    std::string photonChat;
    int versionBundleCharacters = 0;
    int versionBundleStadiums = 0;
    std::string assetbundleAndroid;
    std::string assetbundleIOS;
    std::string versionStoreCad;

    // How long a conflict found by "checkID.php" allows "disableID.php" on the two profiles involved.
    int disableGrantSeconds = 600;

    // Reads the "webservice.*" settings (and "cryptPassword"), with the shipped data folder's game data
    // and "Version" as defaults.
    [[nodiscard]] static ServiceConfig FromSettings(const engine::Settings& settings);
};

}  // namespace webservice
