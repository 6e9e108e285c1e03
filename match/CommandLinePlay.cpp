#include "match/CommandLinePlay.h"

#include <functional>

#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/window/WindowSystem.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "match/PracticeMode.h"
#include "menu/PanelMatch.h"

namespace {

// The component of type T on the game manager's object, added when there is none.
template <class T>
T* Ensure(engine::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

// Waits until done holds or kLoadSeconds of real time have passed.
engine::WaitUntil Within(std::function<bool()> done, float& deadline) {
    deadline = engine::Time::realtimeSinceStartup() + CommandLinePlay::kLoadSeconds;
    return engine::WaitUntil([done = std::move(done), &deadline] {
        return done() || engine::Time::realtimeSinceStartup() > deadline;
    });
}

}  // namespace

void CommandLinePlay::InstallOnBoot(bool practice, std::string versusScreenshot) {
    practice_ = practice;
    versusScreenshot_ = std::move(versusScreenshot);
    static int owner = 0;
    engine::SceneManager::sceneLoaded().Add(&owner, "CommandLinePlay",
                                            [](engine::Scene* scene, engine::LoadSceneMode) {
                                                GameManager* gm = GameManager::Instance();
                                                if (!scene || scene->name() != kBootScene || !gm) return;
                                                Ensure<CommandLinePlay>(gm->gameObject());
                                            });
}

void CommandLinePlay::Start() {
    StartRoutine(Play());
}

void CommandLinePlay::PlayAgain() {
    StartRoutine(Play());
}

engine::Routine CommandLinePlay::Play() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Log::Error("kickvale --play: there is no game manager");
        co_return;
    }
    engine::GameObject* managers = gm->gameObject();
    GameVersionManager* version = Ensure<GameVersionManager>(managers);
    PlayerManager* profile = Ensure<PlayerManager>(managers);
    GameInfoManager* data = Ensure<GameInfoManager>(managers);
    NetworkDirector* network = Ensure<NetworkDirector>(managers);
    co_await engine::NextFrame();  // the new components start

    float deadline = 0.0f;
    // A run that presses Play goes from the loading screen to the menu, also for a new player: the
    // first-run drill and the menu walkthrough are left for a later start.
    co_await Within([profile] { return profile->isUserLoaded; }, deadline);
    gm->tutorialGameActive = false;
    gm->tutorialMenuActive = false;
    // The loading routine loads what Play needs and brings the menu; Play is pressed from there. A start-up
    // that stops on the way (maintenance, a refused version) leaves the loads below to say why.
    co_await Within(
        [] {
            return engine::SceneManager::GetSceneByName("1-Menu") &&
                   !engine::SceneManager::GetSceneByName("0-SplashScreen");
        },
        deadline);
    if (!version->IsVersionLoaded) {
        version->LoadGameVersion();
        co_await Within([version] { return version->IsVersionLoaded || version->inMaintenance; }, deadline);
    }
    // The Play button's maintenance check.
    if (gm->isInMaintenance || version->inMaintenance) {
        engine::Log::Warning("kickvale --play: " + CorvathUtils::GetTextFromSmartLoc("AdviseGameOff"));
        co_return;
    }
    if (!version->IsVersionLoaded) {
        engine::Log::Error("kickvale --play: the version record did not load");
        co_return;
    }
    if (!profile->isUserLoaded) {
        profile->LoadUserInfo();
        co_await Within([profile] { return profile->isUserLoaded; }, deadline);
        if (!profile->isUserLoaded) {
            engine::Log::Error("kickvale --play: the profile did not load");
            co_return;
        }
    }
    if (!data->IsCardsLoaded) {
        data->LoadGameInfo();
        co_await Within([data] { return data->IsCardsLoaded; }, deadline);
        if (!data->IsCardsLoaded) {
            engine::Log::Error("kickvale --play: the game data did not load");
            co_return;
        }
        data->LoadInfoFromFirebase();
    }

    // The match director joins once the loading routine has emptied the hub, so its events stay subscribed.
    if (!GameDirector::Current()) {
        managers->AddComponent<GameDirector>();
        co_await engine::NextFrame();
    }
    if (practice_) {
        PracticeMode* practice = Ensure<PracticeMode>(managers);
        co_await engine::NextFrame();  // it registers in the game manager
        engine::Log::Info("kickvale: a practice match for player " + std::to_string(profile->idplayers));
        practice->InitMatch();
        co_return;
    }
    engine::Log::Info("kickvale --play: looking for a match as player " + std::to_string(profile->idplayers));
    // The menu's Play button when the menu is up (it opens the matchmaking screen); else its steps.
    if (!versusScreenshot_.empty()) StartRoutine(ShootVersus());
    if (PanelMatch* tab = PanelMatch::Instance()) {
        tab->OnButtonPlay();
        co_return;
    }
    GameDirector* director = GameDirector::Current();
    director->matchOpponentType = Structs::MatchOpponentType::Normal;
    director->gameState = Structs::GameState::Matchmaking;
    if (PanelMatchmaking* screen = PanelMatchmaking::Instance()) screen->Show(0.0f);
    network->Connect();
}

engine::Routine CommandLinePlay::ShootVersus() {
    const float deadline = engine::Time::realtimeSinceStartup() + kVersusSeconds;
    auto revealed = [] {
        PanelMatchmaking* screen = PanelMatchmaking::isValid() ? PanelMatchmaking::Instance() : nullptr;
        const auto* nick = screen ? screen->labNickP2.get() : nullptr;
        return screen && screen->isShowing && nick && nick->text() != PanelMatchmaking::kUnknownOpponent;
    };
    co_await engine::WaitUntil([&] { return revealed() || engine::Time::realtimeSinceStartup() > deadline; });
    if (!revealed()) {
        engine::Log::Error("kickvale --play: no opponent showed on the versus screen; no screenshot");
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(kRevealSettle);
    engine::WindowSystem* window = engine::Engine::Get().GetSystem<engine::WindowSystem>();
    if (window && window->SaveScreenshot(versusScreenshot_)) {
        engine::Log::Info("kickvale --play: versus screenshot written to '" + versusScreenshot_ + "'");
    } else {
        engine::Log::Error("kickvale --play: the screenshot '" + versusScreenshot_ +
                           "' could not be written");
    }
}
