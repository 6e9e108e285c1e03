/*
 * Checks the table that turns text keys into the texts of the current language. The fixture writes
 * one list of keys and one list of texts for each language, and an entry is found by its position
 * in both. The shared instance loads its texts when a lookup finds none loaded, or when the
 * language is changed; a failed change leaves the loaded texts alone. Lookups never fail loudly:
 * whatever cannot be found reads as an empty text.
 */
#include "core/EasyLocalizationDataBase.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/core/LocalizationFixture.h"

namespace {

class EasyLocalizationDataBaseTest : public LocalizationTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, as the lists are written with its helpers.
        LocalizationTest::SetUp();
        // Play stands at positions 0 and 3 and one key is blank, so the lists hold both odd cases.
        // Goal is at position 5 and pairs with the sixth text.
        WriteKeys({"Play", "", "Title", "Play", "Empty", "Goal"});
        WriteTexts("en", {"Play!", "unused", "Kickvale", "Second play", "", "Goal!"});
        WriteTexts("es", {"¡Jugar!", "", "Kickvale", "Otra vez", "", "¡Gol!"});
    }
};

TEST_F(EasyLocalizationDataBaseTest, LookupsTrimKeysKeepTheFirstOfRepeatedKeysAndGiveEmptyForTheRest) {
    // Starts before the table is first asked for, because the warning about the repeated key
    // appears while loading.
    engine::LogCapture log;
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    ASSERT_NE(table, nullptr);
    table->ChangeLanguage("en");
    EXPECT_TRUE(log.Contains("Repeated entry Play"));
    // Blanks, tabs and line breaks around a key are ignored, but case counts. An existing key with
    // an empty text and a missing key give the same answer.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"Play", "Play!"},
        {"  Play\t", "Play!"},
        {"Title", "Kickvale"},
        {"Goal \n", "Goal!"},
        {"Empty", ""},
        {"Missing", ""},
        {"", ""},
        {"   ", ""},
        {"play", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table->GetTextValue(c.key), c.text) << '"' << c.key << '"';
}

TEST_F(EasyLocalizationDataBaseTest, ALanguageWithoutTextsKeepsThePreviousOnes) {
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->language, "es") << "the table starts in Spanish";
    EXPECT_EQ(table->GetTextValue("Goal"), "¡Gol!");
    // The second code names English in the form of a path and must not load it either.
    for (const char* code : {"fr", "../localization/en", ""}) {
        table->ChangeLanguage(code);
        EXPECT_EQ(table->GetTextValue("Goal"), "¡Gol!") << '"' << code << '"';
    }
    // The refused codes do not block a later valid change.
    table->ChangeLanguage("en");
    EXPECT_EQ(table->GetTextValue("Goal"), "Goal!");
}

TEST_F(EasyLocalizationDataBaseTest, AnEmptyMapTriesToLoadAgainOnEveryLookup) {
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    ASSERT_NE(table, nullptr);
    // Sets the field directly, so nothing is loaded yet. The first lookup finds no German texts;
    // the second succeeds because the list has been written in between.
    table->language = "de";
    EXPECT_EQ(table->GetTextValue("Goal"), "");
    WriteTexts("de", {"Spielen!", "", "Kickvale", "", "", "Tor!"});
    EXPECT_EQ(table->GetTextValue("Goal"), "Tor!");
}

TEST_F(EasyLocalizationDataBaseTest, WithoutAKeyTableEveryTextIsEmpty) {
    std::filesystem::remove(resources.path() + "/localization/EasyLocDataBase.json");
    // Drops the shared instance, so the next access has to read the files again and finds no key
    // list.
    EasyLocalizationDataBase::Reset();
    engine::LogCapture quiet;
    EXPECT_EQ(EasyLocalizationDataBase::Instance(), nullptr);
    // Both helpers have to cope with the null instance.
    EXPECT_EQ(EasyLocalizationDataBase::Text("Goal"), "");
    EXPECT_EQ(CorvathUtils::GetTextFromSmartLoc("Goal"), "");
}

TEST_F(EasyLocalizationDataBaseTest, TheGameManagersLanguageReachesTheTable) {
    // Stored before the manager is made, so it is there when ActiveLanguage reads it. The table
    // would otherwise start in Spanish.
    prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->ActiveLanguage();
    EXPECT_EQ(gm->currentLanguage, "en");
    EXPECT_EQ(CorvathUtils::GetTextFromSmartLoc("Goal"), "Goal!");
}

}  // namespace
