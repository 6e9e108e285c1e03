// The club record as the game writes it and reads what the service hands on.
#include "social/ChatMessage.h"

#include <gtest/gtest.h>

namespace {

using Record = ChatMessage::ChatMessageText;

// Writing and reading are not mirror images: a new record goes out with id 0 and an empty date,
// while a received one brings both filled in.
TEST(ChatMessageText, WritesItsKeysInOrderAndReadsTheReceivedForm) {
    const Record published(Structs::ChatMessageType::Donation, "Ann", Structs::ClubRoles::President,
                           "4#1#0#10");
    EXPECT_EQ(published.ToJson(),
              R"({"id":"0","type":10,"nickname":"Ann","role":1,"message":"4#1#0#10","dateString":""})");
    // The received message has one more leading field, 7#, and reading leaves it in place.
    auto received = Record::FromJson(
        R"({"id":"12","type":10,"nickname":"Ann","role":1,"message":"7#4#1#0#10","dateString":"2026-12-29 15:04:05"})");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->id, "12");
    EXPECT_EQ(received->type, Structs::ChatMessageType::Donation);
    EXPECT_EQ(received->message, "7#4#1#0#10");
    // The date is taken as written, with no time zone shift: midnight of 29 December 2026 plus 15
    // h, 4 min and 5 s.
    EXPECT_EQ(received->date.time_since_epoch(),
              std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}.time_since_epoch() +
                  std::chrono::hours(15) + std::chrono::minutes(4) + std::chrono::seconds(5));
}

TEST(ChatMessageText, WhatIsNotARecordIsNone) {
    // From the third text on, one thing is wrong in each: type 13, role 5, a numeric id, a type
    // given as a string, a missing nickname. Numbers and strings are not converted into each
    // other.
    const char* texts[] = {
        "not json",
        "[]",
        R"({"id":"1","type":13,"nickname":"","role":0,"message":"","dateString":""})",
        R"({"id":"1","type":0,"nickname":"","role":5,"message":"","dateString":""})",
        R"({"id":1,"type":0,"nickname":"","role":0,"message":"","dateString":""})",
        R"({"id":"1","type":"0","nickname":"","role":0,"message":"","dateString":""})",
        R"({"id":"1","type":0,"role":0,"message":"","dateString":""})",
    };
    for (const char* text : texts) EXPECT_FALSE(Record::FromJson(text)) << text;
}

}  // namespace
