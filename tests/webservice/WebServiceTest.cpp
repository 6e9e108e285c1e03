/*
 * Drives the web service through its Handle method in process and, in two tests, through an
 * embedded server on loopback. Requests go in as named text fields, some holding enciphered JSON,
 * and answers come back as a status and a body that the fixture's helpers turn into plain text or
 * JSON. Profile tests create their players first and read them back afterwards, since a good
 * answer alone does not prove that the store changed. The account recovery tests depend on order:
 * a check must find two profiles on one account before either can be disabled.
 */
#include "services/webservice/WebService.h"

#include <gtest/gtest.h>

#include <httplib.h>
#include <chrono>
#include <filesystem>

#include <fstream>

#include "engine/Settings.h"
#include "services/webservice/EmbeddedServer.h"
#include "tests/support/HangGuard.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using webservice::WebService;
using namespace service_fixture;
using WebServiceTest = ServiceTest;

// Every service: a good request, a malformed one and one naming a player the service does not know.
TEST_F(WebServiceTest, EveryServiceAnswersGoodMalformedAndUnknownPlayer) {
    const int64_t id = NewPlayer("GUID00000001", {{"googleaccount", "g-1"}});
    const int64_t other = NewPlayer("GUID00000002", {{"googleaccount", "g-2"}});
    const std::string ids = std::to_string(id);
    const std::string unknown = "999";
    // One row per service, run in order against the same store. An empty malformed map skips the
    // 400 check just as an empty wrongId skips the 404 check, so a service without fields is
    // tested for its good answer alone.
    struct Case {
        const char* service;
        WebService::Fields good;
        WebService::Fields malformed;
        WebService::Fields wrongId;  // empty: the service names no player
    };
    // The malformed requests fail in different ways: text that is not enciphered, enciphered text
    // that is not JSON, a word where a number belongs, a missing field, a negative number, an
    // idType of 7. Several keep the real player id, so the refusal has to come from the other
    // field.
    const Case cases[] = {
        {"gameInfoURL.php", {{"version", Enc(Json{{"idVersion", "1.0.0"}})}}, {{"version", "garbage"}}, {}},
        {"getTime.php", {}, {}, {}},
        {"gameInfo.php", {}, {}, {}},
        {"chestsInfo.php", {}, {}, {}},
        {"leaguesInfo.php", {}, {}, {}},
        {"seasonsInfo.php", {}, {}, {}},
        {"getRanking.php",
         {{"idplayer", ids}, {"idflag", "1"}, {"rankSelected", "1"}},
         {{"idplayer", ids}, {"idflag", "1"}, {"rankSelected", "global"}},
         {{"idplayer", unknown}, {"idflag", "1"}, {"rankSelected", "1"}}},
        {"checkID.php",
         {{"idPlayer", ids}, {"idType", "0"}, {"id", "g-2"}},
         {{"idPlayer", ids}, {"idType", "7"}, {"id", "g-2"}},
         {{"idPlayer", unknown}, {"idType", "0"}, {"id", "g-2"}}},
        {"userInfo.php",
         {{"info", Enc(Json{{"idplayer", id}, {"locale", "XX"}, {"fullInfo", 1}})}},
         {{"info", Enc(std::string("{not json"))}},
         {{"info", Enc(Json{{"idplayer", 999}, {"locale", "XX"}, {"fullInfo", 1}})}}},
        {"userFinishSeason.php",
         {{"info", Enc(Json{{"idplayer", id}})}},
         {{"info", Enc(Json{{"idplayer", "one"}})}},
         {{"info", Enc(Json{{"idplayer", 999}})}}},
        {"userFinishLeague.php",
         {{"info", Enc(Json{{"idplayer", id}, {"idleagues", -1}, {"position", 40}})}},
         {{"info", Enc(Json{{"idplayer", id}})}},
         {{"info", Enc(Json{{"idplayer", 999}, {"idleagues", -1}, {"position", 40}})}}},
        {"saveBuyAlignment.php",
         {{"idPlayer", ids}, {"idAlign", "3"}},
         {{"idPlayer", ids}, {"idAlign", "x"}},
         {{"idPlayer", unknown}, {"idAlign", "3"}}},
        {"saveBuyEmoji.php",
         {{"idPlayer", ids}, {"idEmoji", "9"}},
         {{"idPlayer", ids}},
         {{"idPlayer", unknown}, {"idEmoji", "9"}}},
        {"saveBuyKit.php",
         {{"idPlayer", ids}, {"idKit", "2"}},
         {{"idPlayer", "1; DROP TABLE players"}, {"idKit", "2"}},
         {{"idPlayer", unknown}, {"idKit", "2"}}},
        {"getNextChest.php",
         {{"idPlayer", ids}, {"idNext", "1"}},
         {{"idPlayer", ids}, {"idNext", "-3"}},
         {{"idPlayer", unknown}, {"idNext", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        Plain(service->Handle(c.service, c.good));
        if (!c.malformed.empty()) {
            EXPECT_EQ(service->Handle(c.service, c.malformed).status, 400);
        }
        if (!c.wrongId.empty()) {
            EXPECT_EQ(service->Handle(c.service, c.wrongId).status, 404);
        }
    }
    // The store survived the injection attempt and both players are there.
    EXPECT_EQ(Profile(other)["idplayers"], other);

    // The save and disable services, whose refusals are their own.
    EXPECT_EQ(SaveResult(Pool(999, {{"coins", "5"}})).first, 1);
    // A well-formed save for an unknown player is refused by code 1 in the answer, as above; a
    // pool whose id is not a number gets status 400 instead.
    EXPECT_EQ(Save(Json{{"idplayers", "x"}}).status, 400);
    EXPECT_EQ(service->Handle("saveUserInfo.php", {{"json", "%%%"}}).status, 400);
    EXPECT_EQ(service->Handle("disableID.php", {{"idPlayer", unknown}, {"idClub", "-1"}}).status, 404);
    EXPECT_EQ(service->Handle("disableID.php", {{"idPlayer", "abc"}, {"idClub", "-1"}}).status, 400);
    EXPECT_EQ(service->Handle("nothere.php", {}).status, 404);

    // Ids a purchase cannot name, and a chest position that would overflow the cycle.
    EXPECT_EQ(
        service->Handle("buyOffer.php", {{"idPlayer", ids}, {"idOffer", "-4"}, {"dateEnd", "x"}}).status,
        400);
    EXPECT_EQ(service->Handle("saveBuyEmoji.php", {{"idPlayer", ids}, {"idEmoji", "-1"}}).status, 400);
    EXPECT_EQ(
        service->Handle("getNextChest.php", {{"idPlayer", ids}, {"idNext", "9223372036854775807"}}).status,
        400);
    // The largest 64-bit value was refused above, but the largest 32-bit one is accepted. Its next
    // position comes back as 0, not as a negative number, whereas a small position such as 1
    // simply leads to 2.
    Json chest =
        PlainJson(service->Handle("getNextChest.php", {{"idPlayer", ids}, {"idNext", "2147483647"}}));
    EXPECT_EQ(chest["next_chest_id"], 0);
    EXPECT_EQ(chest["next_chest_type"], 1);
}

TEST_F(WebServiceTest, VersionRecordCarriesEveryKeyAndTheVerdict) {
    Json v = PlainJson(service->Handle("gameInfoURL.php", {{"version", Enc(Json{{"idVersion", "1.0.0"}})}}));
    for (const char* key :
         {"idVersion", "versionName", "version", "versionData", "urlWS", "urlPhoton", "portPhoton",
          "photonChat", "versionBundleCharacters", "versionBundleStadiums", "assetbundleAndroid",
          "assetbundleIOS", "versionStoreCad", "inMaintenance", "currentTimeString"})
        EXPECT_TRUE(v.contains(key)) << key;
    // In the answer idVersion is a verdict and not an echo of the request: above 0 the version is
    // accepted, 0 means it is too old.
    EXPECT_GT(v["idVersion"].get<int>(), 0);
    EXPECT_EQ(v["urlWS"], "http://127.0.0.1:1/");
    EXPECT_EQ(v["currentTimeString"].get<std::string>().size(), 19u);

    auto strict = Make([](auto& c) {
        c.minimumGameVersion = "1.10";
        c.inMaintenance = true;
    });
    auto verdict = [&](const char* version) {
        auto a = strict->Handle("gameInfoURL.php", {{"version", Enc(Json{{"idVersion", version}})}});
        return PlainJson(a);
    };
    // Version parts compare as numbers: 9 is below 10, so 1.9.5 is older than 1.10. Compared as
    // text it would come out newer, because the character 9 sorts after 1.
    EXPECT_EQ(verdict("1.9.5")["idVersion"], 0);
    EXPECT_GT(verdict("1.10.0")["idVersion"].get<int>(), 0);
    EXPECT_EQ(verdict("1.10.0")["inMaintenance"], true);
}

TEST_F(WebServiceTest, GameInfoServesTheShippedDataEnciphered) {
    auto plain = platform::ParseJson(Plain(service->Handle("gameInfo.php", {})));
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Value()["listCards"][0]["cardName"], "Basic");
    // A missing data file does not keep the service from being built; it shows as 503 on the
    // request that needs it.
    auto missing = Make([](auto& c) { c.gameDataFile = "/nonexistent/Info.json"; });
    EXPECT_EQ(missing->Handle("gameInfo.php", {}).status, 503);
}

TEST_F(WebServiceTest, ChestsInfoServesTheShippedChestTableEnciphered) {
    auto plain = platform::ParseJson(Plain(service->Handle("chestsInfo.php", {})));
    ASSERT_TRUE(plain.Ok());
    const Json& rows = plain.Value()["chests"];
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2]["chestName"], "Gold");
    EXPECT_EQ(rows[2]["hours"], 8);
    EXPECT_EQ(rows[7]["arenas"].size(), 6u);
    // This file is valid JSON but has no chests key, so a file that can be read and parsed is not
    // enough for a good answer.
    const std::string noTable = folder.path() + "/NoChests.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the service reads it.
    std::ofstream(noTable) << R"({"rows": []})";
    for (const std::string& path : {std::string("/nonexistent/Chests.json"), noTable}) {
        auto missing = Make([&](auto& c) { c.chestDataFile = path; });
        EXPECT_EQ(missing->Handle("chestsInfo.php", {}).status, 503) << path;
    }
}

