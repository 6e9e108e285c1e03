#include "shop/PermissionsManager.h"

#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

void PermissionsManager::Start() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->ActiveLanguage();
        gm->UpdateRatio();
    }
    InitSystems();
}

void PermissionsManager::OnDestroy() {
    FirebaseManager::OnInit.Remove(this, &PermissionsManager::OnFirebaseInit);
}

bool PermissionsManager::InitSystems() {
    FirebaseManager* firebase = FirebaseManager::instance;
    if (!firebase) {
        engine::Log::Error("PermissionsManager.InitSystems: there is no analytics wrapper in the boot scene");
        return false;
    }
    if (started_) return true;
    started_ = true;
    FirebaseManager::OnInit.Add(this, &PermissionsManager::OnFirebaseInit);
    firebase->Init();
    return true;
}

void PermissionsManager::OnFirebaseInit(engine::Object* /*sender*/, bool /*completed*/) {
    if (PersistentDataObject* store = PersistentDataObject::instance) {
        store->InitParameters();
    } else {
        engine::Log::Error("PermissionsManager: there is no analytics parameter store to initialise");
    }
    if (!engine::SceneManager::HasScene(kLoadingScene)) {
        engine::Log::Warning(std::string("PermissionsManager: the loading scene \"") + kLoadingScene +
                             "\" is not registered; the boot scene stays");
        return;
    }
    engine::SceneManager::LoadSceneAsync(kLoadingScene);
}
