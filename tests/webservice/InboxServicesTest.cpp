// The inbox and news services: a mail claimed once, unknown and malformed claims refused, the own profile
// carrying the unclaimed mails (another player's view none), the news per language with English for any
// other, and the news pictures served by their names only.
#include "services/webservice/InboxServices.h"

#include <gtest/gtest.h>

#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;
using InboxServicesTest = ServiceTest;
using webservice::MailStore;

// Mails enter straight through the service's mail store, while reading and claiming go through the
// request handlers, so the checks cover the way from a stored mail to the answer. Send returns the
// id the store gave, or 0 after a recorded failure, and the claims name a mail by that id alone.
// The news tests need no player: they compare the answers for different languages with each other.
int64_t Send(webservice::WebService& service, int64_t player, int32_t type, int32_t idType, int32_t amount) {
    MailStore::Mail mail{0, player, "Gift", "For you", type, idType, amount};
    auto id = service.mails().AddMail(mail);
    EXPECT_TRUE(id.Ok());
    return id.Ok() ? id.Value() : 0;
}

TEST_F(InboxServicesTest, AMailIsClaimedOnceAndLeavesTheOwnProfile) {
    const int64_t ann = NewPlayer("GUIDANN00001");
    const int64_t bob = NewPlayer("GUIDBOB00002");
    const int64_t coins = Send(*service, ann, 0, 0, 50);
    // Type, id type and amount are three different numbers, so a mix-up between them shows in the
    // comparison below.
    const int64_t chests = Send(*service, ann, 4, 2, 3);
    Send(*service, bob, 1, 0, 5);

    Json mails = Profile(ann)["mailsManager"]["listMails"];
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1], (Json{{"idmail", chests},
                              {"title", "Gift"},
                              {"text", "For you"},
                              {"type", 4},
                              {"idtype", 2},
                              {"amount", 3}}));
    EXPECT_EQ(PlainJson(service->Handle("saveClaimMail.php", {{"idMail", std::to_string(coins)}})),
              (Json{{"code", 0}, {"message", ""}}));
    // The second claim of the same id still gets a readable answer, with code 1 in place of 0; an
    // unknown id gets status 404 instead.
    EXPECT_EQ(PlainJson(service->Handle("saveClaimMail.php", {{"idMail", std::to_string(coins)}}))["code"], 1)
        << "a claimed mail is not claimed again";
    mails = Profile(ann)["mailsManager"]["listMails"];
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["idmail"], chests);
    EXPECT_EQ(Profile(bob)["mailsManager"]["listMails"].size(), 1u);
    // Another player's view of the profile shows no mails.
    auto other = service->Handle("userInfo.php", {{"info", Enc(Json{{"idplayer", ann}, {"fullInfo", 3}})}});
    EXPECT_FALSE(PlainJson(other).contains("mailsManager"));

    EXPECT_EQ(service->Handle("saveClaimMail.php", {{"idMail", "987654"}}).status, 404) << "an unknown mail";
    // A claim id must be a positive whole number and nothing else. The last two values begin with
    // valid digits, so a parser that stops at the first other character would let them through as
    // 1 and 12.
    for (const char* bad : {"", "abc", "-1", "0", "1; DROP TABLE mails", "12 "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(service->Handle("saveClaimMail.php", {{"idMail", bad}}).status, 400);
    }
    EXPECT_EQ(service->Handle("saveClaimMail.php", {}).status, 400);
    EXPECT_EQ(Profile(ann)["mailsManager"]["listMails"].size(), 1u) << "the refusals changed nothing";
}

TEST_F(InboxServicesTest, NewsComeInTheAskedLanguageOrElseInEnglish) {
    const Json en = PlainJson(service->Handle("getNews.php", {{"language", "en"}}));
    ASSERT_TRUE(en["listNews"].is_array());
    ASSERT_FALSE(en["listNews"].empty());
    EXPECT_TRUE(en["listNews"][0]["isMainNews"].get<bool>());
    const Json es = PlainJson(service->Handle("getNews.php", {{"language", "es"}}));
    EXPECT_EQ(es["listNews"].size(), en["listNews"].size());
    EXPECT_NE(es["listNews"][0]["title"], en["listNews"][0]["title"]);
    EXPECT_EQ(PlainJson(service->Handle("getNews.php", {{"language", "fr"}})), en);
    // The language must have the right shape before the fallback applies: fr is well formed and
    // gets the English news, while EN, a path or a longer word is refused.
    for (const char* bad : {"", "EN", "../etc", "e", "english-language"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(service->Handle("getNews.php", {{"language", bad}}).status, 400);
    }
    EXPECT_EQ(service->Handle("getNews.php", {}).status, 400);
}

TEST_F(InboxServicesTest, NewsPicturesAreServedByTheirNamesOnly) {
    const webservice::Answer banner = service->NewsPicture("New4_banner.png");
    EXPECT_EQ(banner.status, 200);
    EXPECT_TRUE(banner.body.starts_with("\x89PNG"));
    // Near misses: a number with no picture, a path to another file, a wrong extension, no number,
    // a wrong prefix and a trailing slash.
    for (const char* name :
         {"New99.png", "../news_en.json", "New4.jpg", "New.png", "Xew4.png", "New4_banner.png/"})
        EXPECT_EQ(service->NewsPicture(name).status, 404) << name;
}

}  // namespace