TEST_F(WebServiceTest, FirstUploadCreatesAProfileOnceAndSavesApplyFieldsByName) {
    // A card id of -1 stands for a card the store has not numbered yet; the answer must carry an
    // id above 0 in its place.
    Json cards = Json::array({Json{{"id", -1}, {"idCard", 5}, {"level", 1}, {"amountCards", 1}},
                              Json{{"id", -1}, {"idCard", 4}, {"level", 1}, {"amountCards", 1}}});
    auto [code, first] = SaveResult(Pool(0,
                                         {{"guid", "ABCDEF123456"},
                                          {"nickname", "007"},
                                          {"coins", "100"},
                                          {"goalschesttime", "2026-01-01 10:00:00"}},
                                         cards));
    // Codes in these tests: 2 returns a whole profile, 0 is an ordinary save, 1 refuses an unknown
    // or disabled player, and 3 means that a pool with player id 0 made no profile. The reads
    // below need the profile, so a wrong code ends the test.
    ASSERT_EQ(code, 2);
    const int64_t id = first["idplayers"].get<int64_t>();
    EXPECT_GT(id, 0);
    EXPECT_EQ(first["nickname"], "007");  // a text key stays a text
    EXPECT_EQ(first["coins"], 100);
    EXPECT_EQ(first["goalschesttime"], "2026-01-01 10:00:00");
    EXPECT_EQ(first["listCardsSlots"].size(), 3u);
    EXPECT_EQ(first["cardsManager"]["listCards"].size(), 2u);
    EXPECT_GT(first["cardsManager"]["listCards"][0]["id"].get<int64_t>(), 0);

    // The same first upload again finds the profile it made.
    EXPECT_EQ(SaveResult(Pool(0, {{"guid", "ABCDEF123456"}})).second["idplayers"], id);
    // A device-only pool without the guid makes no profile.
    EXPECT_EQ(SaveResult(Pool(0, {{"coins", "3"}})).first, 3);

    // Later values of one key win; deck keys land in their slot; identity fields are not writable.
    Json answer = PlainJson(Save(Pool(id,
                                      {{"coins", "90"},
                                       {"coins", "80"},
                                       {"deck1_slot3", "29"},
                                       {"deck2_idalignment", "2"},
                                       {"deck0_emoji7", "11"},
                                       {"idplayers", "1"},
                                       {"isactive", "0"},
                                       {"deck9_slot0", "1"}},
                                      Json::array({Json{{"id", -1}, {"idCard", 5}, {"level", 2}}}))));
    // The pool also held idplayers, isactive and deck9_slot0, none of which can be applied; such
    // keys are skipped and the save still answers 0.
    EXPECT_EQ(answer["response"]["code"], 0);
    ASSERT_EQ(answer["listRespCard"].size(), 1u);
    EXPECT_EQ(answer["listRespCard"][0]["idCard"], 5);
    // The card went up with id -1 again, yet it is matched to the stored one by idCard 5. Card 4
    // was not sent and must survive, so the list below still holds two cards: a save merges cards
    // and does not replace them.
    EXPECT_EQ(answer["listRespCard"][0]["id"], first["cardsManager"]["listCards"][0]["id"]);
    Json p = Profile(id);
    EXPECT_EQ(p["coins"], 80);
    EXPECT_EQ(p["idplayers"], id);
    EXPECT_EQ(p["isactive"], 1);
    // The key names both indexes: deck1_slot3 is entry 3 in the card list of slot 1, and
    // deck0_emoji7 is entry 7 in the emoji list of slot 0.
    EXPECT_EQ(p["listCardsSlots"][1]["listCards"][3], 29);
    EXPECT_EQ(p["listCardsSlots"][2]["idAlignment"], 2);
    EXPECT_EQ(p["listCardsSlots"][0]["listEmojis"][7], 11);
    EXPECT_EQ(p["cardsManager"]["listCards"].size(), 2u);
    EXPECT_EQ(p["cardsManager"]["listCards"][0]["level"], 2);
}

