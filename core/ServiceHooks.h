// What the game core needs of the device services of shop/ (adverts, store, games services,
// permissions) and social/ (social login, chat): states it reads and the objects it starts. Each folder
// fills its hooks at start-up (InstallShopHooks, InstallSocialHooks); an empty hook reads as "not busy",
// "not connected" or "not available".
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace core {

struct ServiceHooks {
    // shop/: an advert is on screen; a store purchase is under way.
    std::function<bool()> isShowingAd;
    std::function<bool()> isPurchasing;
    // shop/: the games-services sign-in is connected, and the signed-in player's name.
    std::function<bool()> gamesServicesConnected;
    std::function<std::string()> gamesServicesUserName;
    // shop/: adds the permissions manager that starts the game to the boot scene; false when unavailable.
    std::function<bool()> addPermissionsManager;
    // social/: a social-network login is under way.
    std::function<bool()> isLogging;
    // social/: the chat client starts connecting (nothing without a chat client).
    std::function<void()> connectChat;
    // social/: the social-network pictures of the player and of the match opponent (null while there is
    // none), and asking for the opponent's by social-network id (an empty id drops the one held).
    std::function<std::shared_ptr<engine::Texture2D>()> ownPicture;
    std::function<std::shared_ptr<engine::Texture2D>()> opponentPicture;
    std::function<void(const std::string& id)> askOpponentPicture;
};

ServiceHooks& Services();

}  // namespace core
