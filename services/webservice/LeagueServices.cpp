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
    {
        ProfileStore& store = context_.store();
        auto playerLock = store.LockPlayer(*idPlayer);
        auto lock = store.Lock();
        auto player = store.TakePlayer(playerLock);
        if (!player) return UnknownPlayer();
        if (!player->active) return Forbidden("the player is disabled");
        if (*league != IntOf(player->profile, "current_league", -1))
            return Forbidden("not the player's league");
        ProfileStore::Transaction tx(store);
        if (!tx.Begun()) return StoreFailure("userFinishLeague", tx.error());
        auto row = store.AddItem(*idPlayer, "league", *league, std::to_string(*position));
        if (!row) return StoreFailure("userFinishLeague", row.Error());
        // The finished group is left; the league service of the rankings assigns the next one.
        player->profile["current_league_game"] = -1;
        auto saved = store.SavePlayer(*idPlayer, std::move(player->profile));
        if (!saved) return StoreFailure("userFinishLeague", saved.Error());
        if (auto s = tx.Commit(); !s) return StoreFailure("userFinishLeague", s.Error());
        profileText = std::move(saved).Value();
    }
    return context_.Enciphered(profileText);
}

Answer LeagueServices::FinishSeason(const Fields& f) {
    auto request = context_.DecodePayload(f, "info");
    if (!request) return BadRequest(request.Error());
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    if (!idPlayer || *idPlayer <= 0) return BadRequest("userFinishSeason needs idplayer");
    std::string profileText;
    {
        ProfileStore& store = context_.store();
        auto playerLock = store.LockPlayer(*idPlayer);
        auto lock = store.Lock();
        auto player = store.TakePlayer(playerLock);
        if (!player) return UnknownPlayer();
        if (!player->active) return Forbidden("the player is disabled");
        platform::Json& p = player->profile;
        const int64_t cups = IntOf(p, "cups", 0);
        ProfileStore::Transaction tx(store);
        if (!tx.Begun()) return StoreFailure("userFinishSeason", tx.error());
        auto row = store.AddItem(*idPlayer, "season", IntOf(p, "current_season", -1), std::to_string(cups));
        if (!row) return StoreFailure("userFinishSeason", row.Error());
        p["cups_last_season"] = cups;
        p["cups_best_season"] = std::max(cups, IntOf(p, "cups_best_season", 0));
        p["max_cups_season"] = cups;
        auto saved = store.SavePlayer(*idPlayer, std::move(p));
        if (!saved) return StoreFailure("userFinishSeason", saved.Error());
        if (auto s = tx.Commit(); !s) return StoreFailure("userFinishSeason", s.Error());
        profileText = std::move(saved).Value();
    }
    return context_.Enciphered(profileText);
}

}  // namespace webservice
