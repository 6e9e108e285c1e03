// Keys the game reads by frame: "went down in this frame". The window presses them (Escape is the back
// key); tests press them by hand. Presses are cleared at the end of each frame.
#pragma once

#include <set>
#include <string>

namespace engine {

class KeyInput {
  public:
    // Key names: "escape" (the back key), letters "a".."z", digits.
    static void Press(const std::string& key);
    [[nodiscard]] static bool GetKeyDown(const std::string& key);
    [[nodiscard]] static bool backPressed() { return GetKeyDown("escape"); }
    static void EndFrame();
};

// Screen capture to a PNG file: the window writes the next drawn frame to the requested path.
class ScreenCapture {
  public:
    static void CaptureScreenshot(const std::string& path);
    // The request waiting for the window, taken (cleared) by it; empty when none.
    [[nodiscard]] static std::string TakeRequest();
};

}  // namespace engine
