// Another player's profile record, loaded by id for the player profile screen. Each row of the friend,
// club member and ranking lists carries one; tapping the row loads that player into it and opens the
// screen once the answer is in. Nothing of the record is saved or changed.
#pragma once

#include <cstdint>
#include <string>

#include "core/PlayerManagerBase.h"
#include "core/WebRequestDirector.h"
#include "engine/Routine.h"

class PlayerManagerFacebook : public PlayerManagerBase {
  public:
    // Load requests since the last usable answer (per record).
    ContentRetry numTrysLoad;

    // Shows the wait overlay, loads player `id` into this record and opens the profile screen with it when
    // loaded (isFromClub: the tap came from the club member list).
    void ShowProfile(int32_t id, bool isFromClub);
    // Posts the profile request for idplayers; the request runs on the game manager.
    void LoadUserInfo();
    // Copies every profile field of another record into this one.
    void UpdatePlayerData(const PlayerManagerBase& playerManager);

  private:
    void OnLoadAnswer(int64_t seq, const std::string& text);
    // Waits for the load on the game manager, then hides the overlay and opens the screen.
    static engine::Routine WaitForProfile(engine::Ref<PlayerManagerFacebook> self, bool isFromClub);

    engine::RoutineHandle waiting_;
    // Numbers the load requests; the answer to one that a newer request replaced is dropped.
    int64_t requestSeq_ = 0;
};
