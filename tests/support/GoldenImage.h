// Compares a rendered frame pixel by pixel with a committed PNG. With KICKVALE_UPDATE_GOLDEN=1 the frame
// is written as the new golden image instead and the test is skipped. Header-only: it needs SDL_image and
// the window system, which only the test programs that render link.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/window/WindowSystem.h"

namespace testing_support {

// Reads a PNG as tightly packed RGBA rows.
inline bool LoadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    w = s->w;
    h = s->h;
    rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&rgba[static_cast<size_t>(y) * w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(w) * 4);
    }
    SDL_FreeSurface(s);
    return true;
}

// Checks the frame `actual` (w x h RGBA, just rendered by `window`) against the PNG at `golden`. On a
// difference this run's image is saved to the test temp folder as "<golden name>_actual.png". Call it last
// in the test: a fatal failure or the skip only leaves this function.
inline void ExpectMatchesGolden(engine::WindowSystem& window, const std::vector<uint8_t>& actual, int w,
                                int h, const std::string& golden) {
    if (const char* update = std::getenv("KICKVALE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(window.SaveScreenshot(golden));
        GTEST_SKIP() << "golden image written to " << golden;
    }
    std::vector<uint8_t> expected;
    int ew = 0, eh = 0;
    ASSERT_TRUE(LoadPng(golden, expected, ew, eh))
        << "no golden image at " << golden << "; set KICKVALE_UPDATE_GOLDEN=1 to write it";
    ASSERT_EQ(ew, w);
    ASSERT_EQ(eh, h);
    int differing = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < w * h; ++i) {
        if (std::memcmp(&actual[size_t(i) * 4], &expected[size_t(i) * 4], 4) != 0) {
            if (differing++ == 0) {
                firstX = i % w;
                firstY = i / w;
            }
        }
    }
    if (differing) {
        std::string out =
            ::testing::TempDir() + std::filesystem::path(golden).stem().string() + "_actual.png";
        window.SaveScreenshot(out);
        ADD_FAILURE() << differing << " pixels differ, first at (" << firstX << ", " << firstY
                      << "); this run's image is " << out;
    }
}

// Adds a headless window to the engine, renders what is on screen now and checks it against the PNG at
// `golden`; width and height are the engine's screen size. Call it last in the test, as above.
inline void ExpectScreenMatchesGolden(engine::Engine& engine, int width, int height,
                                      const std::string& golden) {
    engine::WindowOptions options;
    options.headless = true;
    auto* window = engine.AddSystem<engine::WindowSystem>(options);
    ASSERT_TRUE(window->ok()) << window->error();
    std::vector<uint8_t> actual;
    int w = 0, h = 0;
    ASSERT_TRUE(window->Render(actual, w, h));
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    ExpectMatchesGolden(*window, actual, w, h, golden);
}

}  // namespace testing_support
