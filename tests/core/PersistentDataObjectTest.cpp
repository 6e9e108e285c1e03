/*
 * Checks the store of analytics parameters, which keeps bool, int, float and string values under
 * separate enum keys. InitParameters has to come first: it writes the defaults, makes a new level
 * identifier and reports the device memory as a user property. Before that, reads and writes on
 * the store throw MissingParameter, while the static Stage quietly does nothing. SetFtueStep
 * records a tutorial step both as a number and as its member's name, and Name turns enum members
 * into the text they are sent under.
 */
#include "core/PersistentDataObject.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/core/AnalyticsFixture.h"

namespace {

using PersistentDataObjectTest = AnalyticsTest;

TEST_F(PersistentDataObjectTest, InitParametersWritesTheDefaultsAndTheDeviceMemory) {
    // Set before InitParameters, which takes the starting step from the game manager: 20 is read
    // back as CerrarConversacion_4.
    gm->ftueStep = 20;
    store->InitParameters();

    EXPECT_EQ(store->GetFtueStep(), Step::CerrarConversacion_4);
    EXPECT_TRUE(store->GetBool(BOOL_PARAMS::commonFirstSession));
    EXPECT_TRUE(store->GetBool(BOOL_PARAMS::missionBot));
    EXPECT_FALSE(store->GetBool(BOOL_PARAMS::commonJustPaid));
    EXPECT_EQ(store->GetInt(INT_PARAMS::playTrys), 1);
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_gold), 0);
    EXPECT_EQ(store->GetString(STRING_PARAMS::commonScreen), "partidas");
    EXPECT_EQ(store->GetString(STRING_PARAMS::mission_deck), "Deck1");
    EXPECT_EQ(store->GetString(STRING_PARAMS::missionSand), "Arena1");
    EXPECT_EQ(store->GetString(STRING_PARAMS::currencyCode), "USD");
    EXPECT_EQ(store->GetString(STRING_PARAMS::clientVersion), "1.0.0");
    EXPECT_EQ(store->GetString(STRING_PARAMS::missionEventID), "0");
    EXPECT_EQ(store->GetString(STRING_PARAMS::kickvale_userID), "");
    EXPECT_FLOAT_EQ(store->GetFloat(FLOAT_PARAMS::missionDeckAverage), 0.0f);
    // Keys with no default are not there.
    EXPECT_THROW((void)store->GetString(STRING_PARAMS::league), PersistentDataObject::MissingParameter);
    // GetFtueStep already answers at this point, yet step_number is missing. A later test shows it
    // filled in by SetFtueStep.
    EXPECT_THROW((void)store->GetInt(INT_PARAMS::step_number), PersistentDataObject::MissingParameter);

    const std::string& memory = sdk->UserProperties().at("ram_device");
    // The amount depends on the machine, so only its form is checked: digits, with no unit or
    // sign.
    EXPECT_TRUE(std::regex_match(memory, std::regex("[0-9]+"))) << memory;
}

TEST_F(PersistentDataObjectTest, EveryRunGetsANewLevelIdentifier) {
    store->InitParameters();
    const std::string first = store->GetString(STRING_PARAMS::level_id);
    store->InitParameters();
    const std::string second = store->GetString(STRING_PARAMS::level_id);
    // The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);
}

TEST_F(PersistentDataObjectTest, NothingWorksBeforeInitParametersExceptSafeStaging) {
    EXPECT_THROW(store->SetInt(INT_PARAMS::balance_gold, 3), PersistentDataObject::MissingParameter);
    EXPECT_THROW((void)store->GetBool(BOOL_PARAMS::isTutorial), PersistentDataObject::MissingParameter);
    PersistentDataObject::Stage(INT_PARAMS::balance_gold, 3);  // does nothing, throws nothing
    store->InitParameters();
    // Stage is static and takes no store, so reading 250 back from the fixture's store shows that
    // it found this one.
    PersistentDataObject::Stage(INT_PARAMS::balance_gold, 250);
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_gold), 250);
}

TEST_F(PersistentDataObjectTest, KeysOfTheFourMapsAreSeparateAndTheLastWriteWins) {
    store->InitParameters();
    // Both enums have a member called division. The number 3 has to survive the two text writes,
    // which it would not if the values shared one map keyed by name.
    store->SetInt(INT_PARAMS::division, 3);
    store->SetString(STRING_PARAMS::division, "7");
    store->SetString(STRING_PARAMS::division, "8");
    EXPECT_EQ(store->GetInt(INT_PARAMS::division), 3);
    EXPECT_EQ(store->GetString(STRING_PARAMS::division), "8");
}

TEST_F(PersistentDataObjectTest, SetFtueStepStoresTheNumberAndTheMemberName) {
    store->InitParameters();
    store->SetFtueStep(Step::TocaDailyReward);
    EXPECT_EQ(store->GetFtueStep(), Step::TocaDailyReward);
    EXPECT_EQ(store->GetInt(INT_PARAMS::step_number), 48);
    EXPECT_EQ(store->GetString(STRING_PARAMS::ftueStepName), "TocaDailyReward");
    store->SetFtueStep(Step::NuevoJugador);
    // The second call replaces the number and the name together, so the pair still describes a
    // single step.
    EXPECT_EQ(store->GetInt(INT_PARAMS::step_number), 1);
    EXPECT_EQ(store->GetString(STRING_PARAMS::ftueStepName), "NuevoJugador");
}

TEST(PersistentDataObjectNames, MembersAreSentUnderTheirOwnNames) {
    using P = PersistentDataObject;
    EXPECT_EQ(P::Name(P::BOOL_PARAMS::hizoGol), "hizoGol");
    EXPECT_EQ(P::Name(P::INT_PARAMS::progress_matches), "progress_matches");
    EXPECT_EQ(P::Name(P::INT_PARAMS::division), "division");
    // The numbers are pinned as well as the names. Here and for id_club the number is 46, so a
    // number identifies a parameter only together with its enum.
    EXPECT_EQ(static_cast<int>(P::INT_PARAMS::division), 46);
    EXPECT_EQ(P::Name(P::FLOAT_PARAMS::missionDeckAverageEnemy), "missionDeckAverageEnemy");
    EXPECT_EQ(P::Name(P::STRING_PARAMS::kickvale_userID), "kickvale_userID");
    EXPECT_EQ(P::Name(P::STRING_PARAMS::id_club), "id_club");
    EXPECT_EQ(static_cast<int>(P::STRING_PARAMS::id_club), 46);
    EXPECT_EQ(P::Name(P::FTUE_STEP_NAME::Gol_2), "Gol_2");
    EXPECT_EQ(static_cast<int>(P::FTUE_STEP_NAME::Gol_2), 10);
    EXPECT_EQ(static_cast<int>(P::FTUE_STEP_NAME::TocaBotonAplicar), 47);
}

}  // namespace
