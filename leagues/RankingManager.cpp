/*
 * Sends a request for one ranking tab, deciphers and parses the answer, and overwrites the lists
 * found in it. LoadRankingInfo lowers the tab's loaded flag and sends the request; the reply
 * arrives later in OnAnswer, which raises the flag or asks again. The try counter is shared by the
 * tabs and goes back to zero on a usable answer.
 */
#include "leagues/RankingManager.h"

#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "platform/Json.h"

RankingManager* RankingManager::Instance() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->rankingManager.get() : nullptr;
}

void RankingManager::Start() {
    IsRankingLocalLoaded = false;
    IsRankingGlobalLoaded = false;
    if (GameManager* gm = GameManager::Instance()) gm->rankingManager = this;
}

// The flag drops before the request goes out, so code waiting on it cannot take the previous
// answer for the new one. The old rows stay in their list meanwhile. League has no flag, yet its
// request is still sent.
void RankingManager::LoadRankingInfo(RankSelected rankSelected) {
    switch (rankSelected) {
        case RankSelected::Global:
            IsRankingGlobalLoaded = false;
            break;
        case RankSelected::Club:
            IsRankingClubsLoaded = false;
            break;
        case RankSelected::Locale:
            IsRankingLocalLoaded = false;
            break;
        case RankSelected::League:
            break;
    }
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    // Without a player, both ids go out as 0.
    platform::FormFields form = {
        {"idplayer", std::to_string(player ? player->idplayers : 0)},
        {"idflag", std::to_string(player ? player->idflag : 0)},
        {"rankSelected", std::to_string(static_cast<int>(rankSelected))},
    };
    ++numTrys_;
    StartRoutine(WebRequestDirector::Invoke(
        PlayerManager::ServiceUrl(kService), std::move(form), WebRequestDirector::ERROR_TYPES::rankingInfo,
        [this, rankSelected](int, const std::string& text) { OnAnswer(rankSelected, text); }));
}

platform::Status RankingManager::LoadRanking(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("ranking: " + parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("ranking: not a JSON object");
    platform::Read(j, "rankGlobal", rankGlobal);
    platform::Read(j, "rankLocale", rankLocale);
    platform::Read(j, "rankClubs", rankClubs);
    return {};
}

// A deciphering failure and a parsing failure take the same path, so either one uses up a try.
void RankingManager::OnAnswer(RankSelected rankSelected, const std::string& text) {
    auto plain = CryptManager::DecryptString(text);
    platform::Status applied = plain ? LoadRanking(plain.Value()) : platform::Fail(plain.Error());
    if (applied) {
        switch (rankSelected) {
            case RankSelected::Global:
                IsRankingGlobalLoaded = true;
                break;
            case RankSelected::Club:
                IsRankingClubsLoaded = true;
                break;
            case RankSelected::Locale:
                IsRankingLocalLoaded = true;
                break;
            case RankSelected::League:
                break;
        }
        numTrys_ = 0;
        return;
    }
    engine::Log::Warning("RankingManager: unusable ranking answer (" + applied.Error() + ")");
    // The try was counted when it was sent: with a limit of 8, the seventh bad answer (7 < 8)
    // sends an eighth request, and the eighth bad answer disconnects.
    if (numTrys_ < WebRequestDirector::kMaxContentTries) {
        LoadRankingInfo(rankSelected);
    } else {
        WebRequestDirector::ReconnectWithMessage(kDisconnectCode);
    }
}
