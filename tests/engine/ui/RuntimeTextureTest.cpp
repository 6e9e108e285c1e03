// Pictures made at run time: PNG bytes of a texture read back into the same pixels, bytes that are no
// PNG refused, and a sprite that shows such a texture in place of its atlas record and goes back to the
// record on its next sprite name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PngImage.h"
#include "engine/window/WindowSystem.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

std::shared_ptr<engine::Texture2D> Checker(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool on = (x + y) % 2 == 0;
            rgba.insert(rgba.end(),
                        {uint8_t(on ? 250 : 10), uint8_t(x * 20), uint8_t(y * 30), uint8_t(on ? 255 : 128)});
        }
    }
    return std::make_shared<engine::Texture2D>("checker", w, h, rgba);
}

TEST(PngImageTest, ATextureComesBackPixelForPixel) {
    auto texture = Checker(7, 5);
    auto png = engine::EncodePng(*texture);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->compare(1, 3, "PNG"), 0);
    auto back = engine::DecodePng(*png, "again");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "again");
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 5);
    EXPECT_EQ(std::vector<uint8_t>(back->data(), back->data() + 7 * 5 * 4),
              std::vector<uint8_t>(texture->data(), texture->data() + 7 * 5 * 4));
}

TEST(PngImageTest, BytesThatAreNoWholePngGiveNoTexture) {
    const std::string png = *engine::EncodePng(*Checker(4, 4));
    // Raw pixels under a picture name, an empty file, a cut-off file and a damaged body.
    std::string damaged = png;
    for (size_t i = 40; i < damaged.size() - 12; ++i) damaged[i] = char(0x5A);
    for (const std::string& bytes :
         {std::string("KVP1\x04\0\0\0", 8), std::string(), png.substr(0, 30), damaged}) {
        EXPECT_EQ(engine::DecodePng(bytes, "x"), nullptr) << bytes.size();
    }
}

TEST_F(UITest, ASpriteShowsARuntimeTextureUntilItIsGivenASpriteNameAgain) {
    auto* sprite = AddSprite("picture", nullptr, "Box", 40, 40, 1);
    std::weak_ptr<engine::Texture2D> watch;
    {
        auto texture = Checker(2, 2);
        watch = texture;
        sprite->SetTexture(texture);
    }
    // The sprite keeps the texture alive and draws it over its whole rectangle.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(sprite->mainTexture(), watch.lock().get());
    engine::WindowOptions options;
    options.headless = true;
    auto* window = engine->AddSystem<engine::WindowSystem>(options);
    ASSERT_TRUE(window->ok()) << window->error();
    auto pixelAt = [&](int x, int y) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(window->Render(rgba, w, h));
        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
        return std::vector<uint8_t>(p, p + 3);
    };
    Frame();
    // Window rows run from the top: the top-left quarter of the sprite is the texture's first pixel.
    EXPECT_EQ(pixelAt(640 - 10, 360 - 10), (std::vector<uint8_t>{250, 0, 0}));

    sprite->spriteName("Box");
    EXPECT_EQ(sprite->runtimeTexture(), nullptr);
    EXPECT_TRUE(watch.expired());
    Frame();
    EXPECT_EQ(pixelAt(640 - 10, 360 - 10), (std::vector<uint8_t>{255, 0, 0}));
}

}  // namespace
}  // namespace ui_test
