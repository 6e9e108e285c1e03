/*
 * Checks how labels bound by LabelConfig or LanguageAsset get their text, and for LabelConfig also
 * their font, when the language changes. The set-up writes a key table, Korean and Chinese texts,
 * fonts and two text styles into a temporary resource folder, then starts a game manager in "ko".
 * The tests build labels with one of the two helpers, change the language through SwitchTo and
 * read back the text and the font's file name.
 */
#include "core/LabelConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/LanguageAsset.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "tests/core/LocalizationFixture.h"

namespace {

using Style = TextTypes::TEXT_TYPES;

class LabelConfigTest : public LocalizationTest {
  protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // Texts belong to keys by position: "Greeting" is entry 0 and "Lines" entry 1, so each
        // language's list has to keep this order.
        WriteKeys({"Greeting", "Lines"});
        WriteTexts("ko", {"ko greeting", "ko#lines"});
        WriteTexts("zh", {"zh greeting", "zh#lines"});
        // Each language has its own pair of fonts (title, body), so a label's font tells its language.
        platform::Json fonts = platform::Json::array();
        for (const char* code : {"es", "en", "pt", "fr", "it", "de", "ru", "ja", "ko", "zh"}) {
            const std::string c = code;
            // "ko" gets the serif pair, "zh" the mono pair, and the other eight codes share the
            // sans pair. A font check can therefore tell "ko", "zh" and the rest apart, but not
            // "en" from "fr".
            const bool serif = c == "ko", mono = c == "zh";
            fonts.push_back({{"language", c},
                             {"fontAssets",
                              {serif  ? "DejaVuSerif-Bold.ttf"
                               : mono ? "DejaVuSansMono-Bold.ttf"
                                      : "DejaVuSans-Bold.ttf",
                               serif  ? "DejaVuSerif.ttf"
                               : mono ? "DejaVuSansMono.ttf"
                                      : "DejaVuSans.ttf"}}});
        }
        WriteResource("FontLanguages", {{"fontLanguages", fonts}});
        WriteResource("TextTypes", {{"textTypes",
                                     {{{"Name", "TopBar"}, {"type", "TopBar"}, {"fontType", "TITLE"}},
                                      {{"Name", "BodyText"}, {"type", "BodyText"}, {"fontType", "BODY"}}}}});
        // Stored before the manager is created, so that ActiveLanguage finds "ko". The tests count
        // on starting in that language.
        prefs->SetString(GameManager::kKeyCurrentLanguage, "ko");
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->ActiveLanguage();
    }

    // No frame runs before this returns, and the tests read the text straight away, so LabelConfig
    // must have filled the label by then.
    engine::UILabel* MakeConfigLabel(const std::string& key, Style style, bool breaks = false) {
        engine::GameObject* go = engine::Resources::Build("Label", [&](engine::GameObject& root) {
            root.AddComponent<engine::UILabel>();
            auto* config = root.AddComponent<LabelConfig>();
            config->textType = style;
            config->hasTranslation = true;
            config->keyTranslation = key;
            config->hasBreakLine = breaks;
        });
        return go->GetComponent<engine::UILabel>();
    }
    engine::UILabel* MakeAssetLabel(const std::string& key, bool breaks = false) {
        engine::GameObject* go = engine::Resources::Build("Label", [&](engine::GameObject& root) {
            root.AddComponent<engine::UILabel>();
            auto* asset = root.AddComponent<LanguageAsset>();
            asset->keyTranslation = key;
            asset->hasBreakLine = breaks;
        });
        // Unlike MakeConfigLabel, this helper lets one frame pass before the label is read.
        Frame();
        return go->GetComponent<engine::UILabel>();
    }

    // What the settings do when the player picks a language.
    void SwitchTo(const std::string& code) {
        gm->currentLanguage = code;
        EasyLocalizationDataBase::Instance()->ChangeLanguage(code);
        // The event comes last because labels refresh on it. By then the manager and the text
        // table must already hold the new language.
        EventsManager::CastChangeLanguage();
    }

