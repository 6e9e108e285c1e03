// The nine club services over the club tables: who may join, leave, change, promote, be removed, see the
// card requests and close a join request, what the answers and the profiles then hold, and that a profile
// save never writes the club fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/webservice/ServiceFixture.h"

namespace {

using service_fixture::Enc;
using service_fixture::Json;

// The values of a club's type: an open club takes players directly, one on request needs a stored
// join request, and a private one refuses even with a request.
constexpr int kOpen = 0;
constexpr int kOnRequest = 1;
constexpr int kPrivate = 2;

// The club as the game's form sends it. An id of -1 asks for a new club and a real id changes that
// one. The totalCups of 99999 is deliberately wrong, so a test notices if the service takes the
// total from the form.
Json ClubRecord(int64_t id, const std::string& name, int type = kOpen, int minCups = 0) {
    return Json{{"idclubs", id},       {"guid", ""},          {"name", name},      {"info", "We play"},
                {"members", 0},        {"idShape", 2},        {"idColorShape", 3}, {"idPattern", 1},
                {"idColorPattern", 4}, {"idForeground", 5},   {"idUbication", 12}, {"minCups", minCups},
                {"totalCups", 99999},  {"totalDonations", 0}, {"type", type},      {"sendRequest", false}};
}

class ClubServicesTest : public service_fixture::ServiceTest {
  protected:
    // The guid is built from the nickname, so players of one test need different nicknames.
    // Numbers go into the profile as strings.
    int64_t Player(const std::string& nick, int cups, int gems = 0) {
        return NewPlayer(
            "guid-" + nick,
            {{"nickname", nick}, {"cups", std::to_string(cups)}, {"gems", std::to_string(gems)}});
    }
    // Enciphers the body into the info field, as the club services expect it. The parameter hides
    // the fixture's member of the same name, hence this->service.
    webservice::Answer Call(const std::string& service, const Json& info) {
        return this->service->Handle(service, {{"info", Enc(info)}});
    }
    // The ResponseCode's code of a 200 answer, -1 for any other status.
    int CodeOf(const webservice::Answer& a) {
        if (a.status != 200) return -1;
        // A 200 answer without a code gives -2, which differs from the -1 of a refused call.
        return PlainJson(a).value("code", -2);
    }
    // A club made directly in the tables, its President a player of the service, padded with members
    // that are only rows of the member table.
    int64_t MakeClub(const std::string& name, int type, int minCups, int64_t president, int padding = 0) {
        // EXPECT is used here because gtest's ASSERT needs a function returning void. If the club
        // cannot be made, the id falls back to 0 and the test goes on with failures recorded.
        auto made = service->clubs().CreateClub(0, name, type, minCups);
        EXPECT_TRUE(made.Ok());
        const int64_t id = made.Ok() ? made.Value() : 0;
        // With a president of 0 the club gets no President and its members are the padding alone.
        if (president > 0) EXPECT_TRUE(service->clubs().SetMember(id, president, 1, "Pres").Ok());
        // Each club has its own block of 100 ids: club 3 pads with 100300, 100301 and so on. Up to
        // 100 padding members therefore never collide with those of another club.
        for (int n = 0; n < padding; ++n)
            EXPECT_TRUE(service->clubs().SetMember(id, 100000 + id * 100 + n, 4, "Pad").Ok());
        return id;
    }
    // The same two ids serve as the body for joining, leaving, kicking, listing the members and
    // reading the donations.
    Json Join(int64_t player, int64_t club) { return Json{{"idplayers", player}, {"idclubs", club}}; }
    // Asks the member table and not the profile, so a test can check that both agree.
    std::optional<int64_t> ClubOf(int64_t player) {
        auto m = service->clubs().MemberOf(player);
        return m ? std::optional<int64_t>(m->idClub) : std::nullopt;
    }
};

TEST_F(ClubServicesTest, JoinAndAskToJoinByTypeMembersAndCups) {
    // Each row has its own player and club, so the rows do not affect each other. The limits lie
    // at 50 members and at minCups: 49 members and 300 cups get in, 50 members give code 1, and
    // 299 cups give 403.
    struct Case {
        const char* name;
        int type;
        int members;  // before the join
        int cups;     // the player's, against minCups 300
        bool request;
        int code;  // -1: refused with 403
    } cases[] = {
        {"open, 49 members, cups equal", kOpen, 49, 300, false, 0},
        {"open, 50 members", kOpen, 50, 300, false, 1},
        {"open, one cup short", kOpen, 49, 299, false, -1},
        {"on request with the player's request", kOnRequest, 49, 300, true, 0},
        {"on request without a request", kOnRequest, 49, 300, false, -1},
        {"on request, full", kOnRequest, 50, 300, true, 1},
        {"closed", kPrivate, 10, 900, true, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player and the club share the number n, which goes up only on the club's line.
        const int64_t player = Player("joiner" + std::to_string(n), c.cups);
        const int64_t club = MakeClub("Club" + std::to_string(n++), c.type, 300, 0, c.members);
        if (c.request) ASSERT_TRUE(service->clubs().AddJoinRequest(club, player, "J", 0, 7, "now").Ok());
        const auto answer = Call("joinClub.php", Join(player, club));
        if (c.code < 0) {
            EXPECT_EQ(answer.status, 403);
        } else {
            EXPECT_EQ(CodeOf(answer), c.code);
        }
        // Only code 0 is a join. Code 1 is also a 200 answer, yet it must leave the member table
        // and the profile as they were.
        const bool joined = c.code == 0;
        EXPECT_EQ(ClubOf(player).has_value(), joined);
        const Json p = Profile(player);
        // The profile shows -1 and role 0 for a player in no club; a player who joins starts with
        // role 4.
        EXPECT_EQ(p["current_club"], joined ? club : -1);
        EXPECT_EQ(p["current_club_role"], joined ? 4 : 0);
        if (joined) {
            EXPECT_EQ(p["clubManager"]["club"]["idclubs"], club);
            // The padding members are rows without a profile and add no cups. The club's total is
            // thus the joiner's own, 300 beside 49 padding members.
            EXPECT_EQ(p["clubManager"]["club"]["totalCups"], c.cups);
        }
        // A request that let the player in is used up; one that did not stays open.
        if (c.request && c.type == kOnRequest)
            EXPECT_EQ(service->clubs().OpenJoinRequestOf(club, player).has_value(), !joined);
    }
}

TEST_F(ClubServicesTest, EveryServiceRefusesMalformedUnknownAndWrongPlayerRequests) {
    const int64_t ann = Player("Ann", 500);
    const int64_t bob = Player("Bob", 500);
    const int64_t cid = Player("Cid", 500);
    const int64_t dan = Player("Dan", 500);
    const int64_t lions = MakeClub("Lions", kOpen, 0, ann);
    const int64_t bears = MakeClub("Bears", kOpen, 0, cid);
    ASSERT_EQ(CodeOf(Call("joinClub.php", Join(bob, lions))), 0);
    ASSERT_TRUE(service->clubs().AddCardRequest(lions, bob, 3, 0, 10, 4, "2026-01-01 10:00:00").Ok());
    // Player 999 has no profile here. Closing the request depends on its id, player and club
    // matching.
    auto request = service->clubs().AddJoinRequest(bears, 999, "Zed", 0, 5, "2026-01-01 10:00:00");
    ASSERT_TRUE(request.Ok());
    Json search{{"idPlayer", ann},  {"clubName", ""},     {"idubication", -1},
                {"fromMembers", 1}, {"untilMembers", 50}, {"minCups", 0},
                {"myCups", 0},      {"myClub", -1},       {"canJoin", false}};
    // Copies of the good search, each with one thing changed: a missing field for the 400, an
    // unknown player for the 404.
    Json searchNoName = search;
    searchNoName.erase("clubName");
    Json searchStranger = search;
    searchStranger["idPlayer"] = 424242;

    // One good, one malformed and one wrong body per service. The rows share their players and
    // clubs and build on each other: Bob can be refused a role only because the kick row has
    // already removed him, and Dan can leave only because he joined earlier. Keep the order when
    // adding a row.
    struct Case {
        const char* what;
        const char* service;
        Json good;
        Json malformed;
        Json wrong;
        int wrongStatus;
    } cases[] = {
        {"members", "playersClub.php", Join(bob, lions), Join(bob, 0), Join(424242, lions), 404},
        {"join while in a club", "joinClub.php", Join(dan, lions), Json{{"idplayers", "x"}}, Join(bob, bears),
         403},
        {"kick across clubs", "kickPlayer.php", Join(bob, lions), Join(0, lions), Join(bob, bears), 403},
        {"donations of a non-member", "getDonations.php", Join(ann, lions), Json::object(), Join(cid, lions),
         403},
        {"search", "searchClubs.php", search, searchNoName, searchStranger, 404},
        {"request of another club", "removeClubRequest.php",
         Json{{"id", request.Value()}, {"idplayer", 999}, {"idclub", bears}}, Json{{"id", request.Value()}},
         Json{{"id", request.Value()}, {"idplayer", 999}, {"idclub", lions}}, 403},
        {"role of a player in no club", "changeRole.php", Json{{"idplayers", dan}, {"role", 3}},
         Json{{"idplayers", dan}, {"role", 5}}, Json{{"idplayers", bob}, {"role", 3}}, 403},
        {"change by a Member", "modifyClub.php",
         Json{{"idplayer", ann}, {"club", ClubRecord(lions, "Lions2")}},
         Json{{"idplayer", ann}, {"club", ClubRecord(lions, " \t ")}},
         Json{{"idplayer", dan}, {"club", ClubRecord(lions, "Mine")}}, 403},
        {"leave of another club", "leaveClub.php", Join(dan, lions), Join(dan, -3), Join(ann, bears), 403},
    };
    // The good call comes last in each row, since it changes the tables. The refused calls before
    // it must change nothing, or the good one would no longer succeed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Call(c.service, c.malformed).status, 400);
        // Text that does not decipher is answered like a malformed body, with 400.
        EXPECT_EQ(service->Handle(c.service, {{"info", "not enciphered"}}).status, 400);
        EXPECT_EQ(Call(c.service, c.wrong).status, c.wrongStatus);
        EXPECT_EQ(Call(c.service, c.good).status, 200);
    }
    // The good calls above, in that order: Dan joined, Bob was removed, Dan became Honorary (still no
    // officer, so his change was refused), Ann renamed the club, Dan left.
    EXPECT_FALSE(ClubOf(bob));
    EXPECT_FALSE(ClubOf(dan));
    EXPECT_EQ(ClubOf(cid), bears);
    EXPECT_EQ(service->clubs().LoadClub(lions)->name, "Lions2");
    // The row for removeClubRequest.php closed this request with its good call; the wrong club's
    // attempt just before it did not.
    EXPECT_FALSE(service->clubs().OpenJoinRequest(request.Value()));
}

TEST_F(ClubServicesTest, LeavingKickingAndTheLastMember) {
    const int64_t ann = Player("Ann", 100);
    const int64_t bob = Player("Bob", 40);
    const int64_t club = MakeClub("Lions", kOpen, 0, ann);
    // Bob joins through the service and not by a row, so that his profile holds the club before
    // the kick takes it away.
    ASSERT_EQ(CodeOf(Call("joinClub.php", Join(bob, club))), 0);
    // A President with one member stays in, with code 2.
    EXPECT_EQ(CodeOf(Call("leaveClub.php", Join(ann, club))), 2);
    EXPECT_EQ(ClubOf(ann), club);
    // The President is never removed; a member is, and loses the club in the profile.
    EXPECT_EQ(Call("kickPlayer.php", Join(ann, club)).status, 403);
    EXPECT_EQ(CodeOf(Call("kickPlayer.php", Join(bob, club))), 0);
    Json p = Profile(bob);
    // A kick clears all three places where the profile names the club: the id, the role and the
    // copy of the club.
    EXPECT_EQ(p["current_club"], -1);
    EXPECT_EQ(p["current_club_role"], 0);
    EXPECT_EQ(p["clubManager"]["club"]["idclubs"], -1);
    // Alone, the President leaves and the club closes.
    EXPECT_EQ(CodeOf(Call("leaveClub.php", Join(ann, club))), 0);
    // The club itself is gone from the tables, not merely left without members.
    EXPECT_FALSE(service->clubs().LoadClub(club));
    EXPECT_EQ(Profile(ann)["current_club"], -1);
}

TEST_F(ClubServicesTest, RolesStayWithinOneToFourWithOnePresident) {
    const int64_t ann = Player("Ann", 0);
    const int64_t bob = Player("Bob", 0);
    const int64_t club = MakeClub("Lions", kOpen, 0, ann);
    ASSERT_EQ(CodeOf(Call("joinClub.php", Join(bob, club))), 0);
    // Reads the role from the member table. It dereferences the result, so the player must be in a
    // club.
    auto role = [&](int64_t id) { return service->clubs().MemberOf(id)->role; };
    // Numbers just outside 1 to 4 are malformed and give 400, whereas the President's demotion
    // below is well formed and gives 403.
    for (int bad : {0, 5, -1})
        EXPECT_EQ(Call("changeRole.php", Json{{"idplayers", bob}, {"role", bad}}).status, 400);
    // The President does not step down by demotion: the club would have none.
    EXPECT_EQ(Call("changeRole.php", Json{{"idplayers", ann}, {"role", 2}}).status, 403);
    EXPECT_EQ(CodeOf(Call("changeRole.php", Json{{"idplayers", bob}, {"role", 2}})), 0);
    EXPECT_EQ(role(bob), 2);
    // A new President makes the old one Vicepresident, in the table and the profile.
    EXPECT_EQ(CodeOf(Call("changeRole.php", Json{{"idplayers", bob}, {"role", 1}})), 0);
    // There is one President before and after: Bob goes from 2 to 1 and Ann from 1 to 2 in the
    // same call.
    EXPECT_EQ(role(bob), 1);
    EXPECT_EQ(role(ann), 2);
    EXPECT_EQ(Profile(bob)["current_club_role"], 1);
    EXPECT_EQ(Profile(ann)["current_club_role"], 2);
}

TEST_F(ClubServicesTest, CreatingChargesTheServiceAndChangesAreForOfficersOnly) {
    // A new club costs 100 gems: Ann's 130 become 30, and the other player's 99 are one too few.
    const int64_t ann = Player("Ann", 250, 130);
    const int64_t poor = Player("Poor", 10, 99);
    EXPECT_EQ(Call("modifyClub.php", Json{{"idplayer", poor}, {"club", ClubRecord(-1, "Cheap")}}).status,
              403);
    // The refusal must come without a charge.
    EXPECT_EQ(Profile(poor)["gems"], 99);
    // A name made of a control character and spaces counts as empty, so this is 400 and not a
    // refusal for lack of gems.
    EXPECT_EQ(Call("modifyClub.php", Json{{"idplayer", ann}, {"club", ClubRecord(-1, "\x01  ")}}).status,
              400);

    // The name is sent with spaces around it and stored without them. The answer carries the new
    // balance, role and club, so the game needs no second call.
    const Json created =
        PlainJson(Call("modifyClub.php", Json{{"idplayer", ann}, {"club", ClubRecord(-1, " Lions ")}}));
    EXPECT_EQ(created["gems"], 30);
    EXPECT_EQ(created["current_club_role"], 1);
    const int64_t club = created["current_club"].get<int64_t>();
    ASSERT_GT(club, 0);
    EXPECT_EQ(created["clubManager"]["club"]["name"], "Lions");
    // The total is the members' cups, whatever the form sends.
    EXPECT_EQ(created["clubManager"]["club"]["totalCups"], 250);
    // Ann already leads a club and has 30 gems left, so a second one is refused.
    EXPECT_EQ(Call("modifyClub.php", Json{{"idplayer", ann}, {"club", ClubRecord(-1, "Second")}}).status,
              403);

    const int64_t bob = Player("Bob", 0);
    ASSERT_EQ(CodeOf(Call("joinClub.php", Join(bob, club))), 0);
    Json change = ClubRecord(club, "Lions", kOnRequest, 50);
    // The same change is sent twice. As role 4 Bob gets 403; once he is Vicepresident it goes
    // through.
    EXPECT_EQ(Call("modifyClub.php", Json{{"idplayer", bob}, {"club", change}}).status, 403);
    ASSERT_EQ(CodeOf(Call("changeRole.php", Json{{"idplayers", bob}, {"role", 2}})), 0);
    EXPECT_EQ(CodeOf(Call("modifyClub.php", Json{{"idplayer", bob}, {"club", change}})), 0);
    auto stored = service->clubs().LoadClub(club);
    EXPECT_EQ(stored->type, kOnRequest);
    EXPECT_EQ(stored->minCups, 50);
    // Ann's 250 cups and Bob's 0 make the total, so a change does not take over the form's 99999
    // either.
    EXPECT_EQ(stored->totalCups, 250);
}

TEST_F(ClubServicesTest, SearchMatchesTheNameAsTypedWildcardsIncluded) {
    const int64_t me = Player("Me", 100);
    // One padding member each, because the search asks for at least 1 member and an empty club
    // would fall outside that range.
    for (const char* name : {"100% Lions", "A_B", "AxB", "Lions", "Back\\slash"})
        MakeClub(name, kOpen, 0, 0, 1);
    // These two match the name but cannot be joined: one is closed, the other asks for 500 cups
    // against the player's 100.
    MakeClub("Lions Closed", kPrivate, 0, 0, 1);
    MakeClub("Lions Strict", kOpen, 500, 0, 1);
    auto names = [&](const std::string& part, bool canJoin) {
        Json answer = PlainJson(Call("searchClubs.php", Json{{"idPlayer", me},
                                                             {"clubName", part},
                                                             {"idubication", -1},
                                                             {"fromMembers", 1},
                                                             {"untilMembers", 50},
                                                             {"minCups", 0},
                                                             {"myCups", 99999},
                                                             {"myClub", -1},
                                                             {"canJoin", canJoin}}));
        std::vector<std::string> out;
        for (const Json& club : answer["search"]) out.push_back(club["name"].get<std::string>());
        // Sorted here, so the expectations do not depend on the order in which the service lists
        // the clubs.
        std::sort(out.begin(), out.end());
        return out;
    };
    // In an SQL LIKE pattern the percent sign matches any text and the underscore any one
    // character. Without escaping, both searches would find the other clubs too, AxB among them.
    EXPECT_EQ(names("%", false), std::vector<std::string>{"100% Lions"});
    EXPECT_EQ(names("_", false), std::vector<std::string>{"A_B"});
    // The C++ literal is a single backslash. It is a usual escape character in such patterns and
    // must itself be matched as typed.
    EXPECT_EQ(names("\\", false), std::vector<std::string>{"Back\\slash"});
    // The quote is part of the searched text, so the search finds no club instead of listing them
    // all.
    EXPECT_EQ(names("' OR 1=1 --", false), std::vector<std::string>{});
    // Without canJoin the closed and the strict club are listed as well.
    EXPECT_EQ(names("Lions", false),
              (std::vector<std::string>{"100% Lions", "Lions", "Lions Closed", "Lions Strict"}));
    // Joinable by the service's own cups (100), not the 99999 the request claims.
    EXPECT_EQ(names("Lions", true), (std::vector<std::string>{"100% Lions", "Lions"}));
}

TEST_F(ClubServicesTest, DonationsGoToMembersAndASavedClubOrRoleIsSkipped) {
    const int64_t ann = Player("Ann", 0);
    const int64_t club = MakeClub("Lions", kOpen, 0, ann);
    // Card 7 and chat position 12 come back below as idcards and orderchat; the position is
    // answered as a string.
    auto card = service->clubs().AddCardRequest(club, ann, 7, 1, 5, 12, "2026-01-01 10:00:00");
    ASSERT_TRUE(card.Ok());
    Json answer = PlainJson(Call("getDonations.php", Join(ann, club)));
    ASSERT_EQ(answer["donations"].size(), 1u);
    EXPECT_EQ(answer["donations"][0]["id"], card.Value());
    EXPECT_EQ(answer["donations"][0]["idcards"], 7);
    EXPECT_EQ(answer["donations"][0]["orderchat"], "12");
    // The name comes from the member table, where MakeClub wrote Pres, and not from the profile's
    // nickname Ann.
    EXPECT_EQ(answer["donations"][0]["nickname"], "Pres");

    // The game's pool may still send the club fields; the save keeps the rest and skips them.
    auto [code, profile] = SaveResult(service_fixture::Pool(
        ann, {{"current_club", "77"}, {"current_club_role", "4"}, {"nickname", "Annie"}}));
    // The club fields do not make the save fail: it answers 0 and stores the nickname sent beside
    // them.
    EXPECT_EQ(code, 0);
    const Json p = Profile(ann);
    EXPECT_EQ(p["nickname"], "Annie");
    EXPECT_NE(p["current_club"], 77);
    EXPECT_NE(p["current_club_role"], 4);
    // The role in the member table is still President after the save.
    EXPECT_EQ(service->clubs().MemberOf(ann)->role, 1);
}

TEST_F(ClubServicesTest, DonationsCountedByTheServiceUpToTheMaximum) {
    const int64_t ann = Player("Ann", 0);
    const int64_t bob = Player("Bob", 0);
    const int64_t cid = Player("Cid", 0);
    const int64_t lions = MakeClub("Lions", kOpen, 0, ann);
    MakeClub("Bears", kOpen, 0, cid);
    ASSERT_EQ(CodeOf(Call("joinClub.php", Join(bob, lions))), 0);
    auto made = service->clubs().AddCardRequest(lions, bob, 7, 0, 5, 3, "2026-01-01 10:00:00");
    ASSERT_TRUE(made.Ok());
    const int64_t id = made.Value();
    // The helpers return the whole answer, so the table can check the status and then read the
    // stored counts.
    auto give = [&](int64_t donor, int amount) {
        return Call("addDonation.php", Json{{"id", id}, {"idplayers", donor}, {"amount", amount}});
    };
    auto complete = [&](int amount) {
        return Call("updateDonationCompleted.php", Json{{"idchat", id}, {"amount", amount}});
    };
    // Loads the request afresh on each call, so the checks see what the service stored. It
    // dereferences the result, so the request must still exist.
    auto stored = [&] { return *service->clubs().LoadCardRequest(id); };

    using Act = std::function<webservice::Answer()>;
    // The rows run in order on one request with a maximum of 5, and received and completed are the
    // counts after each row. Gifts add up: 3 + 3 = 6 is refused, 3 + 2 = 5 is taken. Credits add
    // up to what was received: after 4, another 2 would make 6 and is refused, while 1 completes
    // the 5. A refused or malformed call repeats the counts of the row before.
    struct Case {
        const char* what;
        Act act;
        int status;
        int received;
        int completed;
    } cases[] = {
        {"a member gives", [&] { return give(ann, 3); }, 200, 3, 0},
        {"malformed: no amount",
         [&] {
             return Call("addDonation.php", Json{{"id", id}, {"idplayers", ann}});
         },
         400, 3, 0},
        {"malformed: zero", [&] { return give(ann, 0); }, 400, 3, 0},
        {"another club's member", [&] { return give(cid, 1); }, 403, 3, 0},
        {"the asker to himself", [&] { return give(bob, 1); }, 403, 3, 0},
        {"above the maximum", [&] { return give(ann, 3); }, 403, 3, 0},
        {"up to the maximum", [&] { return give(ann, 2); }, 200, 5, 0},
        {"the asker credits some", [&] { return complete(4); }, 200, 5, 4},
        {"more than received", [&] { return complete(2); }, 403, 5, 4},
        {"malformed completion",
         [&] {
             return Call("updateDonationCompleted.php", Json{{"idchat", id}});
         },
         400, 5, 4},
        {"the rest", [&] { return complete(1); }, 200, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambdas are called here and not when the table is built, so each acts on the state
        // the rows before it left.
        EXPECT_EQ(c.act().status, c.status);
        EXPECT_EQ(stored().received, c.received);
        EXPECT_EQ(stored().completed, c.completed);
    }
    // getDonations answers the service's counts.
    Json answer = PlainJson(Call("getDonations.php", Join(bob, lions)));
    ASSERT_EQ(answer["donations"].size(), 1u);
    EXPECT_EQ(answer["donations"][0]["cardsreceived"], 5);
    EXPECT_EQ(answer["donations"][0]["cardscompleted"], 5);

    // Malformed ids give 400 and an id without a request gives 403. Cancelling the same request
    // twice answers 0 both times, so a repeated call does no harm.
    EXPECT_EQ(Call("cancelDonation.php", Json{{"idchat", "x"}}).status, 400);
    EXPECT_EQ(Call("cancelDonation.php", Json{{"idchat", id + 100}}).status, 403);
    EXPECT_EQ(CodeOf(Call("cancelDonation.php", Json{{"idchat", id}})), 0);
    EXPECT_EQ(CodeOf(Call("cancelDonation.php", Json{{"idchat", id}})), 0);
    // A cancelled request stays in the table, marked as closed, and getDonations no longer lists
    // it.
    EXPECT_FALSE(stored().open);
    EXPECT_TRUE(PlainJson(Call("getDonations.php", Join(bob, lions)))["donations"].empty());
    // A closed request takes no more gifts.
    EXPECT_EQ(give(ann, 1).status, 403);
}

TEST_F(ClubServicesTest, AJoinNoticeNamesTheNewMemberOnlyWhenTheClubHasThem) {
    // The service is replaced before the players and the club are made, so they are set up through
    // the one that has the forward key.
    service = Make([](webservice::ServiceConfig& c) { c.chatForwardKey = "forward-key"; });
    const int64_t ann = Player("Ann", 0);
    const int64_t cid = Player("Cid", 0);
    const int64_t club = MakeClub("Lions", kOpen, 0, ann);
    ASSERT_TRUE(service->clubs().SetMember(club, cid, 4, "Cid").Ok());
    // Ann is the sender each time; only the name in the record changes. The record claims role 1,
    // so the role 4 expected for Cid has to come from the member table.
    auto joined = [&](const std::string& nick) {
        const Json record{{"id", "0"}, {"type", 1},     {"nickname", nick},
                          {"role", 1}, {"message", ""}, {"dateString", ""}};
        webservice::Answer a = service->Handle("chatRecord.php", {{"key", "forward-key"},
                                                                  {"action", "record"},
                                                                  {"channel", "Club" + std::to_string(club)},
                                                                  {"idPlayer", std::to_string(ann)},
                                                                  {"record", platform::DumpJson(record)}});
        EXPECT_EQ(a.status, 200) << a.body;
        // This answer is parsed as plain JSON straight from the body.
        return platform::ParseJson(a.body).Value();
    };
    // The officer announces the member it accepted; a name of no member becomes the sender's.
    EXPECT_EQ(joined("Cid")["nickname"], "Cid");
    // The role belongs to the member named in the notice: 4 for Cid, and the sender's own 1 when
    // the name is replaced by hers.
    EXPECT_EQ(joined("Cid")["role"], 4);
    EXPECT_EQ(joined("Mallory")["nickname"], "Pres");
    EXPECT_EQ(joined("Mallory")["role"], 1);
}

}  // namespace
