// The settings popup of the main menu: the music and sound switches, the social-network login, the
// games-services sign-in, the language switch that cycles through the ten languages, help by mail, the
// privacy and terms pages, the credits and the version. The settings themselves belong to the game
// manager and the preference store; the panel shows them and changes them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelCredits;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PanelSettings : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelSettings";
    static constexpr const char* kSpriteOn = "Spr_ButtonGreenSmall";
    static constexpr const char* kSpriteOff = "Spr_ButtonGreySmall";
    // The language codes in the order the language button cycles through them.
    static constexpr std::array<std::string_view, 10> kLanguages = {"en", "es", "pt", "fr", "it",
                                                                    "de", "ru", "ja", "ko", "zh"};
    // Settings that hold the help mail's address and the two pages' addresses.
    static constexpr const char* kSupportAddressSetting = "supportEmail";
    static constexpr const char* kPrivacySetting = "privacyPolicyUrl";
    static constexpr const char* kTermsSetting = "termsUrl";
    // The delay before the social button shows the state after a logout.
    static constexpr float kLogoutRefresh = 1.0f;

    // The panel, created on first use under the menu panel; null when it cannot be made.
    [[nodiscard]] static PanelSettings* Instance();

    PanelSettings();

    engine::Ref<engine::UISprite> buttonMusic;
    engine::Ref<engine::UILabel> labMusic;
    engine::Ref<engine::UISprite> buttonSFX;
    engine::Ref<engine::UILabel> labSFX;
    engine::Ref<engine::UISprite> buttonFacebook;
    engine::Ref<engine::UILabel> labFacebook;
    engine::Ref<engine::UISprite> buttonCenter;
    engine::Ref<engine::UILabel> labCenter;
    engine::Ref<engine::UILabel> labLanguage;
    engine::Ref<engine::UILabel> labVersion;
    engine::Ref<engine::UILabel> labGoogleSign;
    engine::Ref<engine::UILabel> labTextCenter;
    engine::Ref<engine::GameObject> containerGoogleCenter;
    engine::Ref<PanelCredits> panelCredits;

    // Fills the panel and puts its close on the back-key list; the settings button then shows it.
    void Setup();

    void OnMusic();
    void OnSFX();
    void OnFacebook();
    void OnGameCenter();
    void OnLanguage();
    void OnCredits();
    void OnHelp();
    void OnPrivacy();
    void OnTerms();
    void OnParents() {}
    void OnClose();

    void SetAudio();
    void SetLabelFacebook();
    void SetLabelConnection();
    void SetLabelCenter();
    void SetLabelLanguage() {}

    // The code after `code` in the cycle; "en" after the last one and for a code outside the list.
    [[nodiscard]] static std::string NextLanguage(std::string_view code);
    // "mailto:" + address + "?subject=" + the escaped subject + "&body=" + the escaped body with the GUID.
    [[nodiscard]] static std::string HelpMailLink(const std::string& address, const std::string& guid);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void SetSwitch(engine::UISprite* button, bool on);
};
