/*
 * Runs the game's process-wide state: start-up settings, language, audio switches, pause and what
 * happens when the app leaves or regains the foreground. Awake claims the single instance and
 * fills the fields from the preference store; LoadData then wires the events, and OnDestroy undoes
 * the subscriptions of the claiming object. Pause notifications go through FocusAction, which
 * compares clock readings and the match status to decide on a reconnect. Settings live twice, as
 * fields and as preferences, so a changed field lasts beyond the session once its saving method
 * has run. Other directors are optional here, and a null one skips the step that needs it.
 */
#include "core/GameManager.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "core/AntiSploitBackground.h"
#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/FontLanguage.h"
#include "core/GameVersionManager.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/PlayerManager.h"
#include "core/ServiceHooks.h"
#include "core/TextTypes.h"
#include "core/WebRequestDirector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "platform/Preferences.h"

namespace {

constexpr int kTargetFrameRate = 30;
// Compared with a strict greater-than in Awake, so a device reporting exactly 1024 MB does not
// count as standard memory.
constexpr int64_t kStandardMemoryMB = 1024;

platform::Preferences& Prefs() {
    return platform::Preferences::Current();
}

// Joins system name, release and version with spaces. A failed uname gives an empty text, which
// the version parser turns into 0.
std::string OperatingSystemText() {
    utsname info{};
    if (uname(&info) != 0) return {};
    return std::string(info.sysname) + " " + info.release + " " + info.version;
}

}  // namespace

// The initialiser registers the callback during static initialisation. Clearing deviceClock as
// well as instance keeps a substituted clock from carrying over into the next run within the same
// process.
const bool GameManager::resetRegistered_ = engine::OnProcessReset([] {
    instance = nullptr;
    deviceClock = nullptr;
});

GameManager::GameManager() {
    // Binds the name that FocusAction passes to Invoke; the two strings must stay identical.
    // networkDirector is tested when the operation runs, because it may have gone during the
    // delay.
    DefineOperation("ReconnectWithMessage", [this] {
        if (networkDirector) core::ReconnectWithMessage("");
    });
}

GameManager::~GameManager() {
    // The comparison matters for a duplicate: destroying it must leave the real instance
    // registered.
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    if (instance && instance != this) return;  // the duplicate object removes itself (ItCanOnlyBeOne)
    instance = this;
    // Marks the object that completed the claim. OnDestroy relies on it, so a duplicate that
    // returned above tears nothing down.
    isTheInstance_ = true;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (engine::Engine* e = engine::Engine::Current()) e->SetTargetFrameRate(kTargetFrameRate);

    platform::Preferences& prefs = Prefs();
    firstSession = prefs.GetBool(kKeyFirstSession, true);
    ftueStep = prefs.GetInt(kKeyFtueStep, 0);
    isNotificationsOn = prefs.GetBool(kKeyNotificationActive, true);
    // An unreadable memory size comes back as 0 and therefore selects the low-memory side.
    standardMemory = SystemMemoryMB() > kStandardMemoryMB;
    // The setting lets a developer start a debug run without editing the preference store.
    DebugGame = prefs.GetBool(kKeyIsDebug, false) || engine::Settings::Global().GetBool(kSettingDebugGame);

    textTypes = TextTypes::Load();
    fontLanguages = FontLanguage::Load();

    if (!kitColorsCreated) {
        Structs::CreateKitColors();
        kitColorsCreated = true;
    }

    isSoundOn = prefs.GetBool(kKeySoundActive, true);
    isMusicOn = prefs.GetBool(kKeyMusicActive, true);
    // Must follow the two reads above, since it posts events according to those flags.
    SetAudio();
    wantToConnectGameCenter = prefs.GetBool(kKeyWantConnectGameCenter, true);
    // Called once by hand because the subscription below reports later screen changes, not the
    // present size.
    UpdateRatio();
    if (engine::Engine* e = engine::Engine::Current())
        e->screenChanged().Add(this, &GameManager::UpdateRatio);
    firstInitSound = false;
    isInMaintenance = false;

    androidAPIVersion = ParseAndroidApiVersion(OperatingSystemText());
}

void GameManager::OnDestroy() {
    if (!isTheInstance_) return;
    EventsManager::OnChangeSound.Remove(this, &GameManager::ChangeSound);
    if (engine::Engine* e = engine::Engine::Current())
        e->screenChanged().Remove(this, &GameManager::UpdateRatio);
    if (instance == this) instance = nullptr;
    isTheInstance_ = false;
}

void GameManager::OnApplicationPause(bool paused) {
    FocusAction(!paused);
}

