/*
 * Checks how named values are kept in the preferences and read back. A name is stored under a key
 * with "_dat" added: booleans as text, integers as integers, and objects as JSON inside a "data"
 * field. Each read takes a default, which comes back when nothing usable is stored. The tests
 * write through one side and look at the raw preference on the other, so the stored form is fixed
 * as well as the round trip.
 */
#include "core/SerializationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Preferences.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Granted {
    int32_t idContent = 0;
    std::string name;
};
// Names the fields that go into the JSON, so a new field must be added here to be stored.
KV_JSON_FIELDS(Granted, idContent, name)

class SerializationManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Preferences::SetCurrent(&prefs);
    }

    // Must come before prefs, whose path is built from it.
    platform::testing::TempFolder folder;
    platform::Preferences prefs{folder.Path() / "prefs.db"};
};

}  // namespace

TEST_F(SerializationManagerTest, NamedValuesLiveUnderTheDatKeys) {
    EXPECT_FALSE(SerializationManager::ReadFileBool("muteExpressions", false));
    EXPECT_TRUE(SerializationManager::ReadFileBool("muteExpressions", true));
    SerializationManager::SaveFile("muteExpressions", true);
    EXPECT_EQ(prefs.GetString("muteExpressions_dat"), "True");
    EXPECT_TRUE(SerializationManager::ReadFileBool("muteExpressions", false));
    // The default is true, so a false result proves the text was read, whatever its case. "yes" is
    // neither word and gives the default.
    prefs.SetString("muteExpressions_dat", "fALSE");
    EXPECT_FALSE(SerializationManager::ReadFileBool("muteExpressions", true));
    prefs.SetString("muteExpressions_dat", "yes");
    EXPECT_TRUE(SerializationManager::ReadFileBool("muteExpressions", true));

    EXPECT_EQ(SerializationManager::ReadFileInt("goldLastDate", 0), 0);
    SerializationManager::SaveFile("goldLastDate", 20250101);
    EXPECT_EQ(prefs.GetInt("goldLastDate_dat"), 20250101);
    EXPECT_EQ(SerializationManager::ReadFileInt("goldLastDate", 0), 20250101);

    // A string literal converts to bool more readily than to std::string, so this also checks that
    // it is kept as text.
    SerializationManager::SaveFile("note", "text");
    EXPECT_EQ(SerializationManager::ReadFileString("note", ""), "text");
}

TEST_F(SerializationManagerTest, ObjectsAreStoredInADataWrapper) {
    using Texts = std::vector<std::string>;
    EXPECT_TRUE(SerializationManager::ReadFileObject<Texts>("pendingPurchases", Texts{}).empty());
    SerializationManager::SaveFile("pendingPurchases", Texts{"gems_100", "offer_7"});
    EXPECT_EQ(prefs.GetString("pendingPurchases_dat"), R"({"data":["gems_100","offer_7"]})");
    EXPECT_EQ(SerializationManager::ReadFileObject<Texts>("pendingPurchases", Texts{}),
              (Texts{"gems_100", "offer_7"}));

    SerializationManager::SaveFile("RescueContent", std::vector<Granted>{{3, "Chest"}});
    auto rescue = SerializationManager::ReadFileObject<std::vector<Granted>>("RescueContent", {});
    ASSERT_EQ(rescue.size(), 1u);
    EXPECT_EQ(rescue[0].idContent, 3);
    EXPECT_EQ(rescue[0].name, "Chest");

    // Not empty, so falling back can be told from reading an empty list.
    const Texts fallback{"default"};
    for (const char* stored : {"", "{}", R"({"other":1})", "[1]", "not json", R"({"data":null})"}) {
        prefs.SetString("pendingPurchases_dat", stored);
        EXPECT_EQ(SerializationManager::ReadFileObject<Texts>("pendingPurchases", fallback), fallback)
            << stored;
    }
}
