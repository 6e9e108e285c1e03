// Kits of the deck screen and the kit editor: an unowned kit is black and cannot be selected until its
// bought event; using a kit keeps the deck's colour; the editor has pages only for owned patterns and one
// for every colour set, dresses the team in its choice while open and in the deck's saved kit once it
// closes, saves only what changed, and without a character card shows the plain cap. And the editor as
// it is drawn, against a committed image.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/rewards_tests
//   --gtest_filter='KitEditorTest.Golden*'
// then look at tests/ui/golden/kit_editor.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "core/EventsManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "pitch/TeamColorsSetter.h"
#include "rewards/ContainerEmoji.h"
#include "rewards/KitItem.h"
#include "rewards/KitScroll.h"
#include "rewards/PanelEditKit.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/RewardsFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/ui/golden/kit_editor.png";

class KitEditorTest : public rewards_test::RewardsTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 640;
        return c;
    }
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
        data.listKits.clear();
        for (int32_t id = 0; id < 4; ++id) data.listKits.push_back({id, id == 0 ? 0 : 1});
        for (auto& card : data.listCards) card.cardType = Structs::CardType::Spell;
        player->listCardsSlots.assign(PlayerManager::kDeckCount, DeckSlots{});
        for (DeckSlots& deck : player->listCardsSlots) deck.idKitColor = 3;
        player->kitsManager.AddKit(0);
        player->kitsManager.AddKit(2);
        setter = engine::GameObject::Create("TeamColors")->AddComponent<TeamColorsSetter>();
        Frame();
        player->SetTeamPlayer();
    }
    ContainerEmoji* Section() {
        ContainerEmoji* section = ContainerEmoji::BuildInto(uiRoot, nullptr);
        section->Setup();
        return section;
    }
    PanelEditKit* OpenEditor() {
        PanelEditKit* editor = PanelEditKit::Instance(uiRoot);
        EXPECT_NE(editor, nullptr);
        editor->Show(0.0f);
        Frames(10);
        return editor;
    }
    bool Wears(int32_t pattern, int32_t colour) const {
        return setter->teamPlayerMask == setter->listPatterns.at(static_cast<size_t>(pattern)) &&
               setter->teamPlayerColors == setter->listColors.at(static_cast<size_t>(colour));
    }

    TeamColorsSetter* setter = nullptr;
};

TEST_F(KitEditorTest, AnUnownedKitIsBlackAndUnselectableUntilItsBoughtEvent) {
    ContainerEmoji* section = Section();
    ASSERT_EQ(section->listDeckKits.size(), 4u);
    KitItem* zero = section->listDeckKits[0].get();
    KitItem* one = section->listDeckKits[1].get();
    KitItem* two = section->listDeckKits[2].get();
    EXPECT_TRUE(zero->deckKit());
    EXPECT_TRUE(zero->colors->activeSelf());
    EXPECT_EQ(one->spriteKit->spriteName(), "IconKit01");
    EXPECT_EQ(one->spriteKit->color(), engine::Color::black());
    one->OnClick();
    EXPECT_FALSE(one->selected());
    EXPECT_FALSE(one->backSelected->activeSelf());
    EXPECT_EQ(section->labFoundedKits->text(), "InventaryFound 2 / 4");

    player->kitsManager.AddKit(1);
    EventsManager::CastBuyKit(1);
    EXPECT_EQ(one->spriteKit->color(), engine::Color::white());
    EXPECT_EQ(section->labFoundedKits->text(), "InventaryFound 3 / 4");
    one->OnClick();
    EXPECT_TRUE(one->selected());
    two->OnClick();
    EXPECT_FALSE(one->selected()) << "selecting a kit closes the others";
    two->OnClick();
    EXPECT_FALSE(two->selected()) << "a second tap closes it";
}

