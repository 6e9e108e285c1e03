#include "shop/GameServicesManager.h"

#include "core/MissingServices.h"
#include "engine/ProcessReset.h"

const bool GameServicesManager::resetRegistered_ = engine::OnProcessReset([] { instance = nullptr; });

void GameServicesManager::Awake() {
    if (!instance) instance = this;
}

void GameServicesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameServicesManager::Login(const std::function<void(ConnectionStates)>& callback) {
    if (connectionState != ConnectionStates::Disconnected) return;
    core::NoteMissingService("the games services");
    connectionState = ConnectionStates::Disconnected;
    if (callback) callback(connectionState);
}

void GameServicesManager::Logout(const std::function<void()>& callback) {
    connectionState = ConnectionStates::Disconnected;
    if (callback) callback();
}
