/*
 * Fills the chat configuration from the settings, where a key file takes precedence over an inline
 * key.
 */
#include "services/realtime/ChatConfig.h"

#include "engine/Settings.h"
#include "protocol/PayloadCipher.h"

namespace realtime {

ChatConfig ChatConfig::FromSettings(const engine::Settings& s) {
    ChatConfig c;
    c.appId = s.GetString("realtime.chatAppId", c.appId);
    c.serviceSender = s.GetString("realtime.chatServiceSender", "");
    c.forwardUrl = s.GetString("realtime.chatForwardUrl", "");
    c.forwardKey = s.GetString("realtime.chatForwardKey", "");
    const std::string keyFile = s.GetString("realtime.chatForwardKeyFile", "");
    if (!keyFile.empty()) {
        auto read = protocol::ReadPassphraseFile(keyFile);
        if (read) {
            c.forwardKey = std::move(read).Value();
        } else {
            // An unreadable file must not fall back to the inline key. The key stays empty, which
            // makes the chat service turn club requests down, and keyError says why.
            c.forwardKey.clear();
            c.keyError = "realtime.chatForwardKeyFile: " + read.Error();
        }
    }
    return c;
}

}  // namespace realtime
