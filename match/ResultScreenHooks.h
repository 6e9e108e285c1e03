// What the result screen needs of the shop's video popups (shop/), which fills the hook at start-up
// (InstallShopHooks): the offer to win back by a video the cups a lost match took.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace match {

struct ResultScreenHooks {
    // Opens the recover-cups popup over the screens under parent, offering cups; videoReward runs after
    // the video, close when the popup is closed without it. False when there is no popup to open.
    std::function<bool(engine::GameObject& parent, int32_t cups, std::function<void()> videoReward,
                       std::function<void()> close)>
        showRecoverCups;
};

ResultScreenHooks& ResultScreen();

}  // namespace match
