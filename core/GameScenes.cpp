#include "core/GameScenes.h"

#include "core/AnalyticsManager.h"
#include "core/EventSenderPlus.h"
#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/ItCanOnlyBeOne.h"
#include "core/PersistentDataObject.h"
#include "core/RemoteConfigDefault.h"
#include "core/ServiceHooks.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene(kBootScene, [](engine::Scene&) {
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<ItCanOnlyBeOne>();
        manager->AddComponent<GameManager>();
        manager->AddComponent<UpdateManager>();
        manager->AddComponent<FirebaseManager>();
        manager->AddComponent<RemoteConfigDefault>();
        manager->AddComponent<EventSenderPlus>();
        manager->AddComponent<AnalyticsManager>();
        manager->AddComponent<PersistentDataObject>();
        const auto& addPermissions = core::Services().addPermissionsManager;
        if (!addPermissions || !addPermissions())
            engine::Log::Error(
                "0-Permissions: the permissions manager is not available; the game does not start");
    });
}