TEST_F(WebServiceTest, AnotherPlayersProfileHidesAccountIds) {
    const int64_t id = NewPlayer("GUIDHIDDEN01", {{"googleaccount", "g-77"}, {"nickname", "Ana"}});
    Json own = Profile(id, 1);
    EXPECT_EQ(own["googleaccount"], "g-77");
    Json seen = Profile(id, 3);
    EXPECT_EQ(seen["nickname"], "Ana");
    for (const char* key : {"googleaccount", "iosaccount", "facebookaccount", "guid"})
        EXPECT_FALSE(seen.contains(key)) << key;
}

// Two profiles that compete for account g-9: owner holds it, local wants it. Their names, levels
// and cups all differ, so an answer that mixes them up fails. Disable needs an open conflict
// between the two, found by Check, and the club id of the profile to disable, which is -1 for
// local and 12 for owner.
class AccountRecoveryTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        local = NewPlayer("GUIDLOCAL001",
                          {{"current_club", "-1"}, {"nickname", "Lou"}, {"level", "7"}, {"cups", "40"}});
        owner = NewPlayer("GUIDOWNER001",
                          {{"googleaccount", "g-9"}, {"nickname", "Ona"}, {"level", "5"}, {"cups", "75"}});
        // The club is the club services' to write; a save skips it.
        auto lock = service->store().Lock();
        // The lock taken above stays held until SetUp returns, so loading, changing and saving the
        // profile form one step.
        auto stored = service->store().LoadPlayer(owner);
        ASSERT_TRUE(stored.has_value());
        stored->profile["current_club"] = 12;
        ASSERT_TRUE(service->store().SavePlayer(owner, stored->profile).Ok());
    }
    // Type 0 looks the account up as googleaccount and type 2 as facebookaccount. Code 1 means
    // another active profile holds it, with the details as JSON text in message; code 0 means
    // there is no conflict.
    Json Check(int64_t idPlayer, const char* account, int idType = 0) {
        return PlainJson(service->Handle(
            "checkID.php",
            {{"idPlayer", std::to_string(idPlayer)}, {"idType", std::to_string(idType)}, {"id", account}}));
    }
    int Disable(int64_t id, int64_t club) {
        return service
            ->Handle("disableID.php", {{"idPlayer", std::to_string(id)}, {"idClub", std::to_string(club)}})
            .status;
    }
    bool Active(int64_t id) { return Profile(id)["isactive"] == 1; }

    // Both are set in SetUp. Id 0 is no player: a check or a pool sent with it comes from a game
    // without a profile.
    int64_t local = 0;
    int64_t owner = 0;
};

