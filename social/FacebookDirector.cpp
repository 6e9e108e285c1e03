#include "social/FacebookDirector.h"

#include "core/GameManager.h"
#include "core/MissingServices.h"
#include "engine/Log.h"

void FacebookDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->facebookDirector = this;
}

bool FacebookDirector::Init() {
    core::NoteMissingService("the social network");
    return false;
}

bool FacebookDirector::Login() {
    engine::Log::Warning("FacebookDirector.Login: the social-network SDK is not available yet");
    return false;
}

bool FacebookDirector::Logout() {
    engine::Log::Warning("FacebookDirector.Logout: the social-network SDK is not available yet");
    return false;
}

void FacebookDirector::OnInitComplete() {
    engine::Log::Warning("FacebookDirector.OnInitComplete: the social-network SDK is not available yet");
}
