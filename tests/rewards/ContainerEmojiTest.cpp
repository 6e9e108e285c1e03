// The deck screen's emojis: the collection lists the emojis outside the selected deck in game-data order
// with the found count; an unowned emoji only says "NotObtained", in either mode; a tap on an owned one
// outside the deck starts the change mode, whose next tap on a deck slot places it (saving that slot) and
// whose tap anywhere else only ends it.
#include "rewards/ContainerEmoji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "rewards/EmojiItem.h"
#include "tests/support/RewardsFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

class ContainerEmojiTest : public rewards_test::RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
        // 20 emojis, listed in an order of their own.
        data.listEmojis.clear();
        for (int32_t id : {19, 0, 1, 2, 3, 4, 5, 6, 7, 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
            data.listEmojis.push_back({id, Structs::EmojiType::Free});
        player->listCardsSlots.assign(PlayerManager::kDeckCount, DeckSlots{});
        for (DeckSlots& deck : player->listCardsSlots) deck.listEmojis = {0, 1, 2, 3, 4, 5, 6, 7};
        for (int32_t id = 0; id < 10; ++id) player->emojisManager.AddEmoji(id);
        ContainerEmoji::showNotice = [this](const std::string& key) { notices.push_back(key); };
        section = ContainerEmoji::BuildInto(uiRoot, nullptr);
        section->Setup();
    }
    void TearDown() override {
        ContainerEmoji::showNotice = nullptr;
        RewardsTest::TearDown();
    }
    std::vector<int32_t> Collection() const {
        std::vector<int32_t> ids;
        for (const auto& entry : section->listEmojis)
            if (entry->gameObject()->activeSelf()) ids.push_back(entry->idEmoji);
        return ids;
    }
    EmojiItem* Entry(int32_t id) {
        for (const auto& entry : section->listEmojis)
            if (entry->gameObject()->activeSelf() && entry->idEmoji == id) return entry.get();
        return nullptr;
    }
    EmojiItem* Slot(int32_t slot) { return section->listDeckEmojis.at(static_cast<size_t>(slot)).get(); }

    ContainerEmoji* section = nullptr;
    std::vector<std::string> notices;
};

TEST_F(ContainerEmojiTest, TheCollectionListsTheOtherEmojisInDataOrder) {
    EXPECT_EQ(Collection(), (std::vector<int32_t>{19, 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(section->labFoundedEmojis->text(), "InventaryFound 10 / 20");
    EXPECT_EQ(Slot(3)->emoji->spriteName(), "Emoji003");
    EXPECT_EQ(Entry(19)->emoji->color(), engine::Color::black());
    EXPECT_EQ(Entry(9)->emoji->color(), engine::Color::white());

    player->emojisManager.AddEmoji(19);
    EventsManager::CastBuyEmoji(19);
    EXPECT_EQ(Entry(19)->emoji->color(), engine::Color::white());
    EXPECT_EQ(section->labFoundedEmojis->text(), "InventaryFound 11 / 20");
}

TEST_F(ContainerEmojiTest, ChangeModePlacesTheEmojiInTheTappedSlotOnly) {
    Entry(19)->OnClick();
    EXPECT_EQ(notices, (std::vector<std::string>{"NotObtained"}));
    EXPECT_FALSE(section->isModeChange);

    Entry(9)->OnClick();
    ASSERT_TRUE(section->isModeChange);
    EXPECT_FALSE(section->collectionEmoji->activeSelf());
    EXPECT_TRUE(section->changeEmojiContainer->activeSelf());
    EXPECT_EQ(section->emojiItemChange->idEmoji, 9);
    Frames(10);
    EXPECT_NE(Slot(0)->gameObject()->localRotation(), 0.0f) << "the deck's slots wobble";

    // An unowned one in change mode: the notice, and the mode goes on.
    section->emojiItemChange->Setup(19);
    section->emojiItemChange->OnClick();
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(section->isModeChange);

    player->deckselected = 1;
    Slot(5)->OnClick();
    EXPECT_FALSE(section->isModeChange);
    EXPECT_EQ(Slot(5)->idEmoji, 9);
    EXPECT_EQ(player->listCardsSlots[1].listEmojis[5], 9);
    EXPECT_EQ(PoolValue("deck1_emoji5"), "9");
    EXPECT_EQ(PoolValue("deck0_emoji5"), "<none>");
    EXPECT_FLOAT_EQ(Slot(0)->gameObject()->localRotation(), 0.0f);
    EXPECT_TRUE(section->collectionEmoji->activeSelf());
    EXPECT_EQ(Collection(), (std::vector<int32_t>{19, 5, 18, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST_F(ContainerEmojiTest, ATapOutsideTheDeckOnlyEndsChangeMode) {
    Entry(8)->OnClick();
    ASSERT_TRUE(section->isModeChange);
    Entry(9)->OnClick();
    EXPECT_FALSE(section->isModeChange);
    EXPECT_TRUE(section->collectionEmoji->activeSelf());
    EXPECT_EQ(player->listCardsSlots[0].listEmojis, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PoolValue("deck0_emoji0"), "<none>");
    // A deck slot outside change mode does nothing.
    Slot(2)->OnClick();
    EXPECT_FALSE(section->isModeChange);
}

}  // namespace
