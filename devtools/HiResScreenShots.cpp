/*
 * Checks for the "k" key on each update while enabled, and on a press builds a timestamped path
 * and captures the screen to it.
 */
#include "devtools/HiResScreenShots.h"

#include "core/EventsManager.h"
#include "engine/Log.h"
#include "engine/ui/KeyInput.h"

void HiResScreenShots::OnEnable() {
    EventsManager::OnUpdate.Add(this, &HiResScreenShots::UpdateMethod);
}

void HiResScreenShots::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &HiResScreenShots::UpdateMethod);
}

std::string HiResScreenShots::ScreenShotName(const std::tm& local) const {
    // The stamp takes 19 characters plus the terminator for a four-digit year, and its order from
    // year down to second makes names sort by time.
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d_%H-%M-%S", &local);
    return directory + "/screen" + stamp + ".png";
}

void HiResScreenShots::UpdateMethod() {
    if (!engine::KeyInput::GetKeyDown("k")) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string path = ScreenShotName(local);
    engine::ScreenCapture::CaptureScreenshot(path);
    engine::Log::Info("HiResScreenShots: " + path);
}
