// Settings of the chat service that runs beside the room service: the application id it serves, the
// user id whose global commands it lets through, and where and with which key it hands club records to
// the game's web service.
#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace realtime {

struct ChatConfig {
    // Clients naming another application id are refused ("realtime.chatAppId"; the web service's
    // "webservice.photonChat" hands the same value to the game).
    std::string appId = "kickvale-chat";
    // The one user id whose "#5" and "#6" commands reach anyone; empty: nobody's.
    std::string serviceSender;
    // The web service's club record entry ("http://127.0.0.1:8080/chatRecord.php").
    std::string forwardUrl;
    // Shared with the web service's "webservice.chatForwardKey"; never logged.
    std::string forwardKey;
    // Why the key file could not be read, when it could not; club records are then refused.
    std::string keyError;

    // Reads "realtime.chatAppId", "realtime.chatServiceSender", "realtime.chatForwardUrl" and the key
    // from "realtime.chatForwardKeyFile" (its first line) or else "realtime.chatForwardKey".
    [[nodiscard]] static ChatConfig FromSettings(const engine::Settings& settings);
};

}  // namespace realtime
