// What the start-up of the game needs of the later subsystems: the components each folder puts on the
// persistent object, and the calls the loading routine makes into the store, games services,
// notifications (shop/), friends, news and the social network (social/), the menu (ui/) and the
// tutorial (tutorial/). Each folder fills its hooks at start-up (InstallShopHooks, InstallSocialHooks,
// InstallUiHooks, InstallTutorialHooks, ...). An empty hook is logged as "not available" and stepped over:
// no step of the start-up waits for a subsystem that is not there.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace core {

struct StartupHooks {
    // Folder name -> adds that folder's directors and managers to the persistent object of the boot scene.
    std::map<std::string, std::function<void(engine::GameObject& persistent)>> persistentParts;

    // shop/: the store connection (the currency for analytics when connected, else connecting); nothing
    // waits for it.
    std::function<void()> connectStore;
    // shop/: starts a games-services sign-in; the callback gets whether it connected. False (and no
    // callback) when there is no games-services manager.
    std::function<bool(std::function<void(bool connected)>)> gamesServicesLogin;
    // shop/: the signed-in games-services account's id.
    std::function<std::string()> gamesServicesUserId;
    // shop/: schedules a local notification by its name ("RETURN_7"), replacing the one of that name.
    std::function<void(const std::string& id, const std::string& title, const std::string& message,
                       std::chrono::seconds delay)>
        createNotification;

    // social/: the friends list (nothing waits for it).
    std::function<void()> loadFriends;
    // social/: the news; false when there is no news manager.
    std::function<bool()> loadNews;
    std::function<bool()> isNewsLoaded;
    // social/: the social-network SDK: its on-initialised handling again when initialised, else its start.
    std::function<void()> startSocialSdk;

    // ui/: the menu director sets the menu up.
    std::function<void()> setupMenu;

    // tutorial/: the menu walkthrough works out its phase; whether that phase is the first one (the play
    // button is pressed for the player); that press; the start of the tutorial scene's director.
    std::function<void()> initTutorialMenu;
    std::function<bool()> tutorialMenuAtTapPlayMatch;
    std::function<void()> tapPlayMatch;
    std::function<void()> initTutorialGame;
};

StartupHooks& Startup();

// The game's message boxes (ui/), with texts already localised. Each answers false (and shows nothing)
// when there is no message-box director.
struct MessageHooks {
    std::function<bool(const std::string& title, const std::string& message, const std::string& button,
                       std::function<void()> onclick)>
        showMessage1Button;
    std::function<bool(const std::string& title, const std::string& message, const std::string& button1,
                       const std::string& button2, std::function<void()> onclick1,
                       std::function<void()> onclick2)>
        showMessage2Button;
};

MessageHooks& Messages();

// A one-button or two-button message box; logged (title and message) when it cannot be shown.
bool ShowMessage1Button(const std::string& title, const std::string& message, const std::string& button,
                        std::function<void()> onclick);
bool ShowMessage2Button(const std::string& title, const std::string& message, const std::string& button1,
                        const std::string& button2, std::function<void()> onclick1,
                        std::function<void()> onclick2);

}  // namespace core
