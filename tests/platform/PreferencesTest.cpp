/*
 * Checks the preference store against a real file: typed values are set, saved or written on
 * close, and read back through a second store opened on the same path. Inner scopes matter here,
 * because leaving one destroys the store and so writes what is unsaved before the next one opens.
 * Further tests cover type mismatches, a file that is not a database, and the current store that
 * is tied to the engine's lifetime.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    // Uses folder, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder.Path() / Preferences::kDefaultFileName;
};

TEST_F(PreferencesTest, ValuesSurviveReopenWithTheirTypes) {
    {
        Preferences prefs(file);
        prefs.SetInt("coins", 1500);
        prefs.SetInt("negative", -7);
        prefs.SetFloat("volume", 0.1f);
        // The length of 11 covers nine characters, a zero byte and the x, so the value must be
        // stored by length and not as a C string.
        prefs.SetString("PLAYER_DATA", std::string("t533Hp+/=\0x", 11));
        prefs.SetString("empty", "");
        prefs.SetBool("muteMusic", true);
        prefs.SetBool("muteSfx", false);
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save());
        // The second save has to remove a key and replace a value that the first one already put
        // in the file, not just add new ones.
        prefs.DeleteKey("gone");
        prefs.SetInt("coins", 1600);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 1600);
    EXPECT_EQ(prefs.GetInt("negative"), -7);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("PLAYER_DATA"), std::string("t533Hp+/=\0x", 11));
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_TRUE(prefs.GetBool("muteMusic"));
    EXPECT_FALSE(prefs.GetBool("muteSfx", true));
    // Booleans are floats underneath.
    EXPECT_EQ(prefs.GetFloat("muteMusic"), 1.0f);
    // The stored 0 must win over the default 5, which tells a saved false from a missing key.
    EXPECT_EQ(prefs.GetFloat("muteSfx", 5.0f), 0.0f);
}

TEST_F(PreferencesTest, OtherTypeOrMissingKeyGivesTheDefault) {
    Preferences prefs(file);
    prefs.SetInt("level", 3);
    prefs.SetString("name", "Ana");
    prefs.SetFloat("half", 0.5f);
    // Numbers are not converted between types: the int 3 read as a float gives the default 2.5,
    // not 3.0.
    EXPECT_EQ(prefs.GetFloat("level", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("level", "none"), "none");
    EXPECT_EQ(prefs.GetInt("name", 9), 9);
    EXPECT_EQ(prefs.GetInt("missing", 4), 4);
    // A boolean is true only for a stored 1; a missing or int key gives the default.
    EXPECT_FALSE(prefs.GetBool("half", true));
    EXPECT_TRUE(prefs.GetBool("missing", true));
    EXPECT_TRUE(prefs.GetBool("level", true));
    // A key holds one type at a time, so this replaces the int: GetBool now finds 1.0 and GetInt
    // falls back to -1.
    prefs.SetFloat("level", 1.0f);  // retyped
    EXPECT_TRUE(prefs.GetBool("level"));
    EXPECT_EQ(prefs.GetInt("level", -1), -1);
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenOnCloseAndDeleteAllClearsTheFile) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("c", 3);  // written by the destructor, as on app quit
    }
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("c"), 3);
        prefs.DeleteAll();
        prefs.SetInt("after", 5);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_EQ(prefs.GetInt("after"), 5);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some text that is long enough to look like a header........";
    }
    // Must exist before the store is opened, because the error is logged while the constructor
    // runs.
    engine::LogCapture log;
    {
        Preferences prefs(file);
        EXPECT_TRUE(log.ContainsError(file.string()));
        EXPECT_FALSE(prefs.HasKey("coins"));
        prefs.SetInt("coins", 10);
        EXPECT_TRUE(prefs.Save());
    }
    std::filesystem::path aside = file;
    // += appends to the file name without a separator, where /= would have made a path below the
    // file.
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
    Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 10);
}

// The current store belongs to the running engine: a store set there is forgotten when it goes, and the
// one opened in the data folder by default is closed (saved) with the engine.
class CurrentPreferencesTest : public testing_support::EngineTest {
  protected:
    testing::TempFolder folder;
};

TEST_F(CurrentPreferencesTest, TheStoreSetOrOpenedBelongsToTheEngine) {
    {
        Preferences prefs(folder.Path() / "set.db");
        // The store is referred to, not copied: the value set through Current() is read back from
        // prefs itself.
        Preferences::SetCurrent(&prefs);
        Preferences::Current().SetInt("IDPLAYER", 42);
        EXPECT_EQ(prefs.GetInt("IDPLAYER"), 42);
    }
    // The set store is gone: the default one in the data folder takes over.
    Preferences::Current().SetInt("IDPLAYER", 7);
    EXPECT_EQ(Preferences::Current().File(), folder.Path() / Preferences::kDefaultFileName);
    // No Save() is called, so the 7 can reach the file only through the default store closing
    // along with the engine.
    engine.reset();
    EXPECT_EQ(Preferences(folder.Path() / Preferences::kDefaultFileName).GetInt("IDPLAYER"), 7);
}

}  // namespace
}  // namespace platform
