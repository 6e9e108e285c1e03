#include "core/GameScenes.h"

#include "core/GameManager.h"
#include "core/ItCanOnlyBeOne.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shop/PermissionsManager.h"

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene(kBootScene, [](engine::Scene&) {
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<ItCanOnlyBeOne>();
        manager->AddComponent<GameManager>();
        manager->AddComponent<UpdateManager>();
        engine::GameObject::Create("PermissionsManager")->AddComponent<PermissionsManager>();
    });
}
