// The one manager object that lives from the first scene to the end of the process: the service locator
// of the game (every director and manager stores itself in its field here), the settings flags kept in
// the preference store, the language choice, the screen-shape flags, the games-services sign-in state and
// the focus and pause handling of the application.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class SplashDirector;
class NetworkDirector;
class ChatDirector;
class MenuDirector;
class GameDirector;
class TutorialMatchDirector;
class GameInfoManager;
class GameVersionManager;
class PlayerManager;
class IABehaviour;
class ChestsManager;
class GeoDataManager;
class RankingManager;
class TutorialGameDirector;
class TutorialMenuDirector;
class FacebookDirector;
class FriendsManager;
class PurchaseDirector;
class RecoverPlayerDirector;
class PanelMessagesDirector;
class NewsManager;
class AdsDirector;
class FPSCounter;
class PingManager;
class LeaguesManager;
class SeasonsManager;
class RescuePurchase;
class PracticeMode;
class PanelConvertGemsDirector;
class BubbleInfoDirector;
class PanelTransitions;
class TextTypes;
class FontLanguage;

class GameManager : public engine::Component {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // Preference keys.
    static constexpr const char* kKeyIsDebug = "IS_DEBUG";
    static constexpr const char* kKeyFirstSession = "FIRST_SESSION";
    static constexpr const char* kKeyFtueStep = "FTUE_STEP";
    static constexpr const char* kKeyNotificationActive = "NOTIFICATION_ACTIVE";
    static constexpr const char* kKeySoundActive = "SOUND_ACTIVE";
    static constexpr const char* kKeyMusicActive = "MUSIC_ACTIVE";
    static constexpr const char* kKeyWantConnectGameCenter = "WANT_CONNECT_GAME_CENTER";
    static constexpr const char* kKeyCurrentLanguage = "CURRENT_LANGUAGE";
    static constexpr const char* kKeyIdPlayer = "IDPLAYER";
    // The setting that sets DebugGame as "IS_DEBUG" does.
    static constexpr const char* kSettingDebugGame = "debugGame";

    // Time in the background after which a return to the foreground restarts the game.
    static constexpr std::chrono::minutes kRestartAfterBackground{4};

    GameManager();
    ~GameManager() override;

    // The one game manager; null before the first scene made it and after it was destroyed.
    static GameManager* Instance() { return instance; }

    // ---- fields, in the game's order ----
    bool DebugGame = false;
    engine::Ref<SplashDirector> splashDirector;
    engine::Ref<NetworkDirector> networkDirector;
    engine::Ref<ChatDirector> chatDirector;
    engine::Ref<MenuDirector> menuDirector;
    engine::Ref<GameDirector> gameDirector;
    engine::Ref<TutorialMatchDirector> tutorialMatchDirector;
    engine::Ref<GameInfoManager> gameInfoManager;
    engine::Ref<GameVersionManager> gameVersionManager;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<IABehaviour> iaController;
    engine::Ref<ChestsManager> chestsManager;
    engine::Ref<GeoDataManager> geoDataManager;
    engine::Ref<RankingManager> rankingManager;
    engine::Ref<TutorialGameDirector> tutorialGameDirector;
    engine::Ref<TutorialMenuDirector> tutorialMenuDirector;
    engine::Ref<FacebookDirector> facebookDirector;
    engine::Ref<FriendsManager> friendsManager;
    engine::Ref<PurchaseDirector> purchaseDirector;
    engine::Ref<RecoverPlayerDirector> recoverPlayerDirector;
    engine::Ref<PanelMessagesDirector> panelMessagesDirector;
    engine::Ref<NewsManager> newsManager;
    engine::Ref<AdsDirector> adsDirector;
    engine::Ref<FPSCounter> fpsCounter;
    engine::Ref<PingManager> pingManager;
    engine::Ref<LeaguesManager> leaguesManager;
    engine::Ref<SeasonsManager> seasonsManager;
    engine::Ref<RescuePurchase> rescuePurchase;
    engine::Ref<PracticeMode> practiceMode;
    engine::Ref<PanelConvertGemsDirector> panelConvertGemsDirector;
    engine::Ref<BubbleInfoDirector> bubbleInfoDirector;
    engine::Ref<PanelTransitions> panelNoInternet;
    std::string currentLanguage;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isNotificationsOn = true;
    bool isPaused = false;
    bool tutorialGameActive = false;
    bool tutorialMenuActive = false;
    Structs::GameCenterState gameCenterState = Structs::GameCenterState::None;
    bool isNormalRatio = true;
    bool isIpad = false;
    bool standardMemory = true;
    bool firstSession = true;
    bool firstInitSound = false;
    bool wantToConnectGameCenter = true;
    int32_t ftueStep = 0;
    std::map<std::string, std::string> productsBuy;
    std::map<std::string, std::string> productsBuyID;
    std::shared_ptr<TextTypes> textTypes;
    std::shared_ptr<FontLanguage> fontLanguages;
    bool isInMaintenance = false;
    int32_t androidAPIVersion = 0;
    DateTime timeFromFocus{};
    bool applicationHasFocus = true;

    // ---- operations ----
    void LoadData();
    void ActiveLanguage();
    // The default language code for a system language name ("Spanish", "ChineseSimplified", ...).
    static std::string DefaultLanguageFor(std::string_view systemLanguage);
    // The device's language name: the setting "systemLanguage", else derived from the LANG environment.
    static std::string SystemLanguage();
    // The screen-shape flags from the screen's size; runs again whenever the screen's size changes.
    void UpdateRatio();
    void SetAudio();
    void TurnOffAudio();
    void ChangeSound();
    void UpdateGameStepInfo();
    void ActionConnectionResultReceived();
    engine::Routine DisableID(int32_t id, int32_t idclub);
    void FocusAction(bool condition);
    void DoPause();
    static bool Lotery(float percentage);
    static std::string GetMd5Hash(std::string_view text);

    // Parses the Android API level out of an operating-system description ("... API-29 ..."); 0 when absent.
    static int32_t ParseAndroidApiVersion(std::string_view osText);

    // Device clock used by the focus handling; tests replace it (empty: the system clock).
    static inline std::function<DateTime()> deviceClock;
    static DateTime Now();
    // The device's physical memory in MB (0 when the system does not tell).
    static int64_t SystemMemoryMB();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    static inline GameManager* instance = nullptr;
    static inline bool kitColorsCreated = false;
    static const bool resetRegistered_;
    bool isTheInstance_ = false;

    void PostAudio(const std::string& eventName);
    // Refreshes the server clock through the version service.
    void RefreshServerTime();
};
