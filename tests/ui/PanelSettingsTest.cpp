// The settings panel in the menu: the sound and music switches (stored and reaching the audio's switches
// through the shipped sound bank), the language cycle, help, the pages, the credits, the games-services
// sign-in and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "platform/UrlOpener.h"
#include "shop/GameServicesManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/AndroidBack.h"
#include "ui/PanelCredits.h"
#include "ui/PanelSettings.h"

namespace menu_test {
namespace {

// Opens the panel as a player would, by a tap on the menu's button. A failed ASSERT ends SetUp and
// googletest then skips the test body, so the tests can use settings without a null check.
class PanelSettingsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        Tap(engine::GameObject::Find("ButtonSettings"));
        Run(0.5);
        settings = PanelSettings::Instance();
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->isShowing);
    }
    // The waiting overlay belongs to the menu, not to the settings panel whose sign-in button is
    // tested with it.
    PanelTransitions* WaitOverlay() const { return menu->panelWaitAdsMenu.get(); }

    PanelSettings* settings = nullptr;
};

TEST_F(PanelSettingsTest, TheSwitchesStoreTheSettingAndFlipTheAudiosSwitch) {
    // Pointers to members let one loop run both switches: on picks the audio system's query, label
    // and sprite pick the panel's widgets.
    struct Case {
        const char* button;
        const char* key;
        const char* offEvent;
        bool (engine::AudioSystem::*on)() const;
        engine::Ref<engine::UILabel> PanelSettings::*label;
        engine::Ref<engine::UISprite> PanelSettings::*sprite;
    };
    const Case cases[] = {
        {"ButtonMusic", "MUSIC_ACTIVE", "UI_Setting_Music_Off", &engine::AudioSystem::musicOn,
         &PanelSettings::labMusic, &PanelSettings::buttonMusic},
        {"ButtonSFX", "SOUND_ACTIVE", "UI_Setting_Fx_Off", &engine::AudioSystem::soundOn,
         &PanelSettings::labSFX, &PanelSettings::buttonSFX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied so that posted.front() is the sound of this tap and not one from an earlier
        // step.
        audio->recorder()->Clear();
        Tap(engine::GameObject::Find(c.button));
        // The default is the opposite of the expected value, here and after the second tap, so a
        // setting that was never stored fails the check.
        EXPECT_FALSE(prefs->GetBool(c.key, true));
        EXPECT_FALSE((audio->*c.on)());
        EXPECT_EQ((settings->*c.label)->text(), "Off");
        EXPECT_EQ((settings->*c.sprite)->spriteName(), "Spr_ButtonGreySmall");
        const std::vector<std::string> posted = Posted();
        ASSERT_FALSE(posted.empty());
        EXPECT_EQ(posted.front(), "UI_Tap_Basic");
        EXPECT_NE(std::find(posted.begin(), posted.end(), c.offEvent), posted.end());

        Tap(engine::GameObject::Find(c.button));
        EXPECT_TRUE(prefs->GetBool(c.key, false));
        EXPECT_TRUE((audio->*c.on)());
        EXPECT_EQ((settings->*c.label)->text(), "On");
        EXPECT_EQ((settings->*c.sprite)->spriteName(), "Spr_ButtonGreenSmall");
    }
    // With the music off the menu's music is posted muted.
    Tap(engine::GameObject::Find("ButtonMusic"));
    EXPECT_FALSE(gm->isMusicOn);
    // A muted event still reaches the recorder; its audible flag is what tells that nothing is
    // heard.
    engine::AudioSystem::Post("UI_Intro_MusicMenu", nullptr);
    EXPECT_FALSE(audio->recorder()->posted().back().audible);
}

TEST_F(PanelSettingsTest, TheLanguageCyclesThroughTheTenCodesStoringEachAndRelabelling) {
    // The game starts in English, so the first tap gives es and the tenth comes back to en.
    const std::vector<std::string> cycle = {"es", "pt", "fr", "it", "de", "ru", "ja", "ko", "zh", "en"};
    for (const std::string& code : cycle) {
        Tap(engine::GameObject::Find("ButtonLanguage"));
        EXPECT_EQ(prefs->GetString("CURRENT_LANGUAGE", ""), code);
        EXPECT_EQ(gm->currentLanguage, code);
        if (code == "es") {
            EXPECT_EQ(settings->labLanguage->text(), "Español");
            EXPECT_EQ(settings->labFacebook->text(), "Entrar");
            // This label is on the menu's match tab, so the relabelling has to reach beyond the
            // settings panel.
            EXPECT_EQ(engine::GameObject::Find("ContainerMatch")
                          ->FindChild("ButtonMatch")
                          ->FindChild("Lab")
                          ->GetComponent<engine::UILabel>()
                          ->text(),
                      "JUGAR");
        }
    }
    EXPECT_EQ(settings->labLanguage->text(), "English");
    EXPECT_EQ(settings->labCenter->text(), "Sign in");

    // Written straight into the manager, because tapping never leads to a code that the cycle
    // lacks.
    gm->currentLanguage = "nl";
    Tap(engine::GameObject::Find("ButtonLanguage"));
    EXPECT_EQ(prefs->GetString("CURRENT_LANGUAGE", ""), "en") << "a code outside the cycle goes to English";
}

TEST_F(PanelSettingsTest, HelpWritesAMailWithTheEscapedGuidAndThePagesOpenTheirAddresses) {
    // The addresses are read from the global settings, so they are set before the taps that use
    // them.
    engine::Settings::Global().Set("supportEmail", "help@kickvale.example");
    engine::Settings::Global().Set("privacyPolicyUrl", "https://kickvale.example/privacy");
    engine::Settings::Global().Set("termsUrl", "https://kickvale.example/terms");
    player->pGuid("1234");
    Tap(engine::GameObject::Find("ButtonHelp"));
    // Subject and body are percent-escaped: %20 is a space, %2c a comma, %3a a colon and %0d%0a a
    // line break, none of which except the comma and colon may stand in an address as they are.
    EXPECT_EQ(platform::UrlOpener::LastOpened(),
              "mailto:help@kickvale.example?subject=Support%20from%20Kickvale"
              "&body=Hello%2c%20my%20GUID%20is%3a%201234%0d%0a");
    Tap(engine::GameObject::Find("Privacy"));
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://kickvale.example/privacy");
    Tap(engine::GameObject::Find("Terms"));
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://kickvale.example/terms");
    EXPECT_EQ(settings->labVersion->text(), "v1.0.0");
}

TEST_F(PanelSettingsTest, TheCreditsScrollUpEachFrameUntilTheirLimitAndStartAgainFromTheTop) {
    Tap(engine::GameObject::Find("ButtonCredits"));
    PanelCredits* credits = settings->panelCredits.get();
    ASSERT_TRUE(credits->isShowing);
    // Set before Setup, which takes the text back to the top however far it has moved since the
    // tap.
    credits->speed = 4.0f;
    credits->limitMove = 30.0f;
    engine::GameObject* scroll = credits->scroll->gameObject();
    credits->Setup();
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 0.0f) << "from the top";
    Frame(kFrame);
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 4.0f) << "units per frame, whatever the frame's length";
    // One long frame still moves the text by a single step, from 4 to 8.
    Frame(0.5);
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 8.0f);
    // The limit ends the movement but does not cut a step short: 28 is still below 30, so one more
    // step goes to 32, and there it stays.
    Run(2.0);
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 32.0f) << "it stops once past the limit";
    credits->Setup();
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 0.0f);
    Frame(kFrame);
    EXPECT_FLOAT_EQ(scroll->localPosition().y, 4.0f);
    // Looked up below the credits, because the settings panel has a child of the same name.
    Tap(credits->gameObject()->FindChild("Close"));
    Run(0.5);
    EXPECT_FALSE(credits->isShowing);
    EXPECT_TRUE(settings->isShowing) << "closing the credits leaves the settings open";
}

