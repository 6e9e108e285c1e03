/*
 * Keeps the league's time window and the player's row, and decides whether scored goals are
 * posted. The window test reads the parsed times, so UpdateFinish has to run after start or finish
 * changes.
 */
#include "core/LeaguePositions.h"

#include <ctime>

#include "core/GameManager.h"
#include "core/PlayerManager.h"

LeaguePositions::LeaguePositions() : start(LocalTimeNow()), finish(start) {}

std::string LeaguePositions::LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 19 characters for a four-digit year, so the text and its terminator fit.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool LeaguePositions::LeagueFinished() const {
    if (idLeagues < 0 || !finishDateTime) return false;
    // The comparison is strict: a server time equal to the finish still counts as open.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(PlayerManager::ServerNow()) >
           *finishDateTime;
}

LeaguePosition LeaguePositions::GetCurrentLeaguePosition() const {
    if (currentPositionID >= 0 && static_cast<size_t>(currentPositionID) < listPositions.size()) {
        return listPositions[static_cast<size_t>(currentPositionID)];
    }
    LeaguePosition none;
    none.position = 40;
    return none;
}

void LeaguePositions::UpdateCurrentPosition(int32_t ownPlayerId) {
    // Cleared first, so a player missing from the table ends at -1. With player ids 7, 12, 9 and
    // own id 12 the result is 1.
    currentPositionID = -1;
    for (size_t i = 0; i < listPositions.size(); ++i) {
        if (listPositions[i].idplayers == ownPlayerId) {
            currentPositionID = static_cast<int32_t>(i);
            break;
        }
    }
    // Filled only while it is -1: the first row found stays as the last position through later
    // updates, and a table without the player leaves it to the next call.
    if (lastPositionID == -1) lastPositionID = currentPositionID;
}

void LeaguePositions::AddGoals(int32_t amount) {
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    // These conditions guard only this path; SaveGoalsLeague checks for nothing but a profile.
    if (!player || !player->IsOnline() || player->pLeague() < 0 || LeagueFinished()) return;
    SaveGoalsLeague(amount);
}

void LeaguePositions::SaveGoalsLeague(int32_t amount) {
    GameManager* gm = GameManager::Instance();
    if (PlayerManager* player = gm ? gm->playerManager.get() : nullptr) player->SaveGoalsLeague(amount);
}

void LeaguePositions::UpdateFinish() {
    startDateTime = CorvathUtils::ParseDateTime(start);
    finishDateTime = CorvathUtils::ParseDateTime(finish);
}
