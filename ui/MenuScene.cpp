/*
 * Registers a builder under the scene's name that makes one object carrying the director.
 */
#include "ui/MenuScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/MenuDirector.h"

void RegisterMenuScene() {
    engine::SceneManager::RegisterScene(kMenuScene, [](engine::Scene&) {
        engine::GameObject::Create("MenuDirector")->AddComponent<MenuDirector>();
    });
}
