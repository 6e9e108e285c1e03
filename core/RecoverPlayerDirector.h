// Account recovery: when the player signs in to games services or the social network, asks the game's web
// service whether that outside account id already belongs to another player profile, and either takes
// that profile over or keeps the local one — by comparing levels, or by asking the player in a message box
// that shows both. The caller decides what taking over means; it gets the chosen player id, or 0 to keep
// the local profile.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/WebRequestDirector.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Json.h"

class RecoverPlayerDirector : public engine::Component {
  public:
    enum class RecoverType : int32_t { Android = 0, IOS = 1, Facebook = 2 };

    static constexpr const char* kService = "checkID.php";
    static constexpr const char* kDisableService = "disableID.php";

    // The answer of "checkID.php": code 1 when another profile owns the id, message its record.
    struct ResponseData {
        int32_t code = 0;
        std::string message;
    };
    struct PlayerResponse {
        int32_t idPlayer = 0;
        std::string nickname;
        int32_t level = 0;
        int32_t cups = 0;
        int32_t idClub = 0;
        std::string lastUpdated;
        std::string nickLocal;
        int32_t levelLocal = 0;
        int32_t cupsLocal = 0;
        std::string lastUpdatedLocal;
    };

    // ---- fields, in the game's order ----
    PlayerResponse player;
    RecoverType type = RecoverType::Android;
    std::function<void(int32_t)> actionOnUser;
    ContentRetry numTrys;

    // Registers itself as the game manager's recoverPlayerDirector.
    void Start() override;

    // Stores the type and the caller's action and sends the check.
    void CheckID(RecoverType type, const std::string& id, std::function<void(int32_t)> actionOnUser);
    // Takes the other profile: the caller's action gets its player id.
    void RecoverYes();
    // Keeps the local profile.
    void RecoverNo();
    // Posts "disableID.php" for that player and club, outside the web-request path; the answer is unused.
    engine::Routine DisableID(int32_t id, int32_t idclub);

  private:
    void Send(RecoverType sentType, const std::string& id);
    void OnAnswer(RecoverType sentType, const std::string& id, const std::string& text);
};

KV_JSON_FIELDS(RecoverPlayerDirector::ResponseData, code, message)
KV_JSON_FIELDS(RecoverPlayerDirector::PlayerResponse, idPlayer, nickname, level, cups, idClub, lastUpdated,
               nickLocal, levelLocal, cupsLocal, lastUpdatedLocal)
