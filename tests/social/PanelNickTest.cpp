// The nickname and flag editor on the real menu: the save button's rules, the back key of a new player
// and what a save does (the stripped name and flag pooled, the walkthrough's last step, the daily reward
// check, the first upload of a new profile).
#include <gtest/gtest.h>

#include <string>

#include "core/DeckSlots.h"
#include "engine/ui/UIInput.h"
#include "menu/MenuDirector.h"
#include "rewards/DailyRewardManager.h"
#include "social/PanelNick.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/TutorialMenuDirector.h"

namespace {

using Phase = Structs::TutorialMenuPhase;

class PanelNickTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        DeckSlots deck;
        deck.idAlignment = 1;
        player->listCardsSlots = {deck, deck, deck};
        player->deckselected = 0;
        OpenMenu();
        nick = PanelNick::Instance();
        ASSERT_NE(nick, nullptr);
    }
    void Open(const std::string& name, int32_t flag) {
        player->nickname = name;
        player->idflag = flag;
        nick->Show(0.0f);
        Run(0.5);
    }
    [[nodiscard]] bool SaveShown() const { return nick->buttonSave->activeSelf(); }
    [[nodiscard]] std::string PoolValue(const std::string& key) const {
        if (player->poolSaveData)
            for (const auto& pair : player->poolSaveData->listFieldsValues)
                if (pair.key == key) return pair.value;
        return "<none>";
    }
    PanelNick* nick = nullptr;
};

TEST_F(PanelNickTest, ThePlaceholderNameKeepsTheButtonsAsOpenedUntilItIsEdited) {
    Open("player", 3);
    EXPECT_TRUE(nick->needChangeName());
    EXPECT_TRUE(SaveShown());
    EXPECT_TRUE(nick->buttonClose->activeSelf());
    // A flag tap applies the rule: the placeholder is still unedited.
    nick->SelectFlag(5);
    EXPECT_FALSE(SaveShown());
    // Any edit clears the placeholder rule, even back to "player".
    nick->inputNick->value("playe");
    nick->inputNick->value("player");
    EXPECT_FALSE(nick->needChangeName());
    EXPECT_TRUE(SaveShown());
}

TEST_F(PanelNickTest, AnEmptyNameOrNoFlagHidesSave) {
    struct Case {
        const char* name;
        int32_t flag;
        bool shown;
    };
    const Case cases[] = {{"Ann", 4, true}, {"", 4, false}, {"Ann", 0, false}, {"\x01\x02", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "' flag " + std::to_string(c.flag));
        Open("Bob", 1);
        nick->SelectFlag(c.flag);
        nick->inputNick->value(c.name);
        EXPECT_EQ(SaveShown(), c.shown);
    }
}

TEST_F(PanelNickTest, FlagsAboveSeventeenAreMarkedAndTheBackKeyDoesNothingOffline) {
    Open("Ann", 18);
    EXPECT_EQ(nick->idFlagSelected, 18);
    EXPECT_TRUE(nick->listFlags[17]->selected->activeSelf());
    EXPECT_FALSE(nick->listFlags[16]->selected->activeSelf());
    ASSERT_EQ(nick->listFlags.size(), 197u);
    EXPECT_EQ(nick->listFlags[17]->gameObject()->name(), "Flag018");

    // The back key runs OnClose.
    ASSERT_FALSE(player->IsOnline());
    nick->OnClose();
    Run(0.5);
    EXPECT_TRUE(nick->isShowing);
    player->idplayers = 42;
    nick->OnClose();
    Run(0.5);
    EXPECT_FALSE(nick->isShowing);
}

TEST_F(PanelNickTest, ASaveOfANewProfileStripsPoolsChecksTheDailyRewardAndUploadsWithFormationTwo) {
    TutorialMenuDirector* walkthrough = TutorialMenuDirector::Current();
    ASSERT_NE(walkthrough, nullptr);
    gm->tutorialMenuActive = true;
    player->tutorial_menu = 1;
    walkthrough->tutorialMenuPhase(Phase::WaitChangeProfile);
    store->SetFtueStep(PersistentDataObject::FTUE_STEP_NAME::VolverPrincipal_2);
    Open("player", 0);
    nick->inputNick->value("Ann\x01");
    nick->SelectFlag(7);
    ASSERT_TRUE(SaveShown());
    nick->OnSave();
    EXPECT_EQ(player->nickname, "Ann");
    EXPECT_EQ(player->idflag, 7);
    Run(0.5);
    EXPECT_FALSE(nick->isShowing);
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::FinishTutorial);
    EXPECT_EQ(store->currentStep, PersistentDataObject::FTUE_STEP_NAME::TocaDailyReward);
    // The new profile goes up whole, with the selected deck on formation 2.
    EXPECT_TRUE(player->forceUploadData);
    EXPECT_EQ(player->listCardsSlots[0].idAlignment, 2);
    EXPECT_TRUE(MenuDirector::Instance()->panelWaitAdsMenu->isShowing);
    // The daily check discovered today's reward, once.
    ASSERT_TRUE(DailyRewardManager::isValid());
    DailyRewardManager* daily = DailyRewardManager::Instance();
    EXPECT_EQ(daily->currentRewardDiscover(), 1);
    EXPECT_EQ(daily->lastDayDiscover(), DailyRewardManager::currentDay());
}

TEST_F(PanelNickTest, AKnownProfilesSavePoolsNameAndFlagAndUploadsNothing) {
    player->idplayers = 42;
    Open("Bob", 2);
    nick->inputNick->value("Bobby");
    nick->OnSave();
    EXPECT_EQ(PoolValue("nickname"), "Bobby");
    EXPECT_EQ(PoolValue("idflag"), "2");
    EXPECT_FALSE(player->forceUploadData);
    EXPECT_EQ(player->listCardsSlots[0].idAlignment, 1);
    EXPECT_FALSE(MenuDirector::Instance()->panelWaitAdsMenu->isShowing);
}

}  // namespace