TEST_F(PanelSettingsTest, TheGamesServicesButtonAlwaysReleasesItsWaitingOverlay) {
    auto* services = gm->gameObject()->AddComponent<GameServicesManager>();
    using State = GameServicesManager::ConnectionStates;
    struct Case {
        const char* name;
        State state;
        const char* account;
        const char* label;
    };
    // However the tap ends, 0.5 s later the overlay has to be gone, no account linked and the
    // button offering a sign-in.
    const Case cases[] = {
        {"a sign-in that fails", State::Disconnected, "", "Sign in"},
        {"no sign-in starts while one is under way", State::Connecting, "", "Sign in"},
        {"a sign-out of the linked account", State::Connected, "g-42", "Sign in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is set by hand, and SetLabelConnection brings the button into line with it and
        // the account before the tap.
        services->connectionState = c.state;
        player->pGoogleAccount(c.account);
        settings->SetLabelConnection();
        Tap(engine::GameObject::Find("ButtonCenter"));
        Run(0.5);
        EXPECT_FALSE(WaitOverlay()->isShowing);
        EXPECT_EQ(settings->labCenter->text(), c.label);
        EXPECT_EQ(player->pGoogleAccount(), "");
    }
    EXPECT_TRUE(settings->containerGoogleCenter->activeSelf());
}

TEST_F(PanelSettingsTest, TheBackKeyClosesTheSettingsAndTheCloseButtonSoundsItsOwnTap) {
    engine::KeyInput::Press("escape");
    Run(0.5);
    EXPECT_FALSE(settings->isShowing);
    // Closing by the key or by the button has to leave no back action on the list, so that none
    // outlives the panel.
    EXPECT_TRUE(AndroidBack::Instance()->listActions.empty());

    Tap(engine::GameObject::Find("ButtonSettings"));
    Run(0.5);
    ASSERT_TRUE(settings->isShowing);
    // Emptied after the panel has opened, so that front() is the sound of the close button and not
    // of ButtonSettings.
    audio->recorder()->Clear();
    Tap(settings->gameObject()->FindChild("Close"));
    Run(0.5);
    EXPECT_FALSE(settings->isShowing);
    EXPECT_EQ(Posted().front(), "UI_Tap_Close");
    EXPECT_TRUE(AndroidBack::Instance()->listActions.empty());
}

}  // namespace
}  // namespace menu_test
