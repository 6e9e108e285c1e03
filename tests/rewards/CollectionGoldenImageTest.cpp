// The deck screen with its cards and the card panel over it, rendered with SDL's dummy driver and the
// software renderer and compared pixel by pixel with committed PNGs.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/rewards_tests
//   --gtest_filter='CollectionGolden*'
// then look at tests/rewards/golden/collection_*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/PanelMenu.h"
#include "rewards/ContainerDeck.h"
#include "rewards/PanelDeck.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"

namespace {

const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/rewards/golden/";

class CollectionGoldenImageTest : public menu_test::MenuTest {
  protected:
    bool Draws() const override { return true; }
    void SetUp() override {
        MenuTest::SetUp();
        data.listCards.push_back({});
        for (int32_t id = 1; id <= 14; ++id) {
            GameInfoManager::CardStats stats;
            stats.idCard = id;
            stats.costElixir = 1 + id % 5;
            stats.idStadiums = id / 5;
            stats.cardRarity = static_cast<Structs::CardRarity>(id % 4);
            stats.cardType = Structs::CardType::Character;
            data.listCards.push_back(stats);
            if (id > 11) continue;
            CardPlayer card(id, id % 3 == 0 ? 8 : 1);
            card.level = 1 + id % 3;
            card.owner = true;
            player->cardsManager.listCards.push_back(card);
        }
        // Every card is character 0 here: its skills at levels 1, 4 and 7, stat steps between.
        data.listCardCharacters.resize(1);
        GameInfoManager::CardCharacterStats& character = data.listCardCharacters[0];
        character.stamina = 12.0f;
        character.force = 30.0f;
        character.hitPlayer = 6.0f;
        character.shotBall = 9.0f;
        character.resistencePlayer = 3.0f;
        character.turns = 2;
        for (int32_t level = 1; level <= 9; ++level) {
            GameInfoManager::CharacterProgression step;
            step.level = level;
            const bool skill = level == 1 || level == 4 || level == 7;
            step.type = skill ? Structs::ProgressCharType::Ability : Structs::ProgressCharType::Stat;
            step.abilityLevel = skill ? (level + 2) / 3 : 0;
            character.progression.push_back(step);
        }
        data.economyStat.factorStaminaLevel = 0.1f;
        data.economyStat.factorForceLevel = 0.1f;
        for (auto& row : data.economyStat.upgradeCards) {
            row.cost = 50 * row.level;
            row.exp = 4 * row.level;
        }
        player->listCardsSlots.resize(3);
        player->listCardsSlots[0].listCards = {1, 2, 3, 4, 5, 6, 7, 8};
        player->pCoins(1250);
        player->pGems(36);
        player->stats_matchs_wins = 5;
        OpenMenu();
        menu->panelMenu->bottomButtons->buttonDeck->OnClick();
        Run(1.5);
    }
};

TEST_F(CollectionGoldenImageTest, TheDeckScreenMatchesTheCommittedImage) {
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "collection_deck.png");
}

TEST_F(CollectionGoldenImageTest, TheCardPanelMatchesTheCommittedImage) {
    screens->panelDeck->containerDeck->ShowInfoCard(3);
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "collection_card.png");
}

}  // namespace
