#include "social/InstallSocialHooks.h"

#include "core/GameManager.h"
#include "core/ServiceHooks.h"
#include "social/ChatDirector.h"
#include "social/FacebookDirector.h"

void InstallSocialHooks() {
    core::ServiceHooks& hooks = core::Services();
    hooks.isLogging = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->facebookDirector && gm->facebookDirector->isLogging;
    };
    hooks.connectChat = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->chatDirector) gm->chatDirector->Connect();
    };
}
