/*
 * Answers the requests of the game's start-up. Register enters four handlers in the service table,
 * each a lambda holding this object, so the object must live as long as the table is used; content
 * packs are fetched by a direct call to ContentPack instead. The version record and the clock are
 * enciphered per request, while game data, chest table and packs go out just as the context hands
 * them over. The class has no state besides its reference to the context.
 */
#include "services/webservice/VersionServices.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "platform/Numbers.h"

namespace webservice {

namespace {

// Compares dotted versions number by number ("1.10" > "1.9"); missing parts count as 0.
int CompareVersions(std::string_view a, std::string_view b) {
    // Yields at least one number: "1.10" gives {1, 10} and an empty text gives {0}. A piece that
    // ParseInteger cannot read counts as 0.
    auto parts = [](std::string_view v) {
        std::vector<int64_t> out;
        size_t start = 0;
        while (start <= v.size()) {
            size_t dot = v.find('.', start);
            std::string_view piece = v.substr(start, dot == std::string_view::npos ? v.npos : dot - start);
            out.push_back(platform::ParseInteger(piece).value_or(0));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        return out;
    };
    auto pa = parts(a), pb = parts(b);
    // Runs to the end of the longer list: "1.2" against "1.2.1" ties twice, then 0 < 1 gives -1,
    // while "1.2" and "1.2.0" come out equal.
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int64_t x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

void VersionServices::Register(ServiceTable& table) {
    table["gameInfoURL.php"] = [this](const Fields& f) { return VersionInfo(f); };
    table["getTime.php"] = [this](const Fields&) { return Time(); };
    table["gameInfo.php"] = [this](const Fields&) { return GameInfo(); };
    table["chestsInfo.php"] = [this](const Fields&) { return ChestsInfo(); };
}

Answer VersionServices::VersionInfo(const Fields& f) {
    auto request = context_.DecodePayload(f, "version");
    if (!request) return BadRequest(request.Error());
    auto it = request.Value().find("idVersion");
    // The type test must come before get, which throws for a value that is not a string. The text
    // is echoed in the answer, so its length is bounded too.
    if (it == request.Value().end() || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().size() > 32)
        return BadRequest("idVersion must be the game's version text");
    const ServiceConfig& config = context_.config();
    const std::string gameVersion = it->get<std::string>();
    // With a minimum of "1.9", "1.9.0" and "1.10" are accepted and "1.8.5" is not. A refused
    // version still gets the full record, but with idVersion 0.
    bool accepted =
        config.minimumGameVersion.empty() || CompareVersions(gameVersion, config.minimumGameVersion) >= 0;
    // A pack that cannot be read has no hash: the game then refuses it instead of using it unchecked.
    auto hashOf = [this](std::string_view name) {
        auto pack = context_.contentPack(name);
        if (!pack && !context_.config().bundleFolder.empty())
            engine::Log::Warning("webservice: gameInfoURL: " + pack.Error());
        return pack ? pack.Value()->sha256 : std::string();
    };
    // Relies on the base address ending in a slash, as the path is appended directly.
    const std::string packs = context_.baseUrl() + "bundles";
    platform::Json answer = {
        {"idVersion", accepted ? config.acceptedVersionId : 0},
        {"versionName", config.versionName},
        {"version", gameVersion},
        {"versionData", config.versionData},
        {"urlWS", context_.baseUrl()},
        {"urlPhoton", config.urlPhoton},
        {"portPhoton", config.portPhoton},
        {"photonChat", config.photonChat},
        {"versionBundleCharacters", config.versionBundleCharacters},
        {"versionBundleStadiums", config.versionBundleStadiums},
        {"assetbundleAndroid", config.assetbundleAndroid.empty() ? packs : config.assetbundleAndroid},
        {"assetbundleIOS", config.assetbundleIOS.empty() ? packs : config.assetbundleIOS},
        {"hashBundleCharacters", hashOf("characters")},
        {"hashBundleStadiums", hashOf("stadiums")},
        {"versionStoreCad", config.versionStoreCad},
        {"inMaintenance", config.inMaintenance},
        {"currentTimeString", ServiceContext::NowText()}};
    return context_.Enciphered(platform::DumpJson(answer));
}

Answer VersionServices::ContentPack(std::string_view name) {
    auto pack = context_.contentPack(name);
    if (!pack) return ErrorAnswer(404, "no such content pack");
    return {200, pack.Value()->text};
}

Answer VersionServices::Time() {
    return context_.Enciphered(ServiceContext::NowText());
}

Answer VersionServices::GameInfo() {
    auto data = context_.gameData();
    if (!data) {
        engine::Log::Warning("webservice: gameInfo: " + data.Error());
        return ErrorAnswer(503, "no game data");
    }
    // This text is already enciphered, so it must not pass through Enciphered again.
    return {200, data.Value()->enciphered};
}

Answer VersionServices::ChestsInfo() {
    auto table = context_.chestTable();
    if (!table) {
        engine::Log::Warning("webservice: chestsInfo: " + table.Error());
        return ErrorAnswer(503, "no chest table");
    }
    return {200, *table.Value()};
}

}  // namespace webservice
