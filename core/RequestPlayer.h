// The request record of a profile load, sent enciphered as the form field "info" of "userInfo.php".
#pragma once

#include <cstdint>
#include <string>

#include "platform/Json.h"

class RequestPlayer {
  public:
    // What fullInfo asks for.
    static constexpr int32_t kOwnProfile = 1;
    static constexpr int32_t kOtherProfile = 3;
    static constexpr int32_t kLeagueRefresh = 4;

    int32_t idplayer = 0;
    std::string locale = "XX";
    int32_t fullInfo = kOwnProfile;
};
KV_JSON_FIELDS(RequestPlayer, idplayer, locale, fullInfo)