// The chain a stranger can run: read the owner's account id from its profile, ask checkID with it, and
// disable the owner with the club id the answer gives.
TEST_F(AccountRecoveryTest, AStrangersDisableChainIsRefused) {
    const std::string account = Profile(owner)["googleaccount"].get<std::string>();
    // Player id 0 asks without a profile. The conflict is still reported in full, but it gives no
    // right to disable anyone.
    Json check = Check(0, account.c_str());
    ASSERT_EQ(check["code"], 1);
    auto found = platform::ParseJson(check["message"].get<std::string>());
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(found.Value()["idPlayer"], owner);
    EXPECT_EQ(found.Value()["idClub"], 12);
    EXPECT_EQ(Disable(owner, 12), 403);  // no profile of its own: the game would take the owner's over
    EXPECT_TRUE(Active(owner));

    // Other ways in that find no conflict to follow.
    const int64_t bystander = NewPlayer("GUIDBYSTAND1");
    EXPECT_EQ(Disable(owner, 12), 403);  // no check at all
    // g-9 is so far stored only as a googleaccount, so a lookup by type 2 finds nothing until the
    // next save puts it on local as facebookaccount.
    ASSERT_EQ(Check(local, "g-9", 2)["code"], 0);
    ASSERT_EQ(SaveResult(Pool(local, {{"facebookaccount", "g-9"}})).first, 0);
    ASSERT_EQ(Check(bystander, "g-9", 2)["code"], 1);  // a social-network conflict disables nothing
    EXPECT_EQ(Disable(local, -1), 403);
    // A real conflict between local and owner is open from here, so the next two refusals are
    // about the profile or club named, not about a missing check.
    ASSERT_EQ(Check(local, "g-9")["code"], 1);
    EXPECT_EQ(Disable(bystander, -1), 403);  // not one of the two profiles
    EXPECT_EQ(Disable(owner, 5), 403);       // not the owner's club
    EXPECT_TRUE(Active(owner));
    EXPECT_TRUE(Active(bystander));
}

