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
    std::string profileText;
    auto refused = context_.ChangePlayer(
        "userFinishLeague", *idPlayer,
        [&](platform::Json& p) -> std::optional<Answer> {
            if (*league != IntOf(p, "current_league", -1)) return Forbidden("not the player's league");
            auto row = context_.store().AddItem(*idPlayer, "league", *league, std::to_string(*position));
            if (!row) return StoreFailure("userFinishLeague", row.Error());
            // The finished group is left; the league service of the rankings assigns the next one.
            p["current_league_game"] = -1;
            return std::nullopt;
        },
        &profileText);
    if (refused) return *refused;
    return context_.Enciphered(profileText);
}

Answer LeagueServices::FinishSeason(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    if (!idPlayer || *idPlayer <= 0) return BadRequest("userFinishSeason needs idplayer");
    std::string profileText;
    auto refused = context_.ChangePlayer(
        "userFinishSeason", *idPlayer,
        [&](platform::Json& p) -> std::optional<Answer> {
            const int64_t cups = IntOf(p, "cups", 0);
            auto row = context_.store().AddItem(*idPlayer, "season", IntOf(p, "current_season", -1),
                                                std::to_string(cups));
            if (!row) return StoreFailure("userFinishSeason", row.Error());
            p["cups_last_season"] = cups;
            p["cups_best_season"] = std::max(cups, IntOf(p, "cups_best_season", 0));
            p["max_cups_season"] = cups;
            return std::nullopt;
        },
        &profileText);
    if (refused) return *refused;
    return context_.Enciphered(profileText);
}

}  // namespace webservice
