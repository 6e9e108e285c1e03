/*
 * Answers one web request with at most one ranked list. GetRanking checks the form fields, loads
 * the asking player and picks the list; PlayerRows builds rows from the profile store and ClubRows
 * from the club store. Both take the order their store returns and number the rows from 1. Nothing
 * is kept between requests, and the finished JSON is dumped and enciphered as the last step.
 */
#include "services/webservice/RankingServices.h"

#include <cstdint>
#include <map>

namespace webservice {

namespace {

// GetRanking's range check uses the first and last of these as its bounds, so the values must stay
// contiguous with kLeague lowest and kClub highest.
enum RankSelected : int64_t { kLeague = 0, kGlobal = 1, kLocale = 2, kClub = 3 };
constexpr int64_t kFlags = 197;

}  // namespace

void RankingServices::Register(ServiceTable& table) {
    // The entry captures this, so the object must outlive every call made through the table.
    table["getRanking.php"] = [this](const Fields& f) { return GetRanking(f); };
}

Answer RankingServices::GetRanking(const Fields& f) {
    auto idPlayer = IntField(f, "idplayer");
    auto idFlag = IntField(f, "idflag");
    auto selected = IntField(f, "rankSelected");
    // Presence is tested before the range checks below, which dereference idFlag and selected.
    if (!idPlayer || *idPlayer <= 0 || !idFlag || !selected)
        return BadRequest("getRanking needs idplayer, idflag and rankSelected");
    if (*idFlag < 0 || *idFlag > kFlags) return BadRequest("idflag is no flag number");
    if (*selected < kLeague || *selected > kClub) return BadRequest("rankSelected is no ranking");
    auto player = context_.store().LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    platform::Json answer = platform::Json::object();
    switch (*selected) {
        case kGlobal:
            // A flag below 0 makes TopPlayersByCups rank players of all flags.
            answer["rankGlobal"] = PlayerRows(*idPlayer, player->profile, -1);
            break;
        case kLocale:
            answer["rankLocale"] =
                PlayerRows(*idPlayer, player->profile, IntOf(player->profile, "idflag", 0));
            break;
        case kClub:
            answer["rankClubs"] = ClubRows();
            break;
        // kLeague ends here: the answer stays an empty object and is still enciphered and sent.
        default:
            break;
    }
    return context_.Enciphered(platform::DumpJson(answer));
}

platform::Json RankingServices::PlayerRows(int64_t idPlayer, const platform::Json& own, int64_t idFlag) {
    const std::vector<ProfileStore::RankedPlayer> ranked = context_.store().TopPlayersByCups(idFlag, kRows);
    // Crest details by club id, for this call only: 100 rows from 4 clubs cost 4 LoadClub calls. A
    // club that is not found is remembered too, as an empty object.
    std::map<int64_t, platform::Json> crests;
    platform::Json rows = platform::Json::array();
    int64_t position = 0;
    for (const ProfileStore::RankedPlayer& r : ranked) {
        const int64_t idClub = IntOf(r.profile, "current_club", -1);
        auto crest = crests.find(idClub);
        if (crest == crests.end()) {
            auto club = idClub >= 0 ? clubs_.clubs().LoadClub(idClub) : std::nullopt;
            crest = crests.emplace(idClub, club ? club->details : platform::Json::object()).first;
        }
        const bool self = r.id == idPlayer;
        platform::Json row =
            ClubServices::BasicInfo(r.id, r.profile, idClub, IntOf(r.profile, "current_club_role", 0),
                                    crest->second, self ? TextOf(own, "facebookaccount") : std::string());
        // Rows with equal cups still get different positions, in the store's order.
        row["position"] = ++position;
        row["league"] = IntOf(r.profile, "current_league", 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

platform::Json RankingServices::ClubRows() {
    ClubStore::Search all;
    // The largest bound, so no club is left out for its member count.
    all.untilMembers = INT64_MAX;
    all.limit = kRows;
    platform::Json rows = platform::Json::array();
    int64_t position = 0;
    for (const ClubStore::Club& club : clubs_.clubs().SearchClubs(all)) {
        const platform::Json& d = club.details;
        rows.push_back({{"idPlayer", club.id},
                        {"position", ++position},
                        {"playerName", club.name},
                        {"idFacebook", ""},
                        {"cups", club.totalCups},
                        {"idClub", club.id},
                        {"idShape", IntOf(d, "idShape", 0)},
                        {"idColorShape", IntOf(d, "idColorShape", 0)},
                        {"idPattern", IntOf(d, "idPattern", 0)},
                        {"idColorPattern", IntOf(d, "idColorPattern", 0)},
                        {"idForeground", IntOf(d, "idForeground", 0)},
                        {"idFlag", 0}});
    }
    return rows;
}

}  // namespace webservice
