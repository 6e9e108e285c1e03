/*
 * Answers the league and season requests, keeping goals and results in the store and the player's
 * standing in the profile. The two info handlers send tables the context holds ready; the three
 * others decode the payload, check it and change state. The two finish handlers share one pattern:
 * a callback given to ChangePlayer settles the old group or season, moves the profile on and
 * copies it out. After that call AddTable adds the league table to the copy, which is enciphered
 * as the answer.
 */
#include "services/webservice/LeagueServices.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"

namespace webservice {

namespace {

// A league group id as the game sends it: its 64-bit number written in decimal (a number is taken too).
std::optional<int64_t> GroupId(const platform::Json& request) {
    auto it = request.find("idleaguesgames");
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (!it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end test refuses "12a",
    // which would otherwise read as 12. A number beyond 64 bits comes back as an error, and a
    // leading blank or plus sign is not accepted either.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void LeagueServices::Register(ServiceTable& table) {
    table["leaguesInfo.php"] = [this](const Fields&) { return LeaguesInfo(); };
    table["seasonsInfo.php"] = [this](const Fields&) { return SeasonsInfo(); };
    table["addGoalsLeague.php"] = [this](const Fields& f) { return AddGoals(f); };
    table["userFinishLeague.php"] = [this](const Fields& f) { return FinishLeague(f); };
    table["userFinishSeason.php"] = [this](const Fields& f) { return FinishSeason(f); };
}

Answer LeagueServices::LeaguesInfo() {
    auto table = context_.leagueTable();
    if (!table) {
        engine::Log::Warning("webservice: leaguesInfo: " + table.Error());
        return ErrorAnswer(503, "no league table");
    }
    // The text is held enciphered already and goes out as it is; Enciphered would do it a second
    // time.
    return {200, table.Value()->enciphered};
}

Answer LeagueServices::SeasonsInfo() {
    auto table = context_.seasonTable();
    if (!table) {
        engine::Log::Warning("webservice: seasonsInfo: " + table.Error());
        return ErrorAnswer(503, "no season table");
    }
    return {200, *table.Value()};
}

Answer LeagueServices::AddGoals(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto group = GroupId(request.Value());
    auto goals = JsonInt(request.Value(), "goals");
    if (!idPlayer || *idPlayer <= 0 || !group || *group <= 0 || !goals)
        return BadRequest("addGoalsLeague needs idplayer, idleaguesgames and goals");
    if (*goals < 0 || *goals > kMaxGoalsPerPost) return BadRequest("goals out of range");
    ProfileStore& store = context_.store();
    auto player = store.LoadPlayer(*idPlayer);
    if (!player) return UnknownPlayer();
    if (!player->active) return Forbidden("the player is disabled");
    if (store.CurrentLeagueGroup(*idPlayer) != *group) return Forbidden("not the player's league group");
    auto running = store.LoadLeagueGroup(*group);
    if (!running) return Forbidden("not the player's league group");
    // A window whose end equals the present moment counts as closed here and in FinishLeague, so
    // the two agree on when a group stops taking goals and can be ended.
    if (running->finish <= ServiceContext::NowText()) return Forbidden("the league group has ended");
    auto added = store.AddLeagueGoals(*group, *idPlayer, *goals);
    if (!added) return StoreFailure("addGoalsLeague", added.Error());
    if (!added.Value()) return Forbidden("not the player's league group");
    return context_.Enciphered(platform::DumpJson(platform::Json{{"result", 0}}));
}

Answer LeagueServices::FinishLeague(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto league = JsonInt(request.Value(), "idleagues");
    auto position = JsonInt(request.Value(), "position");
    if (!idPlayer || *idPlayer <= 0 || !league || !position || *position < 0)
        return BadRequest("userFinishLeague needs idplayer, idleagues and position");
    // Without a league table the end of a group moves nobody.
    auto zones = context_.leagueTable();
    if (!zones) engine::Log::Warning("webservice: userFinishLeague: " + zones.Error());
    static const std::vector<ServiceContext::LeagueZones> kNoLeagues;
    // The empty list makes the size test below fail for whatever league the group has, so next
    // stays at the group's league while the result is still recorded.
    const std::vector<ServiceContext::LeagueZones>& leagues = zones ? zones.Value()->leagues : kNoLeagues;
    platform::Json profile;
    auto refused =
        context_.ChangePlayer("userFinishLeague", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            if (*league != IntOf(p, "current_league", -1)) return Forbidden("not the player's league");
            ProfileStore& store = context_.store();
            const std::optional<int64_t> group = store.CurrentLeagueGroup(*idPlayer);
            std::optional<ProfileStore::LeagueGroup> table;
            if (group) table = store.LoadLeagueGroup(*group);
            // A group still running (the next one, after a repeated report) is not ended again.
            if (table && table->finish > ServiceContext::NowText()) {
                profile = p;
                return std::nullopt;
            }
            int64_t next = std::max<int64_t>(0, *league);
            if (table) {
                const auto own = std::find_if(
                    table->members.begin(), table->members.end(),
                    [&](const ProfileStore::LeagueMember& m) { return m.idPlayer == *idPlayer; });
                // The index in members plus one is the place, so this relies on the members
                // arriving in rank order: index 0 is place 1. A player not found gets one past the
                // last, 13 in a table of 12.
                const int64_t place = own - table->members.begin() + 1;
                next = table->league;
                if (table->league >= 0 && static_cast<size_t>(table->league) < leagues.size()) {
                    const ServiceContext::LeagueZones& zone = leagues[static_cast<size_t>(table->league)];
                    const bool top = static_cast<size_t>(table->league) + 1 == leagues.size();
                    // Take league 2 of 5 with positionsUp 10 and positionsDown 5: place 10 moves
                    // to league 3, places 11 to 45 stay in 2 and place 46 moves to 1, since 46 >
                    // 50 - 5. The last league has no way up and league 0 none down, which keeps
                    // next inside the list.
                    if (place <= zone.positionsUp && !top)
                        ++next;
                    else if (zone.positionsDown > 0 &&
                             place > LeagueStanding::kGroupSize - zone.positionsDown && table->league > 0)
                        --next;
                }
                auto row = store.AddItem(*idPlayer, "league", table->league, std::to_string(place));
                if (!row) return StoreFailure("userFinishLeague", row.Error());
                // The group must be finished before JoinWhereDue runs, which looks for a current
                // group first and would write the old one back into the profile.
                if (auto s = store.FinishLeagueGroup(*idPlayer, *group, place); !s)
                    return StoreFailure("userFinishLeague", s.Error());
            }
            // The player goes on in a group of its new league.
            p["current_league"] = next;
            p["current_league_game"] = -1;
            // JoinWhereDue reads current_league to choose the new group's league, so it must be
            // set by now. Passing true makes it join whatever the player's level.
            if (auto failed = standing_.JoinWhereDue(*idPlayer, p, true)) return failed;
            profile = p;
            return std::nullopt;
        });
    if (refused) return *refused;
    // The table goes into the copy only, after ChangePlayer has returned, so leaguePositions is
    // not part of the p that the callback changed.
    standing_.AddTable(*idPlayer, profile);
    return context_.Enciphered(platform::DumpJson(profile));
}

Answer LeagueServices::FinishSeason(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    if (!idPlayer || *idPlayer <= 0) return BadRequest("userFinishSeason needs idplayer");
    platform::Json profile;
    auto refused =
        context_.ChangePlayer("userFinishSeason", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            const LeagueStanding::Season season = standing_.RunningSeason();
            const int64_t finished = IntOf(p, "current_season", -1);
            // The running season has not ended, and an ended one is taken once.
            if (finished >= season.number || context_.store().HasItem(*idPlayer, "season", finished)) {
                profile = p;
                return std::nullopt;
            }
            const int64_t cups = IntOf(p, "cups", 0);
            auto row = context_.store().AddItem(*idPlayer, "season", finished, std::to_string(cups));
            if (!row) return StoreFailure("userFinishSeason", row.Error());
            p["cups_last_season"] = cups;
            p["cups_best_season"] = std::max(cups, IntOf(p, "cups_best_season", 0));
            // The cups field itself is left as it is, so the new season's maximum starts from the
            // cups the player brings along.
            p["max_cups_season"] = cups;
            // The player goes on in the season running now.
            p["current_season"] = season.number;
            p["season_finish_date"] = season.finish;
            profile = p;
            return std::nullopt;
        });
    if (refused) return *refused;
    standing_.AddTable(*idPlayer, profile);
    return context_.Enciphered(platform::DumpJson(profile));
}

}  // namespace webservice
