/*
 * Pins the bytes of the room protocol and what its readers refuse. Single fields go through
 * ByteWriter and ByteReader, whole messages through EncodeFrame and Decode, and FrameAssembler
 * cuts a stream back into message bodies. The expected bytes are written out in hex, so a change
 * made to writer and reader alike still fails here. Refusal lasts: a failed reader or assembler
 * takes nothing more, and a failed Decode leaves the caller's message as it was.
 */
#include "protocol/WireFormat.h"

#include <gtest/gtest.h>

#include "platform/FrameAssembler.h"
#include "protocol/RoomMessages.h"
#include "tests/support/HexText.h"

namespace {

using namespace protocol;
using testing_support::Hex;

TEST(WireFormatTest, NumbersAreLittleEndianAndLengthsAreVarints) {
    ByteWriter w;
    w.Int32(7);
    w.Int16(-2);
    w.Float(1.5f);
    EXPECT_EQ(Hex(w.data()), "07 00 00 00 FE FF 00 00 C0 3F");

    struct Case {
        size_t length;
        const char* prefix;
    };
    // Seven bits go into each byte, lowest first, with the top bit set while more follow: 300 is 2
    // * 128 + 44, so 44 with the top bit gives AC and 2 follows. 128 and 16384 are the first
    // lengths to need two and three bytes.
    for (const Case& c : {Case{0, "00"}, Case{100, "64"}, Case{127, "7F"}, Case{128, "80 01"},
                          Case{300, "AC 02"}, Case{16384, "80 80 01"}}) {
        ByteWriter s;
        s.String(std::string(c.length, 'x'));
        const size_t prefixBytes = s.data().size() - c.length;
        EXPECT_EQ(Hex(s.data().substr(0, prefixBytes)), c.prefix) << c.length;
        ByteReader r(s.data());
        std::string back;
        EXPECT_TRUE(r.String(back) && r.AtEnd() && back.size() == c.length) << c.length;
    }
}

TEST(WireFormatTest, ShortOrMalformedInputFailsTheReaderForGood) {
    ByteReader shortInt(std::string("\x01\x02\x03", 3));
    int32_t i = 0;
    EXPECT_FALSE(shortInt.Int32(i));

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The literals are split after "\x05" because a, b and c would be read as further hex digits.
    // In the last case nine bytes carry 63 bits, so the tenth has room for one bit and 2 is too
    // much.
    const Case cases[] = {
        {"length past the end", std::string("\x05"
                                            "abc",
                                            4)},
        {"varint without an end", std::string("\x80\x80", 2)},
        {"varint of 11 bytes", std::string(10, '\x80') + "\x01"},
        {"varint above 64 bits", std::string(9, '\xff') + "\x02"},
    };
    for (const Case& c : cases) {
        ByteReader r(c.bytes);
        std::string s;
        EXPECT_FALSE(r.String(s)) << c.what;
        EXPECT_TRUE(r.failed()) << c.what;
        // In the first case "abc" is still unread, so this read fails because of the earlier
        // failure and not for want of bytes.
        uint8_t b = 0;
        EXPECT_FALSE(r.UInt8(b)) << c.what << ": a failed reader reads nothing more";
    }
    const std::string two("\x02", 1);
    ByteReader boolean(two);
    bool flag = false;
    EXPECT_FALSE(boolean.Bool(flag));
}

TEST(WireFormatTest, AFrameIsItsLengthTypeAndFields) {
    // The length counts the type byte but not itself: 1 for the type, 4 for "1.0", 6 for "Ann#1"
    // and 1 for the empty text make 12, or 0C.
    const std::string frame = EncodeFrame(ClientMessage{ConnectRequest{"1.0", "Ann#1", ""}});
    EXPECT_EQ(Hex(frame), "0C 00 00 00 01 03 31 2E 30 05 41 6E 6E 23 31 00");
    const std::string event = EncodeFrame(ServiceMessage{EventMessage{10, 2, std::string("\x07\x00", 2)}});
    EXPECT_EQ(Hex(event), "09 00 00 00 45 0A 02 00 00 00 02 07 00");
}

TEST(WireFormatTest, DecodingRefusesWholeMessagesThatDoNotFit) {
    const std::string good = EncodeBody(ClientMessage{RaiseEventRequest{7, "abcd"}});
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"empty", ""},
        {"unknown type", "\x63"},
        {"truncated", good.substr(0, good.size() - 1)},
        {"trailing byte", good + "x"},
        {"a service message", EncodeBody(ServiceMessage{ConnectedMessage{"u"}})},
        {"property of unknown type", std::string("\x09\x01\x02"
                                                 "C0"
                                                 "\x09",
                                                 6)},
        {"huge property count", std::string("\x09\xff\xff\xff\xff\x0f", 6)},
        {"lobby of unknown type", std::string("\x04\x00\x07\x00\x00\x00\x00\x00\x00", 9)},
    };
    for (const Case& c : cases) {
        // The message holds a known value beforehand, so a Decode that wrote part of its result
        // before failing would show.
        ClientMessage out = JoinRoomRequest{"kept"};
        EXPECT_FALSE(Decode(c.body, out)) << c.what;
        EXPECT_EQ(std::get<JoinRoomRequest>(out).roomName, "kept") << c.what;
    }
    ClientMessage out;
    ASSERT_TRUE(Decode(good, out));
    EXPECT_EQ(std::get<RaiseEventRequest>(out).payload, "abcd");
}

TEST(FrameAssemblerTest, CutsFramesAcrossReadsAndRefusesBadHeadersAtOnce) {
    const std::string stream =
        platform::FrameAssembler::Frame("one") + platform::FrameAssembler::Frame("three");
    platform::FrameAssembler in(16);
    std::vector<std::string> bodies;
    // One byte at a time, so that both headers and bodies are split across reads.
    for (char c : stream) {
        ASSERT_TRUE(in.Append(&c, 1));
        while (auto body = in.Next()) bodies.push_back(*body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "three"}));

    // A header above the limit is refused before any of its body arrives; so is an empty frame.
    platform::FrameAssembler big(16);
    // The header says 17, one above the limit of 16.
    EXPECT_FALSE(big.Append("\x11\x00\x00\x00", 4));
    EXPECT_FALSE(big.Append("x", 1));
    EXPECT_FALSE(big.Next());
    platform::FrameAssembler empty(16);
    const std::string two = platform::FrameAssembler::Frame("ok") + std::string(4, '\0');
    EXPECT_FALSE(empty.Append(two.data(), two.size()));
}

}  // namespace
