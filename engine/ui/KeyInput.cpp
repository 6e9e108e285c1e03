#include "engine/ui/KeyInput.h"

namespace engine {

namespace {
std::set<std::string>& Down() {
    static std::set<std::string> keys;
    return keys;
}
std::string& Request() {
    static std::string path;
    return path;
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