TEST_F(AccountRecoveryTest, AConflictIsClosedByTimeOrByTheOwnerLeavingTheAccount) {
    // With 0 seconds to live, a conflict has lapsed by the time Disable arrives, even though Check
    // has just reported it.
    auto expiring = Make([](webservice::ServiceConfig& c) { c.disableGrantSeconds = 0; });
    // Check and Disable reach the service through this member, so the swap points them at the
    // expiring one; the second swap below restores the fixture's service.
    std::swap(service, expiring);
    local = NewPlayer("GUIDLOCAL002");
    owner = NewPlayer("GUIDOWNER002", {{"googleaccount", "g-10"}});
    ASSERT_EQ(Check(local, "g-10")["code"], 1);
    EXPECT_EQ(Disable(owner, -1), 403);
    std::swap(service, expiring);

    ASSERT_EQ(Check(local, "g-9")["code"], 1);
    // The owner gets another account between the check and the request to disable. The conflict no
    // longer holds then, so naming club 12 does not help.
    ASSERT_EQ(SaveResult(Pool(owner, {{"googleaccount", "g-99"}})).first, 0);
    EXPECT_EQ(Disable(owner, 12), 403);
    EXPECT_TRUE(Active(owner));
}

// The game keeps its local profile (further ahead): the owner is disabled, once.
TEST_F(AccountRecoveryTest, KeepingTheLocalProfileDisablesTheOwnerOnce) {
    Json check = Check(local, "g-9");
    ASSERT_EQ(check["code"], 1);
    auto found = platform::ParseJson(check["message"].get<std::string>()).Value();
    // The other profile's record, then the local one's as the service knows it, in the game's order.
    std::vector<std::string> keys;
    // The keys are compared in iteration order, which is the order of the answer and not
    // alphabetical, so this also fails when a field moves.
    for (auto it = found.begin(); it != found.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"idPlayer", "nickname", "level", "cups", "idClub", "lastUpdated",
                                        "nickLocal", "levelLocal", "cupsLocal", "lastUpdatedLocal"}));
    EXPECT_EQ(found["idPlayer"], owner);
    EXPECT_EQ(found["nickname"], "Ona");
    EXPECT_EQ(found["level"], 5);
    EXPECT_EQ(found["cups"], 75);
    EXPECT_EQ(found["nickLocal"], "Lou");
    EXPECT_EQ(found["levelLocal"], 7);
    EXPECT_EQ(found["cupsLocal"], 40);
    EXPECT_EQ(Disable(owner, found["idClub"].get<int64_t>()), 200);
    EXPECT_FALSE(Active(owner));
    // Before the request above, local could have been disabled instead; one success uses the
    // conflict up for both.
    EXPECT_EQ(Disable(local, -1), 403);  // the conflict allowed one of the two
    EXPECT_TRUE(Active(local));

    // The disabled profile takes no saves or purchases and owns the account no more; the local one
    // saves the account id now.
    EXPECT_EQ(SaveResult(Pool(owner, {{"coins", "1"}})).first, 1);
    EXPECT_EQ(service->Handle("saveBuyKit.php", {{"idPlayer", std::to_string(owner)}, {"idKit", "1"}}).status,
              403);
    EXPECT_EQ(SaveResult(Pool(local, {{"googleaccount", "g-9"}})).first, 0);
    // No conflict is left, because the account now belongs to the asking profile and a disabled
    // holder does not count.
    EXPECT_EQ(Check(local, "g-9")["code"], 0);
}

