/*
 * Decides whether a profile needs a league group or a season, joins them, and builds the league
 * table for an answer. Due only tests, while JoinWhereDue repeats the season test and asks the
 * store for the group again, so it acts on the state at that moment. The store decides which group
 * a player is in, and the profile's copy is brought into line with it. Season numbers and ends are
 * worked out from the clock.
 */
#include "services/webservice/LeagueStanding.h"

#include <algorithm>
#include <chrono>

#include "protocol/DateText.h"

namespace webservice {

namespace {

// 64 bits wide, so that day counts from the settings are not multiplied in a plain int: 30 days
// make 2592000 seconds.
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

bool LeagueStanding::InLeagues(const platform::Json& profile, bool leagueRefresh) {
    return leagueRefresh || IntOf(profile, "level", 0) >= kLeagueLevel;
}

bool LeagueStanding::Due(int64_t id, const platform::Json& profile, bool leagueRefresh) {
    if (IntOf(profile, "current_division", -1) >= 0 && IntOf(profile, "current_season", -1) < 0) return true;
    if (!InLeagues(profile, leagueRefresh)) return false;
    const std::optional<int64_t> group = context_.store().CurrentLeagueGroup(id);
    // A profile without current_league_game counts as -1, so a player whose group is 7 is due
    // until the profile says 7.
    return !group || *group != IntOf(profile, "current_league_game", -1);
}

std::optional<Answer> LeagueStanding::JoinWhereDue(int64_t id, platform::Json& profile, bool leagueRefresh) {
    ProfileStore& store = context_.store();
    if (InLeagues(profile, leagueRefresh)) {
        std::optional<int64_t> group = store.CurrentLeagueGroup(id);
        int64_t league = std::max<int64_t>(0, IntOf(profile, "current_league", -1));
        if (group) {
            // The group's own league wins over the profile's: with 1 in the group and 2 in the
            // profile, 1 is written back.
            if (auto running = store.LoadLeagueGroup(*group)) league = running->league;
        } else {
            auto joined = store.JoinLeagueGroup(
                id, league, ServiceContext::NowText(),
                ServiceContext::NowText(context_.config().leagueDays * kSecondsPerDay), kGroupSize);
            if (!joined) return StoreFailure("league group", joined.Error());
            group = joined.Value();
        }
        profile["current_league_game"] = *group;
        profile["current_league"] = league;
    }
    if (IntOf(profile, "current_division", -1) >= 0 && IntOf(profile, "current_season", -1) < 0) {
        const Season season = RunningSeason();
        profile["current_season"] = season.number;
        profile["season_finish_date"] = season.finish;
    }
    return std::nullopt;
}

void LeagueStanding::AddTable(int64_t id, platform::Json& profile) {
    ProfileStore& store = context_.store();
    // Held over the whole build, since the table takes several reads: the group, its members, then
    // the other players' profiles.
    auto lock = store.Lock();
    const std::optional<int64_t> group = store.CurrentLeagueGroup(id);
    std::optional<ProfileStore::LeagueGroup> table;
    if (group) table = store.LoadLeagueGroup(*group);
    if (!table) return;
    platform::Json rows = platform::Json::array();
    int64_t position = 0;
    for (const ProfileStore::LeagueMember& member : table->members) {
        const bool own = member.idPlayer == id;
        std::optional<ProfileStore::Player> other;
        if (!own) other = store.LoadPlayer(member.idPlayer);
        static const platform::Json kNobody = platform::Json::object();
        // The own row shows the profile being answered instead of loading it again. A member whose
        // player cannot be loaded keeps its id, position and goals, with defaults for the rest.
        const platform::Json& shown = own ? profile : other ? other->profile : kNobody;
        rows.push_back({{"position", ++position},
                        {"idplayers", member.idPlayer},
                        {"nickName", TextOf(shown, "nickname")},
                        {"idFB", own ? TextOf(profile, "facebookaccount") : std::string()},
                        {"idflag", IntOf(shown, "idflag", 0)},
                        {"goals", member.goals}});
    }
    profile["leaguePositions"] = {{"idLeagues", table->league},
                                  {"start", table->start},
                                  {"finish", table->finish},
                                  {"listPositions", rows}};
}

LeagueStanding::Season LeagueStanding::RunningSeason() const {
    const protocol::DateSeconds epoch = *protocol::ParseDateText(kSeasonEpoch);
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::chrono::seconds length(static_cast<int64_t>(context_.config().seasonDays) * kSecondsPerDay);
    // The division drops the remainder: with seasonDays 30, 75 days after the epoch give 75 / 30 =
    // 2, and that season ends at the epoch plus 90 days, 2024-03-31 00:00:00. A clock before the
    // epoch gives 0. The division needs seasonDays to be other than 0.
    const int64_t number = std::max<int64_t>(0, (now - epoch) / length);
    return {number, protocol::FormatDateText(epoch + length * (number + 1))};
}

}  // namespace webservice
