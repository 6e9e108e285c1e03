// The window front end: the only code that touches SDL rendering. Each frame it draws the world
// camera's sprites, then the particles, then the UI; it maps the mouse to the pointer (UI and
// gestures), Escape to the back key and window focus to application focus. Headless runs use SDL's
// dummy video driver with the software renderer, so screenshots are byte-identical everywhere, and draw
// only the frames they write to a file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

struct WindowOptions {
    bool headless = false;
    std::string title = "Kickvale";
    // Written after the frame with this number has been drawn (1 = the first frame); empty: none.
    std::string screenshotPath;
    int64_t screenshotFrame = 0;
    Color clearColor = Color::FromBytes(24, 28, 32);
};

class WindowSystem : public EngineSystem {
  public:
    explicit WindowSystem(WindowOptions options = {});
    ~WindowSystem() override;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // False when SDL could not open a window or renderer; error() says why. The game then runs without
    // drawing.
    [[nodiscard]] bool ok() const { return renderer_ != nullptr; }
    [[nodiscard]] const std::string& error() const { return error_; }
    // Frames of the game loop so far (the screenshot frame counts these); headless runs draw only the
    // frames they write out, so framesRendered() counts the frames actually drawn.
    [[nodiscard]] int64_t framesDrawn() const { return framesDrawn_; }
    [[nodiscard]] int64_t framesRendered() const { return framesRendered_; }

    void Input() override;
    void Draw() override;

    // Draws the current state now (without presenting) and returns its pixels, RGBA rows from the top.
    bool Render(std::vector<uint8_t>& rgba, int& width, int& height);
    // Draws the current state and writes it to a PNG file.
    bool SaveScreenshot(const std::string& path);

    // World view used while the scene has no camera: centred on the origin, this many world units
    // from the centre to the top edge.
    float fallbackOrthographicSize = 5.0f;

  private:
    void DrawFrame();
    void ReleaseTextures();
    void DrawWorld();
    void DrawUI();
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool WritePNG(const std::string& path);
    SDL_Texture* Upload(const Texture2D* texture);
    [[nodiscard]] Vector2 WorldToWindow(Vector3 world) const;

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<uint64_t, Uploaded> textures_;
    std::string error_;
    int64_t framesDrawn_ = 0;
    int64_t framesRendered_ = 0;
    bool mouseDown_ = false;
};

}  // namespace engine
