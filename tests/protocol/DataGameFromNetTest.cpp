/*
 * Checks the match record as JSON text and as a checksum, along with the number texts used beside
 * them. A record is filled by hand, given its checksum, written with ToJson and read into a second
 * one with Read, which must end up equal and still compare. Refusals get the same attention: an
 * unreadable coordinate leaves no checksum at all, and one wrong value in a text leaves the whole
 * record as it was. Coordinates are held as texts, so their spelling survives the trip.
 */
#include "protocol/DataGameFromNet.h"

#include <gtest/gtest.h>

#include "protocol/NumberText.h"

namespace {

using namespace protocol;

// Sets only the position; the other fields keep their defaults, so a test's result depends on the
// two texts alone.
ElementData At(const char* x, const char* y) {
    ElementData e;
    e.pX = x;
    e.pY = y;
    return e;
}

TEST(DataGameFromNetTest, ChecksumAddsTheBallAndEveryCapInRoundedThousandths) {
    DataGameFromNet state;
    state.bDt = {"0.5", "-1"};
    state.lElem = {At("1.25", "0.0625"), At("-3", "2.5")};
    ASSERT_TRUE(state.CalculateChecksum().has_value());
    // The caps give 1250 + 62 - 3000 + 2500 = 812, with 0.0625 becoming 62.5 and then 62. The
    // ball's 0.5 and -1 go in as they are, neither scaled nor rounded, which takes 0.5 off and
    // leaves 811.5.
    EXPECT_EQ(*state.CalculateChecksum(), 811.5f);

    struct Case {
        const char* x;
        float expected;
    };
    // Halves go to the even neighbour; commas read as points.
    for (const Case& c :
         {Case{"0.0625", 62.0f}, Case{"0.0635", 64.0f}, Case{"-0.0625", -62.0f}, Case{"0.0015", 2.0f},
          Case{"0.0645", 64.0f}, Case{"0,0635", 64.0f}, Case{"1e-05", 0.0f}}) {
        // With the default ball and a y of 0, the sum is the rounded x alone: 0.0635 gives 63.5
        // and so 64, while 0.0645 gives 64.5 and also 64.
        DataGameFromNet one;
        one.lElem = {At(c.x, "0")};
        ASSERT_TRUE(one.CalculateChecksum().has_value()) << c.x;
        EXPECT_EQ(*one.CalculateChecksum(), c.expected) << c.x;
    }
    // The whole text must be one finite number that fits a float: no leading space, no plus sign,
    // nothing after the digits, and not 1e40, which is beyond the float range.
    for (const char* bad : {"", "abc", "1.5x", " 1", "+1", "nan", "inf", "1e40"}) {
        DataGameFromNet one;
        one.lElem = {At(bad, "0")};
        EXPECT_FALSE(one.CalculateChecksum().has_value()) << bad;
        // Without a computable checksum the comparison has to answer false, whatever chk holds.
        EXPECT_FALSE(one.CheckSumCompare()) << bad;
    }
}

TEST(DataGameFromNetTest, JsonHasTheKeysInOrderAndReadsBackTheSameRecord) {
    DataGameFromNet state;
    state.p1G = 1;
    state.p2Al = false;
    state.gbTrn = 7;
    state.bDt = {"0.5", "-1"};
    ElementData cap = At("1.25", "-0.0625");
    cap.idP = 2;
    cap.idE = 4;
    cap.idCh = 9;
    cap.lvlCh = 3;
    cap.force = 0.1f;
    cap.cTrn = 2;
    cap.stmTrn = "12.5";
    cap.lAlt = {{5, 2}};
    cap.lExSh = {1, 3};
    cap.isHol = true;
    cap.pHolX = "2";
    cap.pHolY = "-4";
    state.lElem = {cap, At("0", "0")};
    state.lSp = {{3, 1, 2, "0", "5,5", 4}};
    // The checksum is taken last, once every position is in place, or the comparison after reading
    // back would fail.
    state.chk = *state.CalculateChecksum();

    const std::string json = state.ToJson();
    // The opening keys up to extSt take exactly 114 characters with these values. A longer number
    // in any of them shifts the cut, so the length must change with it.
    EXPECT_EQ(
        json.substr(0, 114),
        "{\"p1G\":1,\"p2G\":0,\"p1Al\":true,\"p2Al\":false,\"gbTrn\":7,\"cTrn\":0,\"idTrn\":0,\"maxTime\":0,"
        "\"trnTm\":0,\"rmTrns\":0,\"extSt\":0,");
    EXPECT_NE(
        json.find("\"bDt\":{\"pX\":\"0.5\",\"pY\":\"-1\"},\"lElem\":[{\"idP\":2,\"idE\":4,\"pX\":\"1.25\","
                  "\"pY\":\"-0.0625\",\"idCh\":9,\"lvlCh\":3,\"force\":0.1,\"cTrn\":2,\"stmTrn\":\"12.5\","
                  "\"lAlt\":[{\"stt\":5,\"trns\":2}],\"trnLft\":0,\"amAct\":0,\"lExSh\":[1,3],\"isHol\":true,"
                  "\"pHolX\":\"2\",\"pHolY\":\"-4\"}"),
        std::string::npos)
        << json;
    // Only a hologram character carries the hologram's position.
    EXPECT_NE(json.find("\"isHol\":false}],"), std::string::npos) << json;
    // The comma in "5,5" is written as it stands: position texts are passed on, not turned into
    // numbers and formatted again.
    EXPECT_NE(
        json.find(
            "\"lSp\":[{\"id\":3,\"idP\":1,\"tsnLft\":2,\"pX\":\"0\",\"pY\":\"5,5\",\"lvl\":4}],\"chk\":"),
        std::string::npos)
        << json;

    DataGameFromNet back;
    ASSERT_TRUE(back.Read(json).Ok());
    EXPECT_EQ(back, state);
    EXPECT_TRUE(back.CheckSumCompare());
}

TEST(DataGameFromNetTest, AnAlteredChecksumNoLongerCompares) {
    DataGameFromNet state;
    state.lElem = {At("1.25", "0.0625")};
    state.chk = *state.CalculateChecksum();
    EXPECT_TRUE(state.CheckSumCompare());
    // The cap gives 1250 + 62 = 1312, so chk moves to 1313. Whole numbers this small are exact in
    // a float, which is why taking the 1 off again restores the match.
    state.chk += 1.0f;
    EXPECT_FALSE(state.CheckSumCompare());
    // A counter the authority rewrites leaves the checksum valid; a moved cap does not.
    state.chk -= 1.0f;
    state.gbTrn = 12;
    state.rmTrns = 3;
    EXPECT_TRUE(state.CheckSumCompare());
    // The x now counts 1260 instead of 1250, while chk still holds the old sum.
    state.lElem[0].pX = "1.26";
    EXPECT_FALSE(state.CheckSumCompare());
}

TEST(DataGameFromNetTest, ReadingOverwritesOnlyTheKeysTheTextHolds) {
    DataGameFromNet state;
    state.p1G = 2;
    state.gbTrn = 5;
    state.lElem = {At("1", "1")};
    // The ball is merged key by key, so its y stays "0", but a list in the text replaces the old
    // list whole.
    ASSERT_TRUE(state.Read("{\"gbTrn\":6,\"bDt\":{\"pX\":\"3\"},\"lElem\":[{\"idE\":2}]}").Ok());
    EXPECT_EQ(state.p1G, 2);
    EXPECT_EQ(state.gbTrn, 6);
    EXPECT_EQ(state.bDt, (BallData{"3", "0"}));
    ASSERT_EQ(state.lElem.size(), 1u);
    EXPECT_EQ(state.lElem[0].idE, 2);
    EXPECT_EQ(state.lElem[0].pX, "0");  // a new entry, not the old one
}

TEST(DataGameFromNetTest, BadTextChangesNothing) {
    for (const char* bad :
         {"", "[]", "{", "{\"gbTrn\":\"6\"}", "{\"gbTrn\":6.5}", "{\"gbTrn\":4294967296}", "{\"p1Al\":1}",
          "{\"bDt\":[]}", "{\"lElem\":[{\"pX\":1.5}]}", "{\"lElem\":[{\"lAlt\":[{\"stt\":true}]}]}",
          "{\"lElem\":{}}", "{\"chk\":\"1\"}", "{\"lSp\":[{\"lvl\":null}]}"}) {
        // The fields are set away from their defaults so that both a partial write and a reset to
        // an empty record would show. Among the texts, 4294967296 is 2 to the 32nd, one more than
        // even an unsigned 32-bit number holds.
        DataGameFromNet state;
        state.gbTrn = 5;
        state.lElem = {At("1", "1")};
        const DataGameFromNet before = state;
        EXPECT_FALSE(state.Read(bad).Ok()) << bad;
        EXPECT_EQ(state, before) << bad;
    }
}

TEST(DataGameFromNetTest, FloatTextsHaveSevenSignificantDigitsAndReadWithEitherSeparator) {
    EXPECT_EQ(FloatText(1.5f), "1.5");
    EXPECT_EQ(FloatText(-12.34567f), "-12.34567");
    EXPECT_EQ(FloatText(0.1f), "0.1");
    // Seven digits cut 123.456789 to 123.4568. Some floats need nine digits to come back exactly,
    // so the round trip below holds for its own value and is no promise for all.
    EXPECT_EQ(FloatText(123.456789f), "123.4568");
    EXPECT_EQ(FloatText(0.0f), "0");
    EXPECT_EQ(ParseFloatText("1,5"), 1.5f);
    EXPECT_EQ(ParseFloatText("-0.25"), -0.25f);
    EXPECT_EQ(ParseFloatText(".5"), 0.5f);
    EXPECT_EQ(ParseFloatText(FloatText(-12.34567f)), -12.34567f);
    // One separator at most, of either kind, and no blanks, hexadecimal, infinities or NaN.
    for (const char* bad : {"", "-", "1.5.", "1,5,5", "x1", "1 ", "0x10", "-inf", "nan"}) {
        EXPECT_FALSE(ParseFloatText(bad).has_value()) << bad;
    }
}

}  // namespace
