/*
 * Shows the player's settings and changes them at their owners. A button handler alters the game
 * manager, the preferences or a login service, and a Set method then reads that state back and
 * redraws the switch, so the panel keeps no copy of its own. Setup redraws everything and
 * registers the close action for the back key; OnClose withdraws it and hides the panel. Sign-in
 * and sign-out finish later in callbacks, which check that the panel still exists before they
 * touch it.
 */
#include "ui/PanelSettings.h"

#include <algorithm>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "shop/GameServicesManager.h"
#include "social/FacebookDirector.h"
#include "ui/AndroidBack.h"
#include "ui/MenuTemplates.h"
#include "ui/PanelCredits.h"

namespace {

// Filled by Awake or on first use, and emptied by the process reset so that no panel is carried
// over.
engine::Ref<PanelSettings> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr const char* kHelpSubject = "Support from Kickvale";
constexpr const char* kHelpBody = "Hello, my GUID is: ";

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Either stored account name is enough; without a player the answer is false. This reads the
// player's data, not the services manager's connection state, and the two can differ.
bool HasGamesServicesAccount() {
    const PlayerManager* player = Player();
    return player && (!player->pGoogleAccount().empty() || !player->pIosAccount().empty());
}

// Reaches the overlay through the menu rather than this panel, so a late callback can clear it
// even when the panel is gone. Without a menu or overlay it does nothing.
void SetWaitOverlay(bool shown) {
    MenuDirector* menu = MenuDirector::Instance();
    PanelTransitions* overlay = menu ? menu->panelWaitAdsMenu.get() : nullptr;
    if (!overlay) return;
    if (shown) {
        overlay->Show(0.0f);
    } else {
        overlay->Hide();
    }
}

}  // namespace

PanelSettings* PanelSettings::Instance() {
    if (instance) return instance.get();
    // The templates must be registered before the next line asks for one by path.
    MenuTemplates::Register();
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

PanelSettings::PanelSettings() {
    // OnFacebook schedules this operation by name with Invoke, so the two strings must stay
    // identical.
    DefineOperation("SetLabelFacebook", [this] { SetLabelFacebook(); });
}

void PanelSettings::Awake() {
    // The first panel to wake stays the shared one; a later one does not replace it.
    if (!instance) instance = this;
}

// Subscribed only while enabled, and OnDisable removes the same pair. A login missed in between is
// picked up by Setup, which redraws the label.
void PanelSettings::OnEnable() {
    EventsManager::OnFacebookConnected.Add(this, &PanelSettings::SetLabelFacebook);
}

void PanelSettings::OnDisable() {
    EventsManager::OnFacebookConnected.Remove(this, &PanelSettings::SetLabelFacebook);
}

void PanelSettings::Setup() {
    SetAudio();
    SetLabelFacebook();
    SetLabelConnection();
    SetText(labVersion.get(),
            "v" + engine::Settings::Global().GetString(GameVersionManager::kGameVersionSetting,
                                                       GameVersionManager::kDefaultGameVersion));
    SetLabelCenter();
    // Pairs with the removal in OnClose: both must name the same object and method.
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelSettings::OnClose);
}

void PanelSettings::SetSwitch(engine::UISprite* button, bool on) {
    if (button) button->spriteName(on ? kSpriteOn : kSpriteOff);
}

// The inner call is the game manager's method of the same name, not a recursion. Both switches are
// redrawn whichever was pressed. Their "On" and "Off" are fixed texts, which is why OnLanguage
// need not call this.
void PanelSettings::SetAudio() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetAudio();
    SetSwitch(buttonMusic.get(), gm->isMusicOn);
    SetText(labMusic.get(), gm->isMusicOn ? "On" : "Off");
    SetSwitch(buttonSFX.get(), gm->isSoundOn);
    SetText(labSFX.get(), gm->isSoundOn ? "On" : "Off");
}

// Also runs as the connection event's handler and as the delayed step after a logout, so it reads
// the state afresh. A missing manager or director counts as logged out.
void PanelSettings::SetLabelFacebook() {
    GameManager* gm = GameManager::Instance();
    const bool loggedIn = gm && gm->facebookDirector && gm->facebookDirector->isLoggedIn;
    SetSwitch(buttonFacebook.get(), loggedIn);
    SetText(labFacebook.get(),
            EasyLocalizationDataBase::Text(loggedIn ? "OpcionesFacebookOn" : "OpcionesFacebookOff"));
}

void PanelSettings::SetLabelConnection() {
    const bool connected = HasGamesServicesAccount();
    SetSwitch(buttonCenter.get(), connected);
    SetText(labCenter.get(),
            EasyLocalizationDataBase::Text(connected ? "OpcionesGoogleOn" : "OpcionesGoogleOff"));
}

void PanelSettings::SetLabelCenter() {
    SetText(labTextCenter.get(), "Google Play");
    SetText(labGoogleSign.get(), EasyLocalizationDataBase::Text("OpcionesSafeGuard"));
}

void PanelSettings::OnMusic() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The flag flips before the two calls, so the redraw shows the new state: from true to false,
    // the label goes from "On" to "Off".
    gm->isMusicOn = !gm->isMusicOn;
    gm->ChangeSound();
    SetAudio();
}

