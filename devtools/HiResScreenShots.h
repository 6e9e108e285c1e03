// The developers' screenshot key: "k" writes the screen to a PNG file named by the local date and time.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/Component.h"

class HiResScreenShots : public engine::Component {
  public:
    int32_t resWidth = 4096;
    int32_t resHeight = 2232;
    // Scale factor of the capture; the engine captures at the window's own size, so it is not applied.
    int32_t SuperSize = 1;
    std::string directory;

    void OnEnable() override;
    void OnDisable() override;

    // directory + "/screen" + "yyyy-MM-dd_HH-mm-ss" of `local` + ".png".
    [[nodiscard]] std::string ScreenShotName(const std::tm& local) const;

  private:
    void UpdateMethod();
};
