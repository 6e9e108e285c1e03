#include "services/webservice/ServiceConfig.h"

#include <fstream>
#include <sstream>

#include "core/CryptManager.h"
#include "engine/Settings.h"

namespace webservice {

namespace {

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
    // The same setting and default as the game's cipher (constants only; the service does not link the game).
    c.passphrase = s.GetString(CryptManager::kPasswordSetting, CryptManager::kDefaultPassword);
    c.gameDataFile = s.GetString("webservice.gameData", dataDir + "/gamedata/Info.json");
    c.publicBaseUrl = s.GetString("webservice.publicUrl", "");
    c.acceptedVersionId = s.GetInt("webservice.acceptedVersionId", c.acceptedVersionId);
    c.minimumGameVersion = s.GetString("webservice.minimumGameVersion", "");
    c.versionName = s.GetString("webservice.versionName", c.versionName);
    c.versionData =
        s.Has("webservice.versionData")
            ? s.GetInt("webservice.versionData", c.versionData)
            : ReadVersionFile(s.GetString("webservice.versionFile", dataDir + "/Version"), c.versionData);
    c.inMaintenance = s.GetBool("webservice.maintenance", false);
    c.urlPhoton = s.GetString("webservice.urlPhoton", c.urlPhoton);
    c.portPhoton = s.GetInt("webservice.portPhoton", c.portPhoton);
    c.photonChat = s.GetString("webservice.photonChat", c.photonChat);
    c.versionBundleCharacters = s.GetInt("webservice.versionBundleCharacters", 0);
    c.versionBundleStadiums = s.GetInt("webservice.versionBundleStadiums", 0);
    c.assetbundleAndroid = s.GetString("webservice.assetbundleAndroid", "");
    c.assetbundleIOS = s.GetString("webservice.assetbundleIOS", "");
    c.versionStoreCad = s.GetString("webservice.versionStoreCad", "");
    c.disableGrantSeconds = s.GetInt("webservice.disableGrantSeconds", c.disableGrantSeconds);
    return c;
}

}  // namespace webservice
