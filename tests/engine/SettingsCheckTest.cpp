// Declared settings: a key no one declared, a value not of its key's kind or out of its range, and a
// settings file that is missing or corrupt each say what is wrong, naming the key, the value or the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives a fresh object with rules but no values, so Has is false for each key until a test sets
// one. The key screenHeight is left undeclared.
engine::Settings Declared() {
    engine::Settings s;
    s.Declare("screenWidth", engine::SettingSpec::Int(1, 16384));
    // The bound itself is excluded here, while Float(0) below includes it: "0" is refused for
    // timeScale and accepted for gestures.tapMaxDistance.
    s.Declare("timeScale", engine::SettingSpec::FloatAbove(0));
    s.Declare("debugGame", engine::SettingSpec::Bool());
    s.Declare("dataFolder", engine::SettingSpec::Text());
    s.Declare("webservice.portPhoton", engine::SettingSpec::Int(0, 65535));
    s.Declare("gestures.tapMaxDistance", engine::SettingSpec::Float(0));
    return s;
}

// Mode "w" empties an existing file, so a second call with the same path replaces the content.
// Closing flushes the text, which must happen before the settings read the file.
void Write(const std::string& path, const char* text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
}

TEST(SettingsCheckTest, EachWrongKeyOrValueIsNamedAndEachFitOneAccepted) {
    struct Case {
        const char* key;
        const char* value;
        const char* problem;  // empty: accepted
    };
    // The message depends on which check fails first: text that does not parse in full as the
    // key's kind is reported as such, and the range is looked at afterwards. 99999999999 is all
    // digits but gets the whole number message, not the range one.
    const Case cases[] = {
        {"screenWidth", "540", ""},
        {"screenWidth", "1", ""},
        {"screenWidth", "16384", ""},
        {"screenWidth", "abc", "'screenWidth' takes a whole number, not 'abc'"},
        {"screenWidth", "540px", "'screenWidth' takes a whole number, not '540px'"},
        {"screenWidth", "5.5", "'screenWidth' takes a whole number, not '5.5'"},
        {"screenWidth", "", "'screenWidth' takes a whole number, not ''"},
        {"screenWidth", "0", "'screenWidth' must be between 1 and 16384, not '0'"},
        {"screenWidth", "99999999999", "'screenWidth' takes a whole number, not '99999999999'"},
        {"timeScale", "8", ""},
        {"timeScale", "0.5", ""},
        {"timeScale", "-1", "'timeScale' must be above 0, not '-1'"},
        {"timeScale", "0", "'timeScale' must be above 0, not '0'"},
        {"timeScale", "nan", "'timeScale' takes a number, not 'nan'"},
        {"timeScale", "fast", "'timeScale' takes a number, not 'fast'"},
        {"gestures.tapMaxDistance", "0", ""},
        {"gestures.tapMaxDistance", "-0.1", "'gestures.tapMaxDistance' must be at least 0, not '-0.1'"},
        {"webservice.portPhoton", "65536",
         "'webservice.portPhoton' must be between 0 and 65535, not '65536'"},
        {"debugGame", "true", ""},
        {"debugGame", "off", ""},
        {"debugGame", "maybe", "'debugGame' takes true or false, not 'maybe'"},
        {"dataFolder", "", ""},
        {"dataFolder", "/tmp/any thing", ""},
        {"screenWidht", "540", "unknown setting 'screenWidht' (given '540')"},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps Has below from seeing a value accepted by an earlier
        // case with the same key.
        engine::Settings s = Declared();
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        EXPECT_EQ(s.Problem(c.key, c.value), c.problem);
        std::string problem;
        // The same pair takes a second route, as one "key=value" text, and must give the same
        // verdict and message. "dataFolder=" is accepted, and Has is then true although the value
        // is empty.
        const bool accepted = s.SetFromAssignment(std::string(c.key) + "=" + c.value, &problem);
        EXPECT_EQ(accepted, c.problem[0] == '\0');
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(s.Has(c.key), accepted) << "a refused assignment changes nothing";
    }
    engine::Settings undeclared;
    EXPECT_EQ(undeclared.Problem("anything", "abc"), "") << "with no key declared nothing is checked";
}