void GameManager::LoadData() {
    // Has to come first: clearing after the subscriptions below would drop them too.
    EventsManager::ClearAllEvents();
    EventsManager::OnChangeSound.Add(this, &GameManager::ChangeSound);
    // The profile outlives the loading and follows the club rank it is given on the club chat.
    if (playerManager) playerManager->SubscribeRoleChanges();
    // The background rule of bot matches lives beside the manager and needs the start of every match.
    if (auto* rule = GetComponent<AntiSploitBackground>(); rule && rule->isActiveAndEnabled())
        rule->Subscribe();
}

// Matches the whole language name, case included, and falls back to English. "Catalan" gives "es",
// while "Dutch", absent from the table, gives "en".
std::string GameManager::DefaultLanguageFor(std::string_view systemLanguage) {
    static const std::pair<std::string_view, std::string_view> kTable[] = {
        {"Spanish", "es"},
        {"Basque", "es"},
        {"Catalan", "es"},
        {"Chinese", "ko"},
        {"ChineseSimplified", "ko"},
        {"ChineseTraditional", "ko"},
        {"Korean", "ko"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
    };
    for (const auto& [name, code] : kTable) {
        if (name == systemLanguage) return std::string(code);
    }
    return "en";
}

// Looks at the engine setting first, then at the LANG variable. With LANG "es_ES.UTF-8" the first
// two letters, "es", give "Spanish"; the names returned are the ones DefaultLanguageFor looks up.
std::string GameManager::SystemLanguage() {
    std::string configured = engine::Settings::Global().GetString("systemLanguage");
    if (!configured.empty()) return configured;
    const char* lang = std::getenv("LANG");
    if (!lang) return "Unknown";
    const std::string code = std::string(lang).substr(0, 2);
    static const std::pair<std::string_view, std::string_view> kIso[] = {
        {"es", "Spanish"}, {"eu", "Basque"},  {"ca", "Catalan"}, {"zh", "Chinese"},  {"ko", "Korean"},
        {"fr", "French"},  {"de", "German"},  {"it", "Italian"}, {"ja", "Japanese"}, {"pt", "Portuguese"},
        {"ru", "Russian"}, {"en", "English"}, {"nl", "Dutch"},
    };
    for (const auto& [iso, name] : kIso) {
        if (iso == code) return std::string(name);
    }
    return "Unknown";
}

// A stored choice wins over the system language. The code is written back even when derived, so a
// later change of the device language no longer alters the game's.
void GameManager::ActiveLanguage() {
    platform::Preferences& prefs = Prefs();
    std::string code = prefs.GetString(kKeyCurrentLanguage, "");
    if (code.empty()) code = DefaultLanguageFor(SystemLanguage());
    prefs.SetString(kKeyCurrentLanguage, code);
    currentLanguage = code;
    if (EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance()) table->ChangeLanguage(code);
}

void GameManager::UpdateRatio() {
    engine::Engine* e = engine::Engine::Current();
    // A zero width would make the division below meaningless; the previous flags are kept instead.
    if (!e || e->screenWidth() <= 0) return;
    const float ratio = static_cast<float>(e->screenHeight()) / static_cast<float>(e->screenWidth());
    // Height over width, so tall screens give large values. 1920 by 1080 is about 1.78 and sets
    // only isNormalRatio; 1024 by 768 is about 1.33 and sets both flags; 2400 by 1080 is about
    // 2.22 and sets neither.
    isNormalRatio = ratio < 1.8f;
    isIpad = ratio < 1.4f;
}

void GameManager::PostAudio(const std::string& eventName) {
    engine::AudioSystem::Post(eventName, gameObject());
}

void GameManager::SetAudio() {
    PostAudio(isSoundOn ? "UI_Setting_Fx_On" : "UI_Setting_Fx_Off");
    PostAudio(isMusicOn ? "UI_Setting_Music_On" : "UI_Setting_Music_Off");
}

// Leaves isSoundOn and isMusicOn alone, so a later SetAudio brings back the player's choice.
void GameManager::TurnOffAudio() {
    PostAudio("UI_Setting_Fx_Off");
    PostAudio("UI_Setting_Music_Off");
}

// Only stores the flags; whoever raises the event must have changed them beforehand.
void GameManager::ChangeSound() {
    Prefs().SetBool(kKeySoundActive, isSoundOn);
    Prefs().SetBool(kKeyMusicActive, isMusicOn);
}

void GameManager::UpdateGameStepInfo() {
    Prefs().SetInt(kKeyFtueStep, ftueStep);
}

// An unset hook counts as not connected. That branch also empties both linked accounts in the
// profile, saves just those two fields, and stores the wish not to connect for the next start.
void GameManager::ActionConnectionResultReceived() {
    const auto& connected = core::Services().gamesServicesConnected;
    if (connected && connected()) {
        Prefs().SetBool(kKeyWantConnectGameCenter, true);
        // This build runs on neither Android nor iOS: no account to check against the profile.
        gameCenterState = Structs::GameCenterState::Connected;
        return;
    }
    gameCenterState = Structs::GameCenterState::Disconnected;
    if (playerManager) {
        playerManager->pIosAccount("");
        playerManager->pGoogleAccount("");
        playerManager->SaveUser(
            true, {PlayerManager::UserFields::iosaccount, PlayerManager::UserFields::googleaccount});
    }
    wantToConnectGameCenter = false;
    Prefs().SetBool(kKeyWantConnectGameCenter, false);
}

// The address comes from gameVersionManager, so a call made before it is known ends with a warning
// and sends nothing.
engine::Routine GameManager::DisableID(int32_t id, int32_t idclub) {
    const std::string urlWS = gameVersionManager ? gameVersionManager->urlWS : std::string();
    if (urlWS.empty()) {
        engine::Log::Warning("GameManager.DisableID: no web-service address yet");
        co_return;
    }
    // Plain form, outside the web-request path: no retry, no network panel, the answer is not used.
    auto request = WebRequestDirector::Client().PostForm(
        urlWS + "disableID.php", {{"idPlayer", std::to_string(id)}, {"idClub", std::to_string(idclub)}});
    co_await platform::WaitForRequest(request);
}

GameManager::DateTime GameManager::Now() {
    if (deviceClock) return deviceClock();
    return std::chrono::system_clock::now();
}

// The focus flag makes repeated notifications harmless: a second gain or loss in a row returns
// before touching audio, clock or network.
void GameManager::FocusAction(bool condition) {
    if (condition) {
        if (applicationHasFocus) return;
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->WakeupFromSuspend();
        const DateTime now = Now();
        // Measures the time away, as the loss branch stamped timeFromFocus on leaving.
        const auto elapsed = now - timeFromFocus;
        timeFromFocus = now;
        // Without a game director there is no match status, and then neither the restart nor the
        // server time refresh below happens.
        const std::optional<core::MatchStatus> match = gameDirector ? core::CurrentMatch() : std::nullopt;
        const bool noGame = match && match->gameState == Structs::GameState::NoGame;
        if (networkDirector && adsDirector && purchaseDirector && facebookDirector && match &&
            elapsed >= kRestartAfterBackground) {
            const core::ServiceHooks& services = core::Services();
            // An unset hook reads as not busy. A running ad, purchase or login can itself send the
            // game to the background, and restarting on return would interrupt it.
            const auto busy = [](const std::function<bool()>& hook) { return hook && hook(); };
            if (!busy(services.isShowingAd) && !busy(services.isPurchasing) && !busy(services.isLogging) &&
                noGame) {
                // Runs the operation defined in the constructor 0.3 seconds later instead of
                // inside the focus notification.
                Invoke("ReconnectWithMessage", 0.3f);
            }
        }
        if (gameVersionManager && noGame) RefreshServerTime();
        applicationHasFocus = true;
    } else {
        if (!applicationHasFocus) return;
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->Suspend();
        const std::optional<core::MatchStatus> match = gameDirector ? core::CurrentMatch() : std::nullopt;
        // Bot matches are left alone. Against another player, a match past matchmaking and not yet
        // finished forces a reconnect as soon as the app loses focus, without waiting for the
        // return.
        if (match && networkDirector && !match->vsIA) {
            const Structs::GameState state = match->gameState;
            if (state != Structs::GameState::NoGame && state != Structs::GameState::Matchmaking &&
                state != Structs::GameState::FinishGame) {
                core::ForceReconnect();
            }
        }
        timeFromFocus = Now();
        applicationHasFocus = false;
    }
}

void GameManager::DoPause() {
    isPaused = !isPaused;
    engine::Time::SetTimeScale(isPaused ? 0.0f : 1.0f);
}

bool GameManager::Lotery(float percentage) {
    // With 25, draws from 0 up to and including 25 win, about one in four.
    return percentage >= CorvathUtils::RandomRangeFloat(0.0f, 100.0f);
}

std::string GameManager::GetMd5Hash(std::string_view text) {
    return CorvathUtils::Md5Sum(text);
}

int32_t GameManager::ParseAndroidApiVersion(std::string_view osText) {
    const size_t at = osText.find("API-");
    // Both digits must lie inside the text before they are read. "API-28" has its marker at 0 and
    // size 6, so it just passes and gives 28; "API-9" is too short and gives 0.
    if (at == std::string_view::npos || at + 6 > osText.size()) return 0;
    const char a = osText[at + 4];
    const char b = osText[at + 5];
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b)))
        return 0;
    return (a - '0') * 10 + (b - '0');
}

int64_t GameManager::SystemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // The widening comes before the multiplication so that it is done in 64 bits. 262144 pages of
    // 4096 bytes give 1024.
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

void GameManager::RefreshServerTime() {
    if (gameVersionManager) gameVersionManager->RefreshTime();
}
