// The window front end's input mapping: mouse to the pointer (window y runs down), Escape to the back
// key for one frame, window focus to application focus; headless, only the frames written out are drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/ui/KeyInput.h"
#include "engine/window/WindowSystem.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

// Logs the back key once per Update, so an entry's index is the frame in which it was read.
class BackReader : public engine::Component {
  public:
    BackReader() { EnableTicks(engine::kTickUpdate); }
    void Update() override { frames.push_back(engine::KeyInput::backPressed()); }
    std::vector<bool> frames;
};

class WindowInputTest : public UITest {
  protected:
    // The base set-up comes first because the window system is added to the engine it provides.
    void SetUp() override {
        UITest::SetUp();
        engine::WindowOptions o;
        o.headless = true;
        window = engine->AddSystem<engine::WindowSystem>(o);
        ASSERT_TRUE(window->ok()) << window->error();
        // SDL's event queue is shared by the whole process, so events left by the window's
        // creation or an earlier test are dropped before a test pushes its own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event into its queue, so the parameter may go out of scope. A failed ASSERT
    // here leaves only Push, not the test that called it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Fills the button member of the event union, so it suits button up and down events but not
    // motion.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    engine::WindowSystem* window = nullptr;
};

TEST_F(WindowInputTest, MouseClickReachesTheWidgetUnderIt) {
    auto* s = AddSprite("target", nullptr, "Box", 40, 40);
    s->gameObject()->SetLocalPosition({100, 50});
    s->gameObject()->AddComponent<engine::UIBoxCollider>();
    int clicks = 0;
    engine::UIEventListener::Get(s->gameObject())->onClick = [&](engine::GameObject*) { ++clicks; };
    Frame();
    // Root (100, 50) is window pixel (740, 310): the window's y grows downwards.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 740, 310));
    Push(Mouse(SDL_MOUSEBUTTONUP, 740, 310));
    // Both queued events are taken in this one frame, and press and release still count as a
    // click.
    Frame();
    EXPECT_EQ(clicks, 1);
    // 100 px further down the window is root y -50, while the target covers 30 to 70, so this
    // click misses.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 740, 410));
    Push(Mouse(SDL_MOUSEBUTTONUP, 740, 410));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyForOneFrame) {
    auto* reader = engine::GameObject::Create("reader")->AddComponent<BackReader>();
    Frame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    Frames(2);
    // The first false comes from the frame before the push. No key-up is sent, so the key must
    // clear itself after one frame.
    EXPECT_EQ(reader->frames, (std::vector<bool>{false, true, false}));
}

TEST_F(WindowInputTest, AHeadlessWindowDrawsOnlyTheFramesItWritesOut) {
    AddSprite("picture", nullptr, "Box", 40, 40);
    Frames(5);
    EXPECT_EQ(window->framesRendered(), 0);
    // The process id keeps test processes running at the same time from sharing a file.
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("kickvale-capture-" + std::to_string(::getpid()) + ".png");
    engine::ScreenCapture::CaptureScreenshot(png.string());
    Frame();
    EXPECT_EQ(window->framesRendered(), 1);
    // The file must be complete when Frame returns; a missing one makes file_size throw.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    Frames(3);
    EXPECT_EQ(window->framesRendered(), 1);
    // 5 + 1 + 3 frames have gone by, and framesDrawn counts them even though only one was
    // rendered.
    EXPECT_GE(window->framesDrawn(), 9);
    std::filesystem::remove(png);
}

TEST_F(WindowInputTest, WindowFocusIsApplicationFocus) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    Frame();
    EXPECT_FALSE(engine->hasFocus());
    // The event is reused with one field changed, as the first push took its own copy.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
    Frame();
    EXPECT_TRUE(engine->hasFocus());
}

}  // namespace
}  // namespace ui_test
