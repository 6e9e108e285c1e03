// The card tray drawn from the shipped card atlas with SDL's dummy driver and the software renderer: a
// hand of four with a locked slot and the mirror card copying a character, the next card and the elixir
// bar at 7, compared pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/cards_tests
//   --gtest_filter='CardTrayGolden*'
// then look at tests/cards/golden/card_tray.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardTrayTemplate.h"
#include "engine/ui/UIResources.h"
#include "match/GameScene.h"
#include "tests/cards/CardBarFixture.h"
#include "tests/support/GoldenImage.h"

namespace cards_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/cards/golden/card_tray.png";

class CardTrayGoldenImageTest : public CardBarTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 180;
        return c;
    }
};

TEST_F(CardTrayGoldenImageTest, AHandWithALockedSlotAndTheMirrorCardAtSevenElixirMatchesTheCommittedImage) {
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    // A tray built now draws from the loaded atlas; it replaces the fixture's.
    engine::GameObject::Destroy(cardBar->gameObject());
    cardBar = CardTrayTemplate::Create(hud->gameObject());
    hud->uiCardGameManager = cardBar;
    // The tray's middle at the centre of this small screen.
    uiRoot->manualHeight = 480;
    hud->gameObject()->SetLocalPosition({0.0f, 760.0f, 0.0f});

    Deal({2, 9, 29, 13, 6, 20, 22, 5});
    LocalTurn(7.0f);
    EventsManager::CastUseCardInGame(10);
    cardBar->BlockDeck(1);
    cardBar->RaiseCosts(1);
    cardBar->RestablishCosts();
    Frames(10);
    // Only the screen is drawn: the pitch is put away.
    scene->gameObject()->SetActive(false);
    Frame();

    testing_support::ExpectScreenMatchesGolden(*engine, 360, 180, kGolden);
}

}  // namespace
}  // namespace cards_test
