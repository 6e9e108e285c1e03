/*
 * Holds the league table and replaces it as a whole when new definitions arrive. Loading goes
 * through table_, which hands the text back to LoadLeagues.
 */
#include "leagues/LeaguesManager.h"

#include "core/GameManager.h"

// The pointer goes into the vector, so it must not be kept across a load that replaces the table.
const LeaguesManager::League* LeaguesManager::GetLeague(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= leagues.size()) return nullptr;
    return &leagues[static_cast<size_t>(index)];
}

void LeaguesManager::LoadLeaguesInfo() {
    table_.Load();
}

void LeaguesManager::LoadLeaguesInfoFromFile() {
    table_.LoadFromFile();
}

platform::Status LeaguesManager::LoadLeagues(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("league table: " + parsed.Error());
    if (!parsed.Value().is_object()) return platform::Fail("league table: not a JSON object");
    // Reading into a copy leaves the live table untouched on failure. Without a "leagues" key the
    // copy goes back unchanged and the call still succeeds.
    std::vector<League> read = leagues;
    if (parsed.Value().contains("leagues") && !platform::Read(parsed.Value(), "leagues", read))
        return platform::Fail("league table: \"leagues\" is no list of leagues");
    leagues = std::move(read);
    return {};
}

void LeaguesManager::Start() {
    IsLeaguesLoaded = false;
    if (GameManager* gm = GameManager::Instance()) gm->leaguesManager = this;
}