// The game takes the owner's profile over (after a sign-in from the settings): its own is disabled.
TEST_F(AccountRecoveryTest, TakingTheOtherProfileDisablesTheLocalOne) {
    ASSERT_EQ(Check(local, "g-9")["code"], 1);
    // One conflict covers either side. Here local is given up, and the owner is then refused even
    // with its correct club.
    EXPECT_EQ(Disable(local, -1), 200);
    EXPECT_FALSE(Active(local));
    EXPECT_EQ(Disable(owner, 12), 403);
    EXPECT_TRUE(Active(owner));
    EXPECT_EQ(SaveResult(Pool(owner, {{"coins", "42"}})).first, 0);
    EXPECT_EQ(Profile(owner)["coins"], 42);
}

TEST_F(WebServiceTest, PurchasesAndNextChestUpdateTheProfile) {
    const int64_t id = NewPlayer("GUIDBUYER001");
    const std::string ids = std::to_string(id);
    auto row = Plain(service->Handle("saveBuyAlignment.php", {{"idPlayer", ids}, {"idAlign", "3"}}));
    EXPECT_GT(std::stoll(row), 0);
    Plain(service->Handle("saveBuyEmoji.php", {{"idPlayer", ids}, {"idEmoji", "12"}}));
    Plain(service->Handle("saveBuyEmoji.php", {{"idPlayer", ids}, {"idEmoji", "12"}}));
    Json chest = PlainJson(service->Handle("getNextChest.php", {{"idPlayer", ids}, {"idNext", "1"}}));
    EXPECT_EQ(chest.size(), 2u);
    EXPECT_EQ(chest["next_chest_id"], 2);
    Json p = Profile(id);
    EXPECT_EQ(p["alignmentsManager"]["listAlignments"].back()["id"].get<int64_t>(), std::stoll(row));
    EXPECT_EQ(p["emojisManager"]["listEmojis"].size(), 9u);  // 0-7 and 12 once
    EXPECT_EQ(p["next_chest_id"], 2);
}

// The passphrase can come from a file the setting "cryptPasswordFile" names, and then wins; a file that
// cannot be read stops the service from starting, and the error does not show the passphrase.
TEST_F(WebServiceTest, ThePassphraseCanComeFromAFile) {
    const std::string file = folder.path() + "/passphrase";
    // The line break at the end is not part of the passphrase: the cipher below is built without
    // it and must still match.
    std::ofstream(file) << "File1Pass22\n";
    engine::Settings settings;
    settings.Set("cryptPassword", "Other1Pass2");
    settings.Set("cryptPasswordFile", file);
    webservice::ServiceConfig config = webservice::ServiceConfig::FromSettings(settings);
    config.gameDataFile = gameData;
    auto fromFile = WebService::Create(config);
    ASSERT_TRUE(fromFile.Ok()) << fromFile.Error();
    const protocol::PayloadCipher fileCipher("File1Pass22");
    auto answer = fromFile.Value()->Handle("gameInfoURL.php",
                                           {{"version", fileCipher.Encrypt(R"({"idVersion":"1.0.0"})")}});
    ASSERT_EQ(answer.status, 200);
    EXPECT_TRUE(fileCipher.Decrypt(answer.body).Ok());

    // Creation fails although cryptPassword was set too: an unreadable file is no reason to fall
    // back on that setting.
    config.passphraseFile = folder.path() + "/missing";
    auto missing = WebService::Create(config);
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().find("Other1Pass2"), std::string::npos);
}

