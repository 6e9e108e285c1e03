/*
 * Loads one enciphered table from the device's copy, the shipped resource or the web service, and
 * has the owner apply it. Every source ends in LoadStored, which alone sets the owner's loaded
 * flag to true; Request clears it while an answer is awaited.
 */
#include "leagues/CachedTable.h"

#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Preferences.h"

namespace {

GameVersionManager* Version() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameVersionManager.get() : nullptr;
}

}  // namespace

// Deciphers, applies, then stores, and stops at the first failure. writeCache is false for text
// that came from the device, which needs no second write.
platform::Status CachedTable::LoadStored(const std::string& cipherText, bool writeCache) {
    auto plain = CryptManager::DecryptString(cipherText);
    if (!plain) return platform::Fail("it does not decipher (" + plain.Error() + ")");
    if (auto applied = apply_(plain.Value()); !applied) return applied;
    // Only a table that applied is kept: a broken copy would fail every later start.
    if (writeCache) {
        platform::Preferences& prefs = platform::Preferences::Current();
        prefs.SetString(source_.cacheKey, cipherText);
        prefs.Save();
    }
    loaded_ = true;
    return {};
}

void CachedTable::LoadFromFile() {
    platform::Preferences& prefs = platform::Preferences::Current();
    const std::string cached = prefs.GetString(source_.cacheKey, "");
    if (auto loaded = LoadStored(cached, false); !loaded) {
        engine::Log::Info(std::string(source_.owner) + ": the table kept on the device is not usable (" +
                          loaded.Error() + "); it is dropped and loaded afresh");
        prefs.DeleteKey(source_.cacheKey);
        prefs.Save();
        // Cannot loop back here, as Load turns only to the service or the shipped resource.
        Load();
    }
}

void CachedTable::Load() {
    numTrys_ = 0;
    LoadFromServiceOrShipped();
}

void CachedTable::LoadFromServiceOrShipped() {
    GameVersionManager* version = Version();
    if (version && version->needToUpdateData) {
        Request();
        return;
    }
    const std::optional<std::string> shipped = engine::Resources::LoadText(source_.resource);
    platform::Status loaded = shipped ? LoadStored(*shipped, true) : platform::Fail("it is missing");
    if (loaded) return;
    // The shipped table comes with the game and should always load; the service has one too.
    engine::Log::Error(std::string(source_.owner) + ": the shipped table \"" + source_.resource +
                       "\" is not usable (" + loaded.Error() + ")");
    // Without a service address there is nowhere left to ask, and the load ends with the logged
    // error.
    if (version && !version->urlWS.empty()) Request();
}

void CachedTable::Request() {
    GameVersionManager* version = Version();
    loaded_ = false;
    ++numTrys_;
    // The callback holds this, so the table must still exist when the answer arrives. The owner
    // runs the routine.
    owner_.StartRoutine(WebRequestDirector::Invoke(
        (version ? version->urlWS : std::string()) + source_.service, std::nullopt, source_.errorType,
        [this](int, const std::string& text) { OnAnswer(text); }));
}

void CachedTable::OnAnswer(const std::string& text) {
    if (auto loaded = LoadStored(text, true); loaded) {
        numTrys_ = 0;
        return;
    } else {
        engine::Log::Warning(std::string(source_.owner) + ": unusable " + source_.service + " answer (" +
                             loaded.Error() + ")");
    }
    // Request has already counted the try now answered: with a limit of 8, the first seven
    // unusable answers ask again and the eighth disconnects.
    if (numTrys_ < WebRequestDirector::kMaxContentTries) {
        Request();
    } else {
        WebRequestDirector::ReconnectWithMessage(source_.disconnectCode);
    }
}
