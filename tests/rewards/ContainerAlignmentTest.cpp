// The deck screen's formation chooser: only owned formations have pages (a bought one appears with its
// event), centring on the formation shown saves nothing and plays nothing, a new page saves the formation
// for the deck selected at the swipe and slides the preview's caps to its places.
#include "rewards/ContainerAlignment.h"

#include <gtest/gtest.h>

#include <string>

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioSystem.h"
#include "rewards/AlignmentScroll.h"
#include "tests/support/RewardsFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// Sets up four formations of which the player owns 1 and 2, with every deck on formation 1.
// Swiping from 1 to 2 is thus the one change available without buying.
class ContainerAlignmentTest : public rewards_test::RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
        data.listAlignments.clear();
        for (int32_t id = 0; id < 4; ++id) {
            GameInfoManager::AlignmentStat stat;
            // Ids equal list positions, which Page relies on when it uses the id as an index.
            stat.idAlignment = id;
            stat.alignmentName = "Formation" + std::to_string(id);
            stat.cap1y = -20.0f;
            // Cap 2's x and cap 5's y depend on the id, so a slide between formations can be
            // measured, while cap 1's y is the same in all of them.
            stat.cap2x = static_cast<float>(id);
            stat.cap5y = -5.0f * static_cast<float>(id);
            data.listAlignments.push_back(stat);
        }
        player->listCardsSlots.assign(PlayerManager::kDeckCount, DeckSlots{});
        for (DeckSlots& deck : player->listCardsSlots) deck.idAlignment = 1;
        player->alignmentsManager.AddAlignment(-1, 1);
        player->alignmentsManager.AddAlignment(-1, 2);
        chooser = ContainerAlignment::BuildInto(uiRoot, nullptr);
        // A short slide lets the few frames stepped by the tests reach its end. Setup is left to
        // the tests, because its delay is part of what they check.
        chooser->timeReposition = 0.1f;
    }
    void SetUpChooser() {
        chooser->Setup();
        Frames(10);  // past the set-up's 0.2 s and the preview's slide
    }
    // Unowned formations have an entry here too, only inactive. The list keeps ownership of the
    // page.
    AlignmentScroll* Page(int32_t id) {
        return chooser->listAlignmentScroll.at(static_cast<size_t>(id)).get();
    }
    // Counts over everything recorded so far, so a test compares totals: 0 before the first real
    // change, 1 after it.
    int TapEdits() const {
        int n = 0;
        for (const std::string& name : engine::AudioSystem::Current()->recorder()->PostedNames())
            n += name == "UI_Tap_Edit";
        return n;
    }

    ContainerAlignment* chooser = nullptr;
};

TEST_F(ContainerAlignmentTest, OnlyOwnedFormationsHavePagesUntilTheirBoughtEvent) {
    SetUpChooser();
    const bool expected[] = {false, true, true, false};
    for (int32_t id = 0; id < 4; ++id) EXPECT_EQ(Page(id)->gameObject()->activeSelf(), expected[id]) << id;
    EXPECT_EQ(Page(2)->spriteAlignment->spriteName(), "Align2");

    // The formation is added to the player before the event is cast, so it is already owned when
    // the chooser reacts.
    player->alignmentsManager.AddAlignment(7, 3);
    EventsManager::CastBuyAlignment(3);
    EXPECT_TRUE(Page(3)->gameObject()->activeSelf());
    Frames(10);
    EXPECT_EQ(chooser->shownAlignment(), 1) << "the carousel centres on the deck's formation again";
    EXPECT_EQ(PoolValue("deck0_idalignment"), "<none>");
}

TEST_F(ContainerAlignmentTest, OnlyANewPageSavesForTheDeckSelectedAtTheSwipe) {
    SetUpChooser();
    ASSERT_TRUE(chooser->canChangeNow());
    EXPECT_EQ(chooser->shownAlignment(), 1);
    // The caps stand on formation 1's places, factorPos (10) units a formation unit.
    EXPECT_FLOAT_EQ(chooser->listCapPos[0]->localPosition().y, -200.0f);
    // Formation 1 puts cap 5 at -5 * 1 = -5 units, times 10 = -50.
    EXPECT_FLOAT_EQ(chooser->listCapPos[4]->localPosition().y, -50.0f);
    EXPECT_EQ(chooser->labName->text(), "Alignment01Name");

    chooser->CenterOnAlign(Page(1)->gameObject());
    EXPECT_EQ(PoolValue("deck0_idalignment"), "<none>");
    EXPECT_EQ(TapEdits(), 0);

    // The deck changes after the set-up and without a new one, so the save can reach deck 2 only
    // if the selection is read at the swipe.
    player->deckselected = 2;
    chooser->CenterOnAlign(Page(2)->gameObject());
    EXPECT_EQ(PoolValue("deck2_idalignment"), "2");
    EXPECT_EQ(PoolValue("deck0_idalignment"), "<none>");
    // The choice has to arrive in the player's own slots as well as in the saved value.
    EXPECT_EQ(player->listCardsSlots[2].idAlignment, 2);
    EXPECT_EQ(TapEdits(), 1);
    Frames(6);
    // Formation 2 gives cap 2 an x of 2 * 10 = 20 and cap 5 a y of -5 * 2 * 10 = -100.
    EXPECT_FLOAT_EQ(chooser->listCapPos[1]->localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(chooser->listCapPos[4]->localPosition().y, -100.0f);
    EXPECT_EQ(chooser->labSurname->text(), "Alignment02Surname");
}

TEST_F(ContainerAlignmentTest, ARebuildDoesNotChooseUntilItsDelayHasPassed) {
    SetUpChooser();
    // A second set-up starts the delay again, so the centring that follows in the same frame is
    // ignored: nothing is saved and formation 1 stays shown.
    chooser->Setup();
    chooser->CenterOnAlign(Page(2)->gameObject());
    EXPECT_EQ(PoolValue("deck0_idalignment"), "<none>");
    EXPECT_EQ(chooser->shownAlignment(), 1);
    Frames(10);
    // The same call now saves, which shows that only the delay held it back.
    chooser->CenterOnAlign(Page(2)->gameObject());
    EXPECT_EQ(PoolValue("deck0_idalignment"), "2");
}

}  // namespace
