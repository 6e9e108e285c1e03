// A player's picture on the sprites of a row: the cached file first whatever the login, else asked of
// the network (which fills the cache); the placeholder until it comes; no flash when the same account is
// asked again; ids that are not digits ask nothing; a picture that could not come before the login comes
// after it.
#include "social/PlayerImageFB.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "social/FacebookDirector.h"
#include "tests/social/SocialFixture.h"

namespace {

class PlayerImageFBTest : public social_test::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        director = engine::GameObject::Create("Social")->AddComponent<FacebookDirector>();
        auto* row = engine::GameObject::Create("Row");
        image = row->AddComponent<PlayerImageFB>();
        for (const char* name : {"Picture", "Big"}) {
            auto* sprite = engine::GameObject::Create(name, row)->AddComponent<engine::UISprite>();
            sprite->spriteName("Frame");
            image->listTextures.emplace_back(sprite);
        }
        Frame();
        director->Init();
        Frames(2);
    }
    engine::UISprite* Sprite(size_t i) { return image->listTextures[i].get(); }
    size_t Asked() const { return sdk->GraphPaths().size(); }

    FacebookDirector* director = nullptr;
    PlayerImageFB* image = nullptr;
};

TEST_F(PlayerImageFBTest, ACachedPictureShowsWithoutALoginAndAskingNothing) {
    auto cached = std::make_shared<engine::Texture2D>("cached", 3, 3);
    cached->Clear(engine::Color::FromBytes(10, 200, 30));
    FacebookDirector::SaveTextureToFile(cached, "77");
    ASSERT_FALSE(director->IsLoggedIn());
    image->GetUpdateImage("77");
    EXPECT_TRUE(image->imageLoaded());
    EXPECT_EQ(Asked(), 0u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(Sprite(i)->runtimeTexture(), nullptr);
        EXPECT_EQ(Sprite(i)->runtimeTexture(), image->imageFB);
    }
    EXPECT_EQ(image->imageFB->GetPixel(1, 1), cached->GetPixel(1, 1));
}

TEST_F(PlayerImageFBTest, ANetworkPictureReplacesThePlaceholderAndTheSameAccountDoesNotFlash) {
    director->Login();
    Frames(4);
    const size_t before = Asked();
    image->GetUpdateImage("88");
    EXPECT_EQ(Sprite(0)->spriteName(), PlayerImageFB::kPlaceholder);
    EXPECT_EQ(Sprite(0)->runtimeTexture(), nullptr);
    ASSERT_EQ(Asked(), before + 1);
    EXPECT_EQ(sdk->GraphPaths().back(), "/88/picture?height=150&width=150");
    Frames(2);
    ASSERT_TRUE(image->imageLoaded());
    EXPECT_EQ(Sprite(1)->runtimeTexture(), image->imageFB);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/FB/88.png"));

    const auto shown = image->imageFB;
    image->GetUpdateImage("88");
    EXPECT_EQ(Sprite(0)->runtimeTexture(), shown) << "the same account keeps its picture";
    EXPECT_EQ(Asked(), before + 1);
    image->GetUpdateImage("89");
    EXPECT_EQ(Sprite(0)->spriteName(), PlayerImageFB::kPlaceholder)
        << "another account shows the placeholder";
    EXPECT_EQ(Sprite(0)->runtimeTexture(), nullptr);
}

TEST_F(PlayerImageFBTest, IdsThatAreNoAccountKeepThePlaceholder) {
    director->Login();
    Frames(4);
    const size_t before = Asked();
    for (const char* id : {"", "../88", "8/8", "abc"}) {
        image->GetUpdateImage(id);
        Frames(2);
        EXPECT_FALSE(image->imageLoaded()) << id;
        EXPECT_EQ(Sprite(0)->spriteName(), PlayerImageFB::kPlaceholder) << id;
    }
    EXPECT_EQ(Asked(), before);
}

TEST_F(PlayerImageFBTest, APictureThatCouldNotComeBeforeTheLoginComesAfterIt) {
    // Before the SDK is logged in its picture answers fail.
    image->GetUpdateImage("66");
    Frames(2);
    EXPECT_FALSE(image->imageLoaded());
    director->Login();
    Frames(6);
    EXPECT_TRUE(image->imageLoaded());
    EXPECT_NE(Sprite(0)->runtimeTexture(), nullptr);
}

}  // namespace
