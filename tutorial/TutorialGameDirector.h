// The director of the scripted tutorial match: the flags and references the pitch reads. It runs no
// script.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIRoot.h"

class ArrowCap;
class BallController;

class TutorialGameDirector : public engine::Component {
  public:
    engine::Ref<BallController> ball;
    // The aim arrow of the scripted match.
    engine::Ref<ArrowCap> arrowCap;
    // The tutorial cap may be aimed / a defence swipe is accepted.
    bool canShot = false;
    bool canDefense = false;
    // A shot of the scripted match is in progress: the tutorial caps run their stop rule only then.
    bool isShoting = false;
    Structs::TutorialGamePhase tutorialPhase{};
    // The tutorial scene's UI camera: the object its message boxes are placed under.
    engine::Ref<engine::GameObject> cameraUI;
    // The tutorial scene's UI root (its bubbles take the screen-to-UI scale from it).
    engine::Ref<engine::UIRoot> rootTutorial;

    // The game manager's tutorial director, else the last one created.
    static TutorialGameDirector* Current();

    void Start() override;
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TutorialGameDirector* current_ = nullptr;
    static const bool resetRegistered_;
};
