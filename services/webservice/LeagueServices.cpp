#include "services/webservice/LeagueServices.h"

#include <algorithm>

namespace webservice {

void LeagueServices::Register(ServiceTable& table) {
    table["userFinishLeague.php"] = [this](const Fields& f) { return FinishLeague(f); };
    table["userFinishSeason.php"] = [this](const Fields& f) { return FinishSeason(f); };
}

Answer LeagueServices::FinishLeague(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    auto league = JsonInt(request.Value(), "idleagues");
    auto position = JsonInt(request.Value(), "position");
    if (!idPlayer || *idPlayer <= 0 || !league || !position || *position < 0)
        return BadRequest("userFinishLeague needs idplayer, idleagues and position");
    platform::Json profile;
    auto refused =
        context_.ChangePlayer("userFinishLeague", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            if (*league != IntOf(p, "current_league", -1)) return Forbidden("not the player's league");
            ProfileStore& store = context_.store();
            auto row = store.AddItem(*idPlayer, "league", *league, std::to_string(*position));
            if (!row) return StoreFailure("userFinishLeague", row.Error());
            // The finished group is left, and the player goes on in a group of the next window.
            if (auto group = store.CurrentLeagueGroup(*idPlayer)) {
                if (auto s = store.FinishLeagueGroup(*idPlayer, *group, *position); !s)
                    return StoreFailure("userFinishLeague", s.Error());
            }
            p["current_league_game"] = -1;
            if (auto failed = standing_.JoinWhereDue(*idPlayer, p, true)) return failed;
            profile = p;
            return std::nullopt;
        });
    if (refused) return *refused;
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
            const int64_t cups = IntOf(p, "cups", 0);
            auto row = context_.store().AddItem(*idPlayer, "season", IntOf(p, "current_season", -1),
                                                std::to_string(cups));
            if (!row) return StoreFailure("userFinishSeason", row.Error());
            p["cups_last_season"] = cups;
            p["cups_best_season"] = std::max(cups, IntOf(p, "cups_best_season", 0));
            p["max_cups_season"] = cups;
            // The player goes on in the season running now.
            const LeagueStanding::Season season = standing_.RunningSeason();
            if (IntOf(p, "current_season", -1) < season.number) {
                p["current_season"] = season.number;
                p["season_finish_date"] = season.finish;
            }
            profile = p;
            return std::nullopt;
        });
    if (refused) return *refused;
    standing_.AddTable(*idPlayer, profile);
    return context_.Enciphered(platform::DumpJson(profile));
}

}  // namespace webservice
