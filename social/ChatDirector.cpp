#include "social/ChatDirector.h"

#include "core/GameManager.h"
#include "core/MissingServices.h"
#include "engine/Log.h"

void ChatDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->chatDirector = this;
}

bool ChatDirector::Connect() {
    core::NoteMissingService("the chat service");
    return false;
}

void ChatDirector::Disconnect() {
    hasClient_ = false;
}

void ChatDirector::ChangeStatus(int32_t /*status*/) {
    if (!hasClient_) return;
}

bool ChatDirector::SendPrivateMessage(const std::string& idplayer, const std::string& /*msg*/) {
    engine::Log::Warning("ChatDirector.SendPrivateMessage to " + idplayer +
                         ": the chat service is not available yet");
    return false;
}
