// A row of menu cards in several contexts, drawn with SDL's dummy driver and the software renderer and
// compared pixel by pixel with a committed PNG: a deck card short of cards, a collection card with enough
// for its upgrade, an unowned collection card, a Rare at its last level, a stadium reward, a profile card
// and the mirror card in a deck slot.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests --gtest_filter='CardItemGolden*'
// then look at tests/ui/golden/card_items.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardItem.h"
#include "core/CorvathUtils.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/RewardsFixture.h"

namespace rewards_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/ui/golden/card_items.png";

class CardItemGoldenImageTest : public RewardsTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 1280;
        c.screenHeight = 400;
        return c;
    }
};

TEST_F(CardItemGoldenImageTest, ARowOfCardsInSeveralContextsMatchesTheCommittedImage) {
    MakeMenuUi(1280, 400);
    CorvathUtils::SetTextLookup([](std::string_view key) {
        return key == "InventaryLevelLabel" ? std::string("Level") : std::string(key);
    });
    FillGameData(data, {{0, Rarity::Common, 0},
                        {3, Rarity::Common, 0},
                        {6, Rarity::Rare, 1},
                        {9, Rarity::Epic, 2},
                        {14, Rarity::Common, 1},
                        {22, Rarity::Rare, 3},
                        {29, Rarity::Epic, 2, Structs::CardType::Spell},
                        {33, Rarity::Legendary, 2}});
    player->stadium = 2;
    auto own = [&](int32_t id, int32_t level, int32_t count) {
        CardPlayer record(id, count);
        record.level = level;
        player->cardsManager.UpdateCard(record, false);
    };
    own(3, 3, 4);
    own(14, 2, 12);
    own(6, 11, 37);
    own(33, 2, 1);
    own(29, 4, 2);

    struct Place {
        int32_t id;
        Structs::CardUIType type;
    } places[] = {{3, Structs::CardUIType::Deck},       {14, Structs::CardUIType::Collection},
                  {9, Structs::CardUIType::Collection}, {6, Structs::CardUIType::InfoCard},
                  {22, Structs::CardUIType::Stadium},   {33, Structs::CardUIType::Profile},
                  {29, Structs::CardUIType::Deck}};
    float x = -540.0f;
    for (const Place& p : places) {
        CardItem* item = CardItem::Create(uiRoot);
        item->gameObject()->SetLocalPosition({x, 50.0f, 0.0f});
        item->Setup(p.id, p.type);
        x += 180.0f;
    }
    Frames(3);
    testing_support::ExpectScreenMatchesGolden(*engine, 1280, 400, kGolden);
}

}  // namespace
}  // namespace rewards_test
