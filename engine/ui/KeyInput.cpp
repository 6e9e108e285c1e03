#include "engine/ui/KeyInput.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// The running engine's keys down in this frame and its waiting screen capture.
struct KeyState {
    std::set<std::string> down;
    std::string captureRequest;
};
std::set<std::string>& Down() {
    return Engine::Get().State<KeyState>().down;
}
std::string& Request() {
    return Engine::Get().State<KeyState>().captureRequest;
}
}  // namespace

void KeyInput::Press(const std::string& key) {
    Down().insert(key);
}
bool KeyInput::GetKeyDown(const std::string& key) {
    return Down().count(key) > 0;
}
void KeyInput::EndFrame() {
    Down().clear();
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    Request() = path;
}
std::string ScreenCapture::TakeRequest() {
    std::string p;
    p.swap(Request());
    return p;
}

}  // namespace engine
