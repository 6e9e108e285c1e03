/*
 * Turns the engine's settings into one filled ServiceConfig. FromSettings starts from a
 * default-built struct and often passes a member's own initial value as the fallback, so those
 * defaults live in the header alone, while the shipped tables, news and bundles default to places
 * under the data directory. Out-of-range limits are replaced instead of reported. The one file
 * opened here is the version file; the other paths are only passed on.
 */
#include "services/webservice/ServiceConfig.h"

#include <algorithm>
#include <fstream>

#include "engine/Settings.h"
#include "protocol/PayloadCipher.h"

namespace webservice {

namespace {

// Takes the whole number at the start of the file and ignores what follows: "12 beta" gives 12. A
// missing file, text without a leading number or a number too large for an int gives the fallback.
int ReadVersionFile(const std::string& path, int fallback) {
    std::ifstream in(path);
    if (!in) return fallback;
    int value = 0;
    if (in >> value) return value;
    return fallback;
}

}  // namespace

ServiceConfig ServiceConfig::FromSettings(const engine::Settings& s) {
    ServiceConfig c;
    const std::string dataDir = KICKVALE_DATA_DIR;
    c.databasePath = s.GetString("webservice.db", c.databasePath);
    // The same settings and default as the game's cipher.
    c.passphrase = s.GetString(protocol::kPassphraseSetting, protocol::kDefaultPassphrase);
    c.passphraseFile = s.GetString(protocol::kPassphraseFileSetting, "");
    c.gameDataFile = s.GetString("webservice.gameData", dataDir + "/gamedata/Info.json");
    c.chestDataFile = s.GetString("webservice.chestData", dataDir + "/gamedata/Chests.json");
    c.leagueDataFile = s.GetString("webservice.leagueData", dataDir + "/gamedata/Leagues.json");
    c.seasonDataFile = s.GetString("webservice.seasonData", dataDir + "/gamedata/Seasons.json");
    c.offerDataFile = s.GetString("webservice.offerData", dataDir + "/gamedata/Offers.json");
    c.newsFolder = s.GetString("webservice.newsFolder", dataDir + "/news");
    // Empty has a meaning here: ServiceContext::baseUrl() then answers with the address given to
    // SetBaseUrl.
    c.publicBaseUrl = s.GetString("webservice.publicUrl", "");
    c.acceptedVersionId = s.GetInt("webservice.acceptedVersionId", c.acceptedVersionId);
    c.minimumGameVersion = s.GetString("webservice.minimumGameVersion", "");
    c.versionName = s.GetString("webservice.versionName", c.versionName);
    // An explicit setting wins and the file is then not opened; with neither usable, the struct's
    // 1 stays.
    c.versionData =
        s.Has("webservice.versionData")
            ? s.GetInt("webservice.versionData", c.versionData)
            : ReadVersionFile(s.GetString("webservice.versionFile", dataDir + "/Version"), c.versionData);
    c.inMaintenance = s.GetBool("webservice.maintenance", false);
    c.urlPhoton = s.GetString("webservice.urlPhoton", c.urlPhoton);
    c.portPhoton = s.GetInt("webservice.portPhoton", c.portPhoton);
    c.photonChat = s.GetString("webservice.photonChat", c.photonChat);
    c.chatForwardKey = s.GetString("webservice.chatForwardKey", "");
    c.chatForwardKeyFile = s.GetString("webservice.chatForwardKeyFile", "");
    c.versionBundleCharacters = s.GetInt("webservice.versionBundleCharacters", c.versionBundleCharacters);
    c.versionBundleStadiums = s.GetInt("webservice.versionBundleStadiums", c.versionBundleStadiums);
    c.bundleFolder = s.GetString("webservice.bundleFolder", dataDir + "/bundles");
    c.assetbundleAndroid = s.GetString("webservice.assetbundleAndroid", "");
    c.assetbundleIOS = s.GetString("webservice.assetbundleIOS", "");
    c.versionStoreCad = s.GetString("webservice.versionStoreCad", "");
    c.disableGrantSeconds = s.GetInt("webservice.disableGrantSeconds", c.disableGrantSeconds);
    // Clamped while still an int: -1 cast straight to size_t would become an enormous cache size.
    // Unlike the limits below, 0 is accepted.
    c.cachedProfiles = static_cast<size_t>(
        std::max(0, s.GetInt("webservice.cachedProfiles", static_cast<int>(c.cachedProfiles))));
    // Limits below 1 would make the front unusable; they keep their defaults.
    auto positive = [&](const char* key, int fallback) {
        // For example leagueDays set to 0 or -3 comes back as 7, while 1 is kept.
        int v = s.GetInt(key, fallback);
        return v > 0 ? v : fallback;
    };
    c.leagueDays = positive("webservice.leagueDays", c.leagueDays);
    c.seasonDays = positive("webservice.seasonDays", c.seasonDays);
    // The check runs on the int, before the widening, so a negative size falls back to 262144.
    c.maxBodyBytes =
        static_cast<size_t>(positive("webservice.maxBodyBytes", static_cast<int>(c.maxBodyBytes)));
    c.readTimeoutMs = positive("webservice.readTimeoutMs", c.readTimeoutMs);
    c.requestTimeoutMs = positive("webservice.requestTimeoutMs", c.requestTimeoutMs);
    c.writeTimeoutMs = positive("webservice.writeTimeoutMs", c.writeTimeoutMs);
    c.keepAliveSeconds = positive("webservice.keepAliveSeconds", c.keepAliveSeconds);
    c.keepAliveRequests = positive("webservice.keepAliveRequests", c.keepAliveRequests);
    c.maxWorkers = positive("webservice.maxWorkers", c.maxWorkers);
    return c;
}

}  // namespace webservice
