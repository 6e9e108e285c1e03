// The cup rankings from the web service ("getRanking.php"): global, the player's country and clubs (whose
// rows carry the club's id in idPlayer). Each request overwrites the list it brings; a list absent from an
// answer keeps its content.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/PlayerBasicInfo.h"
#include "engine/Component.h"
#include "platform/Result.h"

class RankingManager : public engine::Component {
  public:
    // The tabs of the ranking screen, also sent to the service.
    enum class RankSelected { League = 0, Global = 1, Locale = 2, Club = 3 };
    static constexpr const char* kService = "getRanking.php";
    static constexpr const char* kDisconnectCode = "getRanking:1";

    std::vector<PlayerBasicInfo> rankGlobal;
    std::vector<PlayerBasicInfo> rankLocale;
    std::vector<PlayerBasicInfo> rankClubs;
    bool IsRankingLocalLoaded = false;
    bool IsRankingGlobalLoaded = false;
    bool IsRankingClubsLoaded = false;

    // The manager in use (the game manager's).
    [[nodiscard]] static RankingManager* Instance();

    // Requests one ranking; its loaded flag is set when the answer has been applied. An answer that cannot
    // be read is asked again, up to 8 tries, then the disconnection "getRanking:1".
    void LoadRankingInfo(RankSelected rankSelected);
    // Applies a deciphered answer; fails, changing nothing, on text that is no JSON object.
    [[nodiscard]] platform::Status LoadRanking(std::string_view json);
    [[nodiscard]] int32_t numTrys() const { return numTrys_; }

    void Start() override;

  private:
    void OnAnswer(RankSelected rankSelected, const std::string& text);
    int32_t numTrys_ = 0;
};