    static std::string FontFile(engine::UILabel* label) {
        const std::string& path = label->font()->path();
        // If the path has no slash, find_last_of returns npos, and npos + 1 wraps to 0, so the
        // whole path is returned.
        return path.substr(path.find_last_of('/') + 1);
    }

    GameManager* gm = nullptr;
};

TEST_F(LabelConfigTest, ALabelTakesTheFontOfItsStyleKindInTheCurrentLanguage) {
    const struct {
        Style style;
        const char* ko;
        const char* zh;
    } cases[] = {{Style::TopBar, "DejaVuSerif-Bold.ttf", "DejaVuSansMono-Bold.ttf"},
                 {Style::BodyText, "DejaVuSerif.ttf", "DejaVuSansMono.ttf"}};
    for (const auto& c : cases) {
        // Both cases show the same text; only the style differs. TopBar is of kind TITLE and takes
        // the first font of the language's pair, BodyText is of kind BODY and takes the second.
        engine::UILabel* label = MakeConfigLabel("Greeting", c.style);
        EXPECT_EQ(label->text(), "ko greeting");
        EXPECT_EQ(FontFile(label), c.ko);
        SwitchTo("zh");
        EXPECT_EQ(label->text(), "zh greeting");
        EXPECT_EQ(FontFile(label), c.zh);
        // Back to "ko", because the next case expects its new label to start in Korean.
        SwitchTo("ko");
    }
}

TEST_F(LabelConfigTest, HiddenLabelsCatchUpOnlyWhenBoundByLabelConfig) {
    engine::UILabel* config = MakeConfigLabel("Greeting", Style::BodyText);
    engine::UILabel* asset = MakeAssetLabel("Greeting");
    // The control: this label stays visible, so its change to Chinese proves that the switch
    // reaches LanguageAsset labels and that the other one missed it by being hidden.
    engine::UILabel* shownAsset = MakeAssetLabel("Greeting");
    EXPECT_EQ(asset->text(), "ko greeting");
    config->gameObject()->SetActive(false);
    asset->gameObject()->SetActive(false);
    SwitchTo("zh");
    EXPECT_EQ(shownAsset->text(), "zh greeting");
    config->gameObject()->SetActive(true);
    asset->gameObject()->SetActive(true);
    EXPECT_EQ(config->text(), "zh greeting");
    EXPECT_EQ(FontFile(config), "DejaVuSansMono.ttf");
    EXPECT_EQ(asset->text(), "ko greeting") << "it waits for the next change of language";
    // The hidden-then-shown label already reads "ko greeting", so this switch alone proves little.
    // The one to "zh" after it shows that the label is listening again.
    SwitchTo("ko");
    EXPECT_EQ(asset->text(), "ko greeting");
    SwitchTo("zh");
    EXPECT_EQ(asset->text(), "zh greeting");
}

TEST_F(LabelConfigTest, ALanguageWithoutTextsChangesTheFontsButKeepsTheTexts) {
    engine::UILabel* label = MakeConfigLabel("Greeting", Style::BodyText);
    // "en" has an entry in the font table, but the set-up wrote no texts for it. The two therefore
    // part ways: the font follows the language, while the label keeps its last text.
    SwitchTo("en");
    EXPECT_EQ(label->text(), "ko greeting");
    EXPECT_EQ(FontFile(label), "DejaVuSans.ttf");
}

TEST_F(LabelConfigTest, HashesBecomeLineBreaksOnlyWhenAsked) {
    EXPECT_EQ(MakeConfigLabel("Lines", Style::BodyText, true)->text(), "ko\nlines");
    EXPECT_EQ(MakeConfigLabel("Lines", Style::BodyText, false)->text(), "ko#lines");
    EXPECT_EQ(MakeAssetLabel("Lines", true)->text(), "ko\nlines");
    EXPECT_EQ(MakeAssetLabel("Lines", false)->text(), "ko#lines");
}

}  // namespace
