#include "platform/SettingKeys.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace detail {
extern const char* const kShippedSettingsJson;
}  // namespace detail

namespace {

using Spec = engine::SettingSpec;
using Kind = Spec::Kind;

struct KeyEntry {
    const char* key;
    Spec spec;
};

// Keys without a shipped default, and the bounds of shipped ones (their kind comes from here too).
const KeyEntry kKeys[] = {
    // The engine and the game.
    {"fixedDeltaTime", Spec::FloatAbove(0)},
    {"maximumDeltaTime", Spec::FloatAbove(0)},
    {"timeScale", Spec::FloatAbove(0)},
    {"targetFrameRate", Spec::Int(0, 1000)},
    {"screenWidth", Spec::Int(1, 16384)},
    {"screenHeight", Spec::Int(1, 16384)},
    {"uiFolder", Spec::Text()},
    {"uiFontFolder", Spec::Text()},
    {"gestures.dragMinDistance", Spec::Float(0)},
    {"gestures.tapMaxDistance", Spec::Float(0)},
    {"gestures.tapMaxDuration", Spec::Float(0)},
    {"gestures.swipeMinDistance", Spec::Float(0)},
    {"gestures.swipeMaxDuration", Spec::Float(0)},
    {"botSearchThreads", Spec::Int(0, 256)},
    {"cryptPassword", Spec::Text()},
    {"cryptPasswordFile", Spec::Text()},
    // The web service.
    {"webservice.db", Spec::Text()},
    {"webservice.gameData", Spec::Text()},
    {"webservice.chestData", Spec::Text()},
    {"webservice.leagueData", Spec::Text()},
    {"webservice.seasonData", Spec::Text()},
    {"webservice.newsFolder", Spec::Text()},
    {"webservice.offerData", Spec::Text()},
    {"webservice.publicUrl", Spec::Text()},
    {"webservice.acceptedVersionId", Spec::Int()},
    {"webservice.minimumGameVersion", Spec::Text()},
    {"webservice.versionName", Spec::Text()},
    {"webservice.versionData", Spec::Int()},
    {"webservice.versionFile", Spec::Text()},
    {"webservice.maintenance", Spec::Bool()},
    {"webservice.urlPhoton", Spec::Text()},
    {"webservice.portPhoton", Spec::Int(0, 65535)},
    {"webservice.photonChat", Spec::Text()},
    {"webservice.versionBundleCharacters", Spec::Int(0)},
    {"webservice.versionBundleStadiums", Spec::Int(0)},
    {"webservice.bundleFolder", Spec::Text()},
    {"webservice.assetbundleAndroid", Spec::Text()},
    {"webservice.assetbundleIOS", Spec::Text()},
    {"webservice.versionStoreCad", Spec::Text()},
    {"webservice.disableGrantSeconds", Spec::Int(0)},
    {"webservice.cachedProfiles", Spec::Int(0)},
    {"webservice.leagueDays", Spec::Int(1)},
    {"webservice.seasonDays", Spec::Int(1)},
    {"webservice.maxBodyBytes", Spec::Int(1)},
    {"webservice.readTimeoutMs", Spec::Int(1)},
    {"webservice.requestTimeoutMs", Spec::Int(1)},
    {"webservice.writeTimeoutMs", Spec::Int(1)},
    {"webservice.keepAliveSeconds", Spec::Int(1)},
    {"webservice.keepAliveRequests", Spec::Int(1)},
    {"webservice.maxWorkers", Spec::Int(1)},
    // The room service.
    {"realtime.gameVersion", Spec::Text()},
    {"realtime.clockScale", Spec::FloatAbove(0)},
    {"realtime.maxPlayerTtlMs", Spec::Int(0)},
    {"realtime.maxEmptyRoomTtlMs", Spec::Int(0)},
    {"realtime.maxFrameBytes", Spec::Int(64)},
    {"realtime.maxQueuedBytes", Spec::Int(65536)},
    {"realtime.connectTimeoutMs", Spec::Int(1)},
    {"realtime.frameTimeoutMs", Spec::Int(1)},
    {"realtime.maxConnections", Spec::Int(1)},
    {"realtime.maxConnectionsPerAddress", Spec::Int(1)},
    {"realtime.maxMessagesPerSecond", Spec::Int(1)},
    {"realtime.maxBytesPerSecond", Spec::Int(1)},
    // The chat service, and the web service's entry for its club records.
    {"realtime.chatAppId", Spec::Text()},
    {"realtime.chatServiceSender", Spec::Text()},
    {"realtime.chatForwardUrl", Spec::Text()},
    {"realtime.chatForwardKey", Spec::Text()},
    {"realtime.chatForwardKeyFile", Spec::Text()},
    {"webservice.chatForwardKey", Spec::Text()},
    {"webservice.chatForwardKeyFile", Spec::Text()},
    // The game's chat client.
    {"chatServer", Spec::Text()},
    {"chatRegion", Spec::Text()},
    {"chatProtocol", Spec::Text()},
    // The social-network stand-in: its answers file and the device's user id.
    {"socialFixture", Spec::Text()},
    {"socialUserId", Spec::Text()},
    // The store stand-in: its catalogue file; a test run names an offer to buy and a grant step at which the
    // game stops dead.
    {"storeCatalogue", Spec::Text()},
    {"test.killAtGrantStep", Spec::Text()},
    {"test.buyOffer", Spec::Text()},
    // Where drawn atlas pages are kept between starts (empty: not kept).
    {"uiAtlasCache", Spec::Text()},
    // The store pages the rate-us prompt and the cross-promotion popup open (this platform's web pages).
    {"rateUsStorePageUrl", Spec::Text()},
    {"brimletStorePageUrl", Spec::Text()},
};

Kind KindOf(const nlohmann::json& value) {
    if (value.is_boolean()) return Kind::Bool;
    if (value.is_number_integer()) return Kind::Int;
    if (value.is_number()) return Kind::Float;
    return Kind::Text;
}

}  // namespace

void DeclareSettingKeys(engine::Settings& settings) {
    auto shipped = nlohmann::json::parse(detail::kShippedSettingsJson, nullptr, false);
    if (!shipped.is_object()) shipped = nlohmann::json::object();  // LoadText below reports it
    for (auto it = shipped.begin(); it != shipped.end(); ++it) {
        settings.Declare(it.key(), Spec::Of(KindOf(it.value())));
    }
    for (const KeyEntry& entry : kKeys) settings.Declare(entry.key, entry.spec);
    settings.LoadText(detail::kShippedSettingsJson, "the built-in copy of the shipped settings");
}

std::optional<std::string> LoadProgramSettings(engine::Settings& settings, const std::string& file,
                                               const std::vector<std::string>& assignments) {
    DeclareSettingKeys(settings);
    settings.LoadFile(file);
    if (auto problems = settings.ApplyEnvironment(); !problems.empty()) return problems.front();
    for (const auto& a : assignments) {
        std::string problem;
        if (!settings.SetFromAssignment(a, &problem)) return "--set " + a + ": " + problem;
    }
    return std::nullopt;
}

}  // namespace platform
