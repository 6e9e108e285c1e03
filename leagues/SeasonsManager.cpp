/*
 * Hands the loading of the season table to the shared cached table, which calls back into
 * LoadSeasons with the text to apply.
 */
#include "leagues/SeasonsManager.h"

#include "core/GameManager.h"

void SeasonsManager::LoadSeasonsInfo() {
    table_.Load();
}

void SeasonsManager::LoadSeasonsInfoFromFile() {
    table_.LoadFromFile();
}

platform::Status SeasonsManager::LoadSeasons(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("season table: " + parsed.Error());
    if (!parsed.Value().is_object()) return platform::Fail("season table: not a JSON object");
    // Reading goes into a copy, so a malformed list leaves the current seasons untouched and an
    // object without "seasons" succeeds with them unchanged.
    std::vector<Season> read = seasons;
    if (parsed.Value().contains("seasons") && !platform::Read(parsed.Value(), "seasons", read))
        return platform::Fail("season table: \"seasons\" is no list of divisions");
    seasons = std::move(read);
    return {};
}

void SeasonsManager::Start() {
    IsSeasonsLoaded = false;
    if (GameManager* gm = GameManager::Instance()) gm->seasonsManager = this;
}