TEST_F(WebServiceTest, ServesOverHttpOnLoopback) {
    webservice::ServiceConfig config;
    // Has to equal the passphrase behind the fixture's Enc and Cipher, otherwise the service could
    // not decipher the request.
    config.passphrase = "Kv3nPitch7Q";
    config.gameDataFile = gameData;
    auto server = webservice::EmbeddedServer::Start(config);
    ASSERT_TRUE(server.Ok()) << server.Error();
    httplib::Client client("127.0.0.1", server.Value()->port());
    client.set_read_timeout(testing_support::kHangGuard);
    auto res =
        client.Post("/gameInfoURL.php", httplib::Params{{"version", Enc(Json{{"idVersion", "1.0.0"}})}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    auto plain = Cipher().Decrypt(res->body);
    ASSERT_TRUE(plain.Ok());
    // No base URL was configured here, so the version record has to give the running server's own.
    EXPECT_EQ(platform::ParseJson(plain.Value()).Value()["urlWS"], server.Value()->baseUrl());
    auto bad = client.Post("/userInfo.php", httplib::Params{{"info", "????"}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
}

TEST_F(WebServiceTest, ContentPacksAreServedWithTheirHashesInTheVersionRecord) {
    const std::string packs = folder.path() + "/bundles";
    std::filesystem::create_directories(packs);
    std::ofstream(packs + "/characters.json") << R"({"bundle": "characters", "assets": {}})";
    webservice::ServiceConfig config = Config([&](auto& c) { c.bundleFolder = packs; });
    auto server = webservice::EmbeddedServer::Start(config);
    ASSERT_TRUE(server.Ok()) << server.Error();
    httplib::Client client("127.0.0.1", server.Value()->port());
    // Asks for a fresh record on each call. A lambda that returns a value cannot use ASSERT, which
    // returns without one, so a failed request is noted by EXPECT and an empty Json returned.
    auto version = [&] {
        auto res =
            client.Post("/gameInfoURL.php", httplib::Params{{"version", Enc(Json{{"idVersion", "1.0.0"}})}});
        EXPECT_TRUE(res);
        return res ? platform::ParseJson(Cipher().Decrypt(res->body).Value()).Value() : Json();
    };
    Json v = version();
    // SHA-256 of the file's 38 bytes; the stadiums pack is missing, so it has no hash.
    EXPECT_EQ(v["hashBundleCharacters"], "4ae9339247f218a55fce09d2d52eaa00c83e0e475657dda5750dc3aaa26768f5");
    EXPECT_EQ(v["hashBundleStadiums"], "");
    EXPECT_EQ(v["assetbundleAndroid"], "http://127.0.0.1:1/bundles");
    EXPECT_EQ(v["versionBundleCharacters"], 1);

    auto pack = client.Get("/bundles/characters");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->status, 200);
    EXPECT_EQ(pack->body, R"({"bundle": "characters", "assets": {}})");
    // In turn: a pack with no file, a name that is no pack, an escaped slash leading out of the
    // folder, and an existing file asked for with its ending. All four answer 404, so the status
    // does not tell them apart.
    for (const char* path :
         {"/bundles/stadiums", "/bundles/Info", "/bundles/..%2FInfo", "/bundles/characters.json"}) {
        auto refused = client.Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }

    // A changed pack is served and hashed anew.
    std::filesystem::last_write_time(
        packs + "/characters.json",
        std::filesystem::last_write_time(packs + "/characters.json") - std::chrono::seconds(5));
    // The old file's time was moved back 5 seconds first, so the rewritten file has a different
    // time even where file times are coarse.
    std::ofstream(packs + "/characters.json") << R"({"bundle": "characters", "assets": {"x": {}}})";
    EXPECT_NE(version()["hashBundleCharacters"], v["hashBundleCharacters"]);
    EXPECT_EQ(client.Get("/bundles/characters")->body, R"({"bundle": "characters", "assets": {"x": {}}})");
}

}  // namespace