TEST_F(KitEditorTest, UsingAKitKeepsTheDecksColourAndDressesTheTeam) {
    ContainerEmoji* section = Section();
    KitItem* two = section->listDeckKits[2].get();
    two->OnClick();
    two->OnUse();
    EXPECT_EQ(PoolValue("deck0_idkits"), "2");
    EXPECT_EQ(PoolValue("deck0_idkitcolor"), "<none>") << "the colour did not change";
    EXPECT_EQ(player->listCardsSlots[0].idKits, 2);
    EXPECT_TRUE(two->deckKit());
    EXPECT_FALSE(two->selected());
    EXPECT_FALSE(section->listDeckKits[0]->deckKit());
    EXPECT_TRUE(Wears(2, 3));
}

TEST_F(KitEditorTest, OnlyOwnedPatternsHavePagesAndEveryColourSetHasOne) {
    PanelEditKit* editor = OpenEditor();
    const bool shown[] = {true, false, true, false};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(editor->listPatterns[k]->gameObject()->activeSelf(), shown[k]) << k;
    ASSERT_EQ(editor->listColors.size(), Structs::listKitColors.size());
    EXPECT_EQ(editor->listColors.size(), 20u);
    for (const auto& page : editor->listColors) EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(editor->listColors[12]->color2->color(), Structs::listKitColors[12].color2);
}

TEST_F(KitEditorTest, TheTeamWearsTheChoiceWhileOpenAndTheSavedKitOnceClosed) {
    PanelEditKit* editor = OpenEditor();
    EXPECT_EQ(editor->kit(), 0);
    EXPECT_EQ(editor->color(), 3);
    editor->CenterOnPattern(editor->listPatterns[2]->gameObject());
    editor->CenterOnColor(editor->listColors[5]->gameObject());
    EXPECT_TRUE(Wears(2, 5));
    editor->Close();
    EXPECT_TRUE(Wears(0, 3)) << "closed without saving";
    EXPECT_EQ(PoolValue("deck0_idkits"), "<none>");

    // Opened again, a colour alone saved: only the colour's field goes.
    editor = OpenEditor();
    editor->CenterOnColor(editor->listColors[7]->gameObject());
    editor->SaveKit();
    EXPECT_EQ(PoolValue("deck0_idkits"), "<none>");
    EXPECT_EQ(PoolValue("deck0_idkitcolor"), "7");
    EXPECT_TRUE(Wears(0, 7));
}

TEST_F(KitEditorTest, TheCharacterButtonsWalkTheOwnedCharacterCards) {
    // No character card: the plain cap, both buttons hidden.
    PanelEditKit* editor = OpenEditor();
    EXPECT_TRUE(editor->characterCards().empty());
    EXPECT_EQ(editor->card(), -1);
    ASSERT_NE(editor->preview(), nullptr);
    EXPECT_FALSE(editor->buttonNext->activeSelf());
    EXPECT_FALSE(editor->buttonPrior->activeSelf());
    editor->OnNextCharacter();
    EXPECT_EQ(editor->card(), -1);
    editor->Close();

    // Characters 5 and 9 (card 0 and spells left out), in collection order.
    for (int32_t id : {0, 5, 9})
        data.listCards[static_cast<size_t>(id)].cardType = Structs::CardType::Character;
    Own({9, 0, 3, 5});
    editor = OpenEditor();
    EXPECT_EQ(editor->characterCards(), (std::vector<int32_t>{9, 5}));
    EXPECT_EQ(editor->card(), 9);
    EXPECT_TRUE(editor->buttonNext->activeSelf());
    EXPECT_FALSE(editor->buttonPrior->activeSelf());
    editor->OnNextCharacter();
    EXPECT_EQ(editor->card(), 5);
    EXPECT_FALSE(editor->buttonNext->activeSelf());
    EXPECT_TRUE(editor->buttonPrior->activeSelf());
}

TEST_F(KitEditorTest, GoldenKitEditorWithThePlainCap) {
    prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
    gameManager->ActiveLanguage();
    player->listCardsSlots[0].idKits = 2;
    player->listCardsSlots[0].idKitColor = 13;
    PanelEditKit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Frames(30);
    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}

}  // namespace