void PanelSettings::OnSFX() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->isSoundOn = !gm->isSoundOn;
    gm->ChangeSound();
    SetAudio();
}

void PanelSettings::OnFacebook() {
    GameManager* gm = GameManager::Instance();
    FacebookDirector* facebook = gm ? gm->facebookDirector.get() : nullptr;
    if (!facebook) return;
    if (!facebook->isLoggedIn) {
        // Nothing is redrawn here, since the login has yet to finish; the connection event updates
        // the label.
        facebook->Login();
        return;
    }
    facebook->Logout();
    // The label is refreshed kLogoutRefresh, one second, after the logout call, because the panel
    // subscribes to no logout event.
    Invoke("SetLabelFacebook", kLogoutRefresh);
}

// Signs out when an account is stored and signs in otherwise. The overlay goes up first, so every
// way out of this method, early return or callback, has to take it down again.
void PanelSettings::OnGameCenter() {
    SetWaitOverlay(true);
    GameServicesManager* services = GameServicesManager::Instance();
    // The callbacks capture this reference instead of a bare this, and test it when the answer
    // arrives.
    engine::Ref<PanelSettings> self(this);
    if (!services) {
        SetWaitOverlay(false);
        return;
    }
    if (HasGamesServicesAccount()) {
        services->Logout([self] {
            if (GameManager* gm = GameManager::Instance()) gm->ActionConnectionResultReceived();
            if (PanelSettings* panel = self.get()) {
                panel->SetLabelConnection();
                // This build runs on no phone: the block shows while the sign-in is disconnected.
                const GameServicesManager* s = GameServicesManager::Instance();
                if (panel->containerGoogleCenter && s) {
                    panel->containerGoogleCenter->SetActive(
                        s->connectionState == GameServicesManager::ConnectionStates::Disconnected);
                }
            }
            // Outside the panel check, so the overlay goes away even if the panel no longer
            // exists.
            SetWaitOverlay(false);
        });
        return;
    }
    // The manager answers only a sign-in that starts from Disconnected; any other state starts none, and
    // the overlay must not wait for an answer that never comes.
    if (services->connectionState != GameServicesManager::ConnectionStates::Disconnected) {
        SetWaitOverlay(false);
        return;
    }
    services->Login([self](GameServicesManager::ConnectionStates state) {
        // Any other answer leaves the label as it was; only the overlay is removed.
        if (state == GameServicesManager::ConnectionStates::Connected) {
            if (GameManager* gm = GameManager::Instance()) gm->ActionConnectionResultReceived();
            if (PanelSettings* panel = self.get()) panel->SetLabelConnection();
        }
        SetWaitOverlay(false);
    });
}

std::string PanelSettings::NextLanguage(std::string_view code) {
    const auto it = std::find(kLanguages.begin(), kLanguages.end(), code);
    // The order of the tests matters: it + 1 is formed only once the code has been found. "en"
    // gives "es", while "zh", the last, and an unlisted code such as "xx" both give "en".
    if (it == kLanguages.end() || it + 1 == kLanguages.end()) return std::string(kLanguages.front());
    return std::string(*(it + 1));
}

// The new code goes to the manager, the preferences and the text table before any label is
// redrawn, because the labels take their words from the table. The event comes last, so its
// listeners find the new language in place. Without a table the choice is still saved.
void PanelSettings::OnLanguage() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const std::string code = NextLanguage(gm->currentLanguage);
    gm->currentLanguage = code;
    platform::Preferences::Current().SetString(GameManager::kKeyCurrentLanguage, code);
    if (EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance()) table->ChangeLanguage(code);
    SetLabelFacebook();
    SetLabelConnection();
    SetLabelCenter();
    EventsManager::CastChangeLanguage();
}

void PanelSettings::OnCredits() {
    if (panelCredits) panelCredits->Setup();
}

// Subject and body are escaped because their spaces and line break would not fit in a link, and an
// "&" would start a new field. The address is inserted as given.
std::string PanelSettings::HelpMailLink(const std::string& address, const std::string& guid) {
    return "mailto:" + address + "?subject=" + CorvathUtils::MyEscapeURL(kHelpSubject) +
           "&body=" + CorvathUtils::MyEscapeURL(kHelpBody + guid + "\r\n");
}

void PanelSettings::OnHelp() {
    // Without a player the GUID is empty, and the mail still opens with its opening words.
    const PlayerManager* player = Player();
    platform::UrlOpener::Open(HelpMailLink(engine::Settings::Global().GetString(kSupportAddressSetting),
                                           player ? player->pGuid() : std::string()));
}

void PanelSettings::OnPrivacy() {
    platform::UrlOpener::Open(engine::Settings::Global().GetString(kPrivacySetting));
}

void PanelSettings::OnTerms() {
    platform::UrlOpener::Open(engine::Settings::Global().GetString(kTermsSetting));
}

void PanelSettings::OnClose() {
    // Withdrawn before the hide, so that a back press during the closing does not call this again.
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelSettings::OnClose);
    Hide();
}