TEST(SettingsCheckTest, AFileSkipsAndNamesItsWrongKeysAndValuesAndKeepsTheRest) {
    testing_support::TempFolder dir;
    const std::string path = dir.path() + "/settings.json";
    // One entry is good, one has a misspelt key, one is out of range, and one gives a Bool as the
    // text "yes", which counts as true.
    Write(path, R"({"screenWidth": 720, "screenHeigth": 1280, "timeScale": -1, "debugGame": "yes"})");
    engine::Settings s = Declared();
    // Set before loading, so the check for 2 below proves that the refused -1 leaves the earlier
    // value in place and does not clear it.
    s.Set("timeScale", "2");
    engine::LogCapture log;
    // Refused entries do not make the load fail: the result is true because the file could be read
    // as a JSON object.
    EXPECT_TRUE(s.LoadFile(path));
    EXPECT_EQ(s.GetInt("screenWidth"), 720);
    EXPECT_TRUE(s.GetBool("debugGame"));
    EXPECT_FALSE(s.Has("screenHeigth"));
    EXPECT_FLOAT_EQ(s.GetFloat("timeScale"), 2.0f);
    EXPECT_TRUE(log.ContainsError("in '" + path + "': unknown setting 'screenHeigth' (given '1280')"));
    EXPECT_TRUE(log.ContainsError("in '" + path + "': 'timeScale' must be above 0, not '-1'"));
}

TEST(SettingsCheckTest, AMissingOrCorruptFileKeepsTheDefaultsAndSaysWhichItIs) {
    testing_support::TempFolder dir;
    const std::string missing = dir.path() + "/none.json";
    const std::string corrupt = dir.path() + "/settings.json";
    Write(corrupt, "{\"screenWidth\": 720,\n \"screenHeight\" 1280}");
    for (const std::string& path : {missing, corrupt}) {
        engine::Settings s = Declared();
        ASSERT_TRUE(s.LoadText(R"({"screenWidth": 540})", "the defaults"));
        engine::LogCapture log;
        EXPECT_FALSE(s.LoadFile(path));
        // The corrupt file has a well-formed width of 720 before its error, so 540 shows that
        // nothing is taken from a file that fails to parse.
        EXPECT_EQ(s.GetInt("screenWidth"), 540) << path;
        if (path == missing) {
            // This looks for the message at any level, while the corrupt case asks for an error.
            EXPECT_TRUE(log.Contains("there is no settings file at '" + missing + "'")) << path;
            EXPECT_FALSE(log.Contains("corrupt"));
        } else {
            EXPECT_TRUE(
                log.ContainsError("'" + corrupt + "' is corrupt (not valid JSON at line 2, column 20)"));
            EXPECT_FALSE(log.Contains("no settings file"));
        }
    }
    // This is valid JSON but an array, so it has no keys to read; it gets its own reason in place
    // of a line and column.
    Write(corrupt, "[540, 960]");
    engine::Settings s = Declared();
    engine::LogCapture log;
    EXPECT_FALSE(s.LoadFile(corrupt));
    EXPECT_TRUE(log.ContainsError("'" + corrupt + "' is corrupt (not a JSON object)"));
}

TEST(SettingsCheckTest, EnvironmentVariablesOfDeclaredKeysAreCheckedAndOthersLeftAlone) {
    engine::Settings s = Declared();
    // A variable's name is a fixed prefix plus the key in upper case, so this one stands for
    // screenWidth. The last argument replaces a value already present in the environment.
    setenv("KICKVALE_SCREENWIDTH", "wide", 1);
    setenv("KICKVALE_TIMESCALE", "4", 1);
    setenv("KICKVALE_UPDATE_GOLDEN", "1", 1);  // a test tool's own variable
    const auto problems = s.ApplyEnvironment();
    // The variables are removed before the first assertion, because a failing ASSERT returns from
    // the test at once and would leave them set for later tests in the same process.
    unsetenv("KICKVALE_SCREENWIDTH");
    unsetenv("KICKVALE_TIMESCALE");
    unsetenv("KICKVALE_UPDATE_GOLDEN");
    // The one problem is the bad width. A variable with the prefix but no declared key is passed
    // over, unlike an unknown key in a file or an assignment.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "KICKVALE_SCREENWIDTH: 'screenWidth' takes a whole number, not 'wide'");
    EXPECT_FALSE(s.Has("screenWidth")) << "the wrong value is not taken";
    EXPECT_FLOAT_EQ(s.GetFloat("timeScale"), 4.0f);
}

}  // namespace
