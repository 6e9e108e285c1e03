// The card panel over the deck screen and the player's level-up popup, in the real menu: the upgrade area
// by cards and coins, the gem conversion, the stats with their gains, the level-up show and what follows it.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardItem.h"
#include "core/EventsManager.h"
#include "engine/ui/UIProgressBar.h"
#include "pitch/FXBarFull.h"
#include "platform/Preferences.h"
#include "rewards/ContainerDeck.h"
#include "rewards/LevelUpCard.h"
#include "rewards/PanelCardStats.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelNewCharacter.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/PanelPlayerLevel.h"
#include "rewards/ProgressCard.h"
#include "shop/PanelConvertGems.h"
#include "shop/PanelConvertGemsDirector.h"
#include "shop/RescuePurchase.h"
#include "social/PanelCommunity.h"
#include "tests/ui/MenuFixture.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Rarity = Structs::CardRarity;
using Progress = GameInfoManager::CharacterProgression;

// Gives the tests one character card, Chip, with simple upgrade numbers: leaving level n costs 100
// * n coins and earns 10 * n experience, so a level 3 card asks 300 coins and shows 30 XP. A test
// hands the card to the player with Own, sets coins and gems, then opens the panel with OpenPanel,
// or calls Setup again if it is already open.
class CardPanelTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        gm->gameObject()->AddComponent<PanelConvertGemsDirector>();
        // The row of level n sits at index n - 1 and holds the price of leaving that level: cost
        // 200 and exp 20 belong to the step from level 2 to 3.
        for (int32_t level = 1; level <= 13; ++level) {
            auto& row = data.economyStat.upgradeCards[static_cast<size_t>(level - 1)];
            row.cost = 100 * level;
            row.exp = 10 * level;
        }
        // The player goes up a level with 100 experience, at every level.
        for (int32_t level = 1; level <= 13; ++level) data.economyStat.playerLevels.push_back({level, 100});
        // Stat steps compound: the cap's stamina goes 100, 110, 121, and Chip's goes 10, 11, 12.1,
        // which the panel shows as 12.
        data.economyStat.factorStaminaLevel = 0.1f;
        data.listCards.push_back({});  // card 0
        // Character 0 is the basic cap; character 1 is card 1's. Its skills come at levels 1, 3 and 5.
        GameInfoManager::CardCharacterStats basic;
        basic.stamina = 100.0f;
        // These steps follow the player's level, not a card's; the level-up popup tests read them.
        basic.progression = {Step(2, Structs::ProgressCharType::Stat),
                             Step(3, Structs::ProgressCharType::Stat)};
        GameInfoManager::CardCharacterStats chip;
        chip.stamina = 10.0f;
        chip.hitPlayer = 4.0f;
        // Skills come at odd levels and stats at even ones, so an upgrade brings one kind or the
        // other: 2 to 3 unlocks skill 2 and grows nothing, 3 to 4 grows stats and unlocks nothing.
        // Several tests below rely on that split.
        chip.progression = {
            Step(1, Structs::ProgressCharType::Ability, 1), Step(2, Structs::ProgressCharType::Stat),
            Step(3, Structs::ProgressCharType::Ability, 2), Step(4, Structs::ProgressCharType::Stat),
            Step(5, Structs::ProgressCharType::Ability, 3)};
        // The card's idType is an index in this list, so the order matters: Chip's stats sit at 1.
        data.listCardCharacters = {basic, chip};
        GameInfoManager::CardStats card;
        card.idCard = 1;
        card.cardType = Structs::CardType::Character;
        card.idType = 1;
        card.cardRarity = Rarity::Common;
        card.cardName = "Chip";
        data.listCards.push_back(card);
        player->pLevel(1);
    }
    static Progress Step(int32_t level, Structs::ProgressCharType type, int32_t abilityLevel = 0) {
        Progress step;
        step.level = level;
        step.type = type;
        step.abilityLevel = abilityLevel;
        return step;
    }
    // Replaces the whole collection, so a second call also wipes the level and copies an earlier
    // upgrade left. A panel already open has to be set up again afterwards.
    void Own(int32_t level, int32_t copies) {
        CardPlayer card(1, copies);
        card.level = level;
        card.owner = true;
        player->cardsManager.listCards = {card};
    }
    // Goes through the deck's own info call instead of calling Setup directly. Cards, coins and
    // gems have to be set before this, because the panel works out its price and gains while it
    // opens.
    PanelCardStats* OpenPanel() {
        OpenMenu();
        screens->panelDeck->containerDeck->ShowInfoCard(1);
        Run(0.5);
        return PanelCardStats::Instance();
    }
    std::string Notice() const { return menu->panelInfoText->labText->text(); }
};

TEST_F(CardPanelTest, TheUpgradeAreaFollowsTheCardsAndTheCoins) {
    struct Case {
        int32_t level, copies, coins, gems;
        bool area;
        const char* button;
        // Means the label's colour is not white, which is separate from the markup inside the
        // price text: with 250 coins the label is off white with 3 gems and with 4, but the
        // [ED2939] tag appears with 4 alone.
        bool redPrice;
        const char* price;
        // Needs the cards and the coins themselves. Gems that could cover the gap turn the button
        // yellow but leave this false, as the third case shows.
        bool canUpgrade;
    } cases[] = {
        {13, 50, 5000, 0, false, "", false, "", false},                           // the rarity's last level
        {3, 6, 500, 0, true, "Spr_ButtonYellow", false, "300", true},             // 6 copies and 300 coins
        {3, 6, 250, 4, true, "Spr_ButtonYellow", true, "[ED2939]300[-]", false},  // 50 short: 4 gems cover it
        {3, 6, 250, 3, true, "Spr_ButtonYellow", true, "300", false},             // the gems do not
        {3, 5, 500, 0, true, "Spr_Grey", false, "300", false},                    // a card short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.copies) + "/" +
                     std::to_string(c.coins));
        Own(c.level, c.copies);
        player->pCoins(c.coins);
        player->pGems(c.gems);
        // The menu opens in the first case, once the card and coins are in place; the later cases
        // redraw the same panel through Setup.
        if (!menu) OpenMenu();
        PanelCardStats* panel = PanelCardStats::Instance();
        panel->Setup(1);
        EXPECT_EQ(panel->containerUpgrade->activeSelf(), c.area);
        EXPECT_EQ(panel->canUpgrade, c.canUpgrade);
        // At the last level the area is hidden, so the remaining fields of that case are fillers
        // and are not compared.
        if (!c.area) continue;
        EXPECT_EQ(panel->buttonUpgrade->spriteName(), c.button);
        EXPECT_EQ(panel->labCostUpgrade->color() == engine::Color::white(), !c.redPrice);
        EXPECT_EQ(panel->labCostUpgrade->text(), c.price);
        EXPECT_EQ(panel->labExpUpgrade->text(), "30 XP");
        // Gains show only when the upgrade can be paid: stamina 11 -> 12 at level 4.
        EXPECT_EQ(panel->labStamina->text(), c.canUpgrade ? "11 [FFDA2DFF]+1[-]" : "11");
    }
}

// The same upgrade raises both stats by a real amount, but stamina goes from 11 to 12.1 and rounds
// to a new number while the tackle does not. A gain is therefore judged on the rounded values, not
// on the exact ones.
TEST_F(CardPanelTest, AStatWhoseRoundedValueStaysShowsNoGain) {
    data.economyStat.factorHitPlayerLevel = 0.05f;  // 4.2 at level 3 -> 4.41: both round to 4
    Own(3, 6);
    player->pCoins(500);
    PanelCardStats* panel = OpenPanel();
    EXPECT_TRUE(panel->canUpgrade);
    EXPECT_EQ(panel->labTackle->text(), "4");
    EXPECT_EQ(panel->labStamina->text(), "11 [FFDA2DFF]+1[-]");
    // The show counts the same stats that the labels mark, so the tackle gets no entry here.
    EXPECT_EQ(panel->levelUpCard->listUpgradeStat.size(), 1u);
}

TEST_F(CardPanelTest, ATapWithTooFewCardsOrTooFewCoinsTellsWhatIsMissing) {
    Own(3, 5);
    player->pCoins(500);
    PanelCardStats* panel = OpenPanel();
    // 500 coins cover the price of 300, so the refusal can come from the cards alone: 5 held of
    // the 6 needed.
    panel->OnUpgrade();
    EXPECT_EQ(Notice(), "You need more cards");
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).level, 3);

    // Cards there, 50 coins short: the conversion popup asks 4 gems for 64 coins; 14 are left after the
    // price once its buy button is pressed.
    Own(3, 7);
    player->pCoins(250);
    player->pGems(10);
    // Own and the new balance changed things behind the open panel; without this call the tap
    // would not be tested against a freshly drawn state.
    panel->Setup(1);
    panel->OnUpgrade();
    PanelConvertGemsDirector* convert = PanelConvertGemsDirector::Instance();
    ASSERT_TRUE(convert && convert->panelConvertGems);
    EXPECT_TRUE(convert->isEnabled());
    // Both prices in this test work out at 16 coins a gem: 50 missing coins round up to 4 gems,
    // which bring 64, and 400 missing coins are exactly 25 gems.
    EXPECT_EQ(convert->currentResult.priceInGems, 4);
    EXPECT_EQ(player->pGems(), 10) << "nothing is paid before the popup's buy button";
    // One press converts the gems and carries out the waiting upgrade, with no second tap on the
    // panel: 10 - 4 = 6 gems, 250 + 64 - 300 = 14 coins and 7 - 6 = 1 copy left.
    convert->panelConvertGems->ButtonBuy();
    EXPECT_FALSE(convert->isEnabled());
    EXPECT_EQ(player->pGems(), 6);
    EXPECT_EQ(player->pCoins(), 14);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).level, 4);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, 1);
    // Lets the level-up show finish before the card is replaced and the next upgrade is tapped.
    Run(4.0);

    // 400 coins short cost 25 gems.
    Own(4, 9);
    player->pCoins(0);
    player->pGems(1);
    panel->Setup(1);
    panel->OnUpgrade();
    // The popup still opens and names its price with a single gem in hand. The refusal comes at
    // the buy button, and neither the gem nor the card's level changes.
    EXPECT_EQ(convert->currentResult.priceInGems, 25);
    convert->panelConvertGems->ButtonBuy();
    EXPECT_EQ(Notice(), "Not enough gems");
    EXPECT_EQ(player->pGems(), 1);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).level, 4);
}

TEST_F(CardPanelTest, AnUpgradeThatUnlocksASkillEndsWithThatSkillSelected) {
    Own(2, 4);
    player->pCoins(500);
    PanelCardStats* panel = OpenPanel();
    // Level 3 brings Chip's second skill. This field is 1 for it, while skillSelected at the end
    // of the test is the text "2".
    EXPECT_EQ(panel->nextUpgradeSkillUp, 1);
    ProgressCard* bar = panel->levelUpCard->progress.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->fxBarFull);
    EXPECT_TRUE(bar->fxBarFull->isPlaying) << "4 of 4 cards: the bar glows";
    panel->OnUpgrade();
    // The price is taken at the tap, not when the show ends: 500 - 200 = 300 while the show still
    // runs. The upgrade button stays hidden for that time and returns afterwards.
    EXPECT_EQ(player->pCoins(), 300);
    EXPECT_TRUE(panel->levelUpCard->isRunning());
    EXPECT_FALSE(panel->buttonUpgrade->gameObject()->activeSelf());
    // The bar drains the 4 cards spent, its glow off.
    Run(0.4);
    EXPECT_FALSE(bar->fxBarFull->isPlaying);
    // At 0.4 s the bar is about halfway through its 0.8 s drain, so 0.9 is a loose bound that does
    // not depend on the exact frame.
    EXPECT_LT(bar->progressCard->value(), 0.9f);
    Run(4.0);
    EXPECT_FALSE(panel->levelUpCard->isRunning());
    EXPECT_TRUE(panel->buttonUpgrade->gameObject()->activeSelf());
    EXPECT_EQ(panel->cardPlayer.level, 3);
    EXPECT_EQ(panel->skillSelected, "2");
    // The 20 experience of this upgrade does not fill the player's level, so the skill is what
    // follows the show. The next test starts at 90 to get the other ending.
    EXPECT_FALSE(PanelPlayerLevel::isValid());
}

// Both endings are due at once here: the card reaches the level of skill 2, and 90 + 20 = 110
// passes the player's 100. The popup takes precedence, and the selection stays on the first skill.
TEST_F(CardPanelTest, AnUpgradeThatLevelsThePlayerUpOpensTheLevelPopupInsteadOfTheSkill) {
    Own(2, 4);
    player->pCoins(500);
    player->exp = 90;  // the upgrade's 20 reach the 100 of level 1
    PanelCardStats* panel = OpenPanel();
    panel->OnUpgrade();
    Run(4.0);
    EXPECT_EQ(player->pLevel(), 2);
    EXPECT_EQ(panel->skillSelected, "1");
    ASSERT_TRUE(PanelPlayerLevel::isValid());
    EXPECT_TRUE(PanelPlayerLevel::Instance()->isShowing);
}

TEST_F(CardPanelTest, TheShowCountsEachGrowingStatAndSkipsStraightToItsEndWithoutOne) {
    // Level 2 -> 3 grows no stat (the next stat step is at level 4).
    Own(2, 4);
    // Enough for both upgrades of this test, 200 and then 300.
    player->pCoins(1000);
    PanelCardStats* panel = OpenPanel();
    LevelUpCard* show = panel->levelUpCard.get();
    EXPECT_TRUE(show->listUpgradeStat.empty());
    panel->OnUpgrade();
    // The parts add up to 1.6 s, so the show still runs at 1.3 s and is over at 1.9 s.
    Run(1.3);  // bar 0.8 s + 0.1 s, flash 0.5 s, 0.2 s
    EXPECT_TRUE(show->isRunning());
    Run(0.6);
    EXPECT_FALSE(show->isRunning());

    // Level 3 -> 4 grows stamina from 11 to 12: half a second more to count it.
    Own(3, 6);
    panel->Setup(1);
    ASSERT_EQ(show->listUpgradeStat.size(), 1u);
    // The entries hold rounded values: the stat really grows to 12.1, but the count ends at 12.
    EXPECT_FLOAT_EQ(show->listUpgradeStat[0].initStat, 11.0f);
    EXPECT_FLOAT_EQ(show->listUpgradeStat[0].endStat, 12.0f);
    panel->OnUpgrade();
    // With the count the whole show lasts 2.1 s. At 1.9 s the label already has its final text,
    // without the gain beside it, although the show has not ended yet.
    Run(1.9);
    EXPECT_TRUE(show->isRunning());
    EXPECT_EQ(panel->labStamina->text(), "12");
    Run(0.6);
    EXPECT_FALSE(show->isRunning());
}

TEST_F(CardPanelTest, ASpellsTrackShowsItsFirstStatStepBesideTheFirstSkill) {
    using Kind = Structs::ProgressSpellType;
    auto entry = [](int32_t level, Kind type) {
        GameInfoManager::SpellProgression p;
        p.level = level;
        p.type = type;
        return p;
    };
    GameInfoManager::CardSpellStats spell;
    spell.progression = {entry(2, Kind::Stat), entry(3, Kind::Stat), entry(4, Kind::Upgrade),
                         entry(5, Kind::Stat), entry(6, Kind::Upgrade)};
    // The spell has to be at index 0, since that is the idType its card gets below.
    data.listCardSpells = {spell};
    GameInfoManager::CardStats card;
    card.idCard = 2;
    card.cardType = Structs::CardType::Spell;
    card.idType = 0;
    card.cardRarity = Rarity::Common;
    data.listCards.push_back(card);
    CardPlayer owned(2, 1);
    // At level 3 the entries of levels 2 and 3 are reached and those of levels 4 to 6 are not.
    // This decides between the BarCommon and BarBack sprites below.
    owned.level = 3;
    owned.owner = true;
    player->cardsManager.listCards = {owned};
    OpenMenu();
    screens->panelDeck->containerDeck->ShowInfoCard(2);
    Run(0.5);
    PanelCardStats* panel = PanelCardStats::Instance();

    // Inside this test the local type hides the fixture's Step function. Its index is the place of
    // the entry both in the spell's progression and in listSkillLevels.
    struct Step {
        size_t index;
        bool shown;
        // Built from the entry's level, not its index: entry 0 has level 2 and gives
        // "SkillLevel02Step".
        const char* name;
        const char* sprite;
    } steps[] = {
        {0, true, "SkillLevel02Step", "BarCommon"},  // the first entry: a stat step and skill 1
        {1, true, "SkillLevel03Step", "BarCommon"},
        {2, false, "", ""},  // an upgrade entry has no step of its own
        {3, true, "SkillLevel05Step", "BarBack"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.index);
        engine::GameObject* go = panel->listSkillLevels[step.index]->gameObject();
        EXPECT_EQ(go->activeSelf(), step.shown);
        if (!step.shown) continue;
        EXPECT_EQ(go->name(), step.name);
        EXPECT_EQ(panel->listSkillLevels[step.index]->spriteName(), step.sprite);
    }
    // The second and third skills stand at the upgrade entries, levels 4 and 6. The first has no
    // upgrade entry and takes the level of the first entry, so level 2 carries both a stat step
    // and a skill marker.
    const char* markers[] = {"SkillLevel02Main", "SkillLevel04Main", "SkillLevel06Main"};
    // The digit is the skill's place, and the part before it tells whether level 3 has reached it.
    const char* frames[] = {"BarCommon1", "BarBack2", "BarBack3"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(panel->listWidgetSkills[k]->name(), markers[k]);
        EXPECT_EQ(panel->listOverSkills[k]->spriteName(), frames[k]);
    }
}

// Keeps the cards and stats of CardPanelTest and adds a career track and the rescue list, both in
// place before the menu opens. The tests set the player's level directly instead of earning it
// through upgrades.
class PlayerLevelTest : public CardPanelTest {
  protected:
    void SetUp() override {
        CardPanelTest::SetUp();
        // Level steps at levels 2 to 5; the chest steps hold chest types 3 and 4.
        data.listCareer = {Career(2, 0, Structs::CareerTypeReward::Clubs, 0),
                           Career(2, 50, Structs::CareerTypeReward::Coins, 0),
                           Career(3, 0, Structs::CareerTypeReward::Leagues, 0),
                           Career(4, 0, Structs::CareerTypeReward::Chest, 3),
                           Career(5, 0, Structs::CareerTypeReward::Chest, 4)};
        rescue = gm->gameObject()->AddComponent<RescuePurchase>();
        OpenMenu();
    }
    static GameInfoManager::Career Career(int32_t level, int32_t exp, Structs::CareerTypeReward type,
                                          int32_t id) {
        GameInfoManager::Career step;
        step.level = level;
        step.exp = exp;
        step.typeReward = type;
        step.idReward = id;
        return step;
    }
    // The level is set first because Setup builds the popup from it. Six seconds bring its
    // animation to the end, where the OK button is shown and the texts are final.
    PanelPlayerLevel* LevelUpTo(int32_t level) {
        player->pLevel(level);
        PanelPlayerLevel* popup = PanelPlayerLevel::Instance();
        popup->Setup();
        Run(6.0);
        return popup;
    }
    // Reads the saved text instead of the component's list, so a test sees what would outlive a
    // stop of the game. It is empty when nothing is stored.
    [[nodiscard]] static std::string StoredRescue() {
        return platform::Preferences::Current().GetString("RescueContent_dat", "");
    }
    RescuePurchase* rescue = nullptr;
};

TEST_F(PlayerLevelTest, EachLevelAnnouncesWhatItUnlocksAndOnlyLevelChestsOpenOnClose) {
    struct Case {
        int32_t level;
        const char* unlocked;
        bool chest;
        bool community;
    } cases[] = {
        {2, "Clubs are open to you", false, false},
        {3, "Leagues are open to you", false, false},
        {4, "Your level chest", true, true},
        {5, "Your level chest", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PanelPlayerLevel* popup = LevelUpTo(c.level);
        // Level 2 has two steps in the track; the text names the one at experience 0, the clubs,
        // and not the coins at 50.
        EXPECT_EQ(popup->labUnlocked->text(), c.unlocked);
        EXPECT_EQ(popup->labLevel->text(), std::to_string(c.level));
        EXPECT_TRUE(popup->buttonOk->activeSelf());
        if (c.level == 3) EXPECT_EQ(popup->iconLeage->spriteName(), "League00");
        if (c.chest)
            EXPECT_EQ(popup->chestIcon->spriteName(), "ChestTexture_0" + std::to_string(c.level - 1));
        // The level chest waits in the rescue list while the popup is open.
        EXPECT_EQ(StoredRescue(), c.chest ? R"({"data":[{"contentType":2,"idType":)" +
                                                std::to_string(c.level - 1) + R"(,"amount":1}]})"
                                          : std::string());
        // Taken before closing, so that the check further down counts a community panel only if
        // this close brought it up.
        const bool communityBefore = PanelCommunity::isValid() && PanelCommunity::Instance()->isShowing;
        popup->OnClose();
        Run(0.5);
        const bool chestShown = PanelOpenChest::isValid() && PanelOpenChest::Instance()->isShowing;
        EXPECT_EQ(chestShown, c.chest);
        // Holds in each case: a chest leaves the list when its show opens, without waiting for
        // that show to finish.
        EXPECT_TRUE(rescue->currentListIsEmpty());
        if (chestShown) {
            EXPECT_EQ(static_cast<int32_t>(PanelOpenChest::Instance()->chestType), c.level - 1);
            // At level 4 one close leads to both the chest and the community panel, so the chest
            // is put away before the community is checked.
            PanelOpenChest::Instance()->Hide(true, 0.0f);
            Run(0.5);
        }
        const bool community = PanelCommunity::isValid() && PanelCommunity::Instance()->isShowing;
        EXPECT_EQ(community && !communityBefore, c.community);
        if (community) PanelCommunity::Instance()->Hide(true, 0.0f);
        Run(0.5);
    }
}

TEST_F(PlayerLevelTest, ALevelChestLeftOpenByAStopOpensAtTheNextStart) {
    LevelUpTo(4);
    ASSERT_FALSE(rescue->currentListIsEmpty());
    // The game stops with the popup open; the menu's next start finds the chest in the list.
    PanelPlayerLevel::Instance()->Hide(true, 0.0f);
    int ends = 0;
    EventsManager::OnEndRescuePurchase.Add(this, "ends", [&](bool, bool, bool) { ++ends; });
    // Hide did not go through OnClose, which would have opened the chest, so the entry is still
    // listed. This call plays the part of the menu's next start.
    rescue->ExecuteListContent();
    Run(1.0);
    ASSERT_TRUE(PanelOpenChest::isValid());
    PanelOpenChest* show = PanelOpenChest::Instance();
    EXPECT_TRUE(show->isShowing);
    EXPECT_EQ(static_cast<int32_t>(show->chestType), 3);
    // The entry goes as soon as the chest show opens, but the end event follows only after the
    // show is closed.
    EXPECT_TRUE(rescue->currentListIsEmpty());
    EXPECT_EQ(ends, 0) << "the rescue waits for the show to end";
    show->ClosePanel();
    Run(1.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayerLevelTest, TheCareerPassesTheNewLevelsOwnStep) {
    // career_claim is an index in listCareer. The popup covers the level's own step, so the claim
    // moves on to 3, the chest step of level 4.
    player->career_claim = 2;  // the Leagues step of level 3
    LevelUpTo(3);
    EXPECT_EQ(player->career_claim, 3);
    // Moving the claim here would skip a reward that was never collected, so an earlier unclaimed
    // step keeps it where it is.
    player->career_claim = 1;  // the coin step of level 2 stays to claim
    LevelUpTo(4);
    EXPECT_EQ(player->career_claim, 1);
}

TEST_F(PlayerLevelTest, StatsShowTheirRoundedGrowth) {
    // Basic cap's stamina 100 -> 110 at level 2 -> 121 at level 3.
    PanelPlayerLevel* popup = PanelPlayerLevel::Instance();
    player->pLevel(3);
    // Setup is called without LevelUpTo, because the text with the gain has to be read before the
    // count replaces it with the final 121.
    popup->Setup();
    EXPECT_EQ(popup->labStamina->text(), "110 [FFDA2DFF]+11[-]");
    ASSERT_EQ(popup->listUpgradeStat.size(), 1u);
    // The fixture gives the cap stamina and no other stat, so power reads 0 and adds no entry to
    // the list.
    EXPECT_EQ(popup->labPower->text(), "0");
    Run(6.0);
    EXPECT_EQ(popup->labStamina->text(), "121");
}

}  // namespace

namespace {

class NewCardPanelsTest : public menu_test::MenuTest {};

TEST_F(NewCardPanelsTest, ALegendaryCharacterComesInLaterAndEndsWithItsOwnLabel) {
    OpenMenu();
    PanelNewCharacter* panel = PanelNewCharacter::Instance();
    ASSERT_NE(panel, nullptr);
    // Both rounds use the same panel, the ordinary one first, so the second also depends on Close
    // having put the labels away.
    for (bool legendary : {false, true}) {
        SCOPED_TRACE(legendary);
        panel->isLegendary = legendary;
        panel->Open(CardPlayer(1, 1));
        EXPECT_EQ(panel->legendaryVFX->activeSelf(), legendary);
        // 0.5 s before the entrance (2 s for a legendary card), then 0.5 + 0.8 s and the 0.5 s glow fade.
        Run(2.6);
        // An ordinary card is done after 0.5 + 0.5 + 0.8 + 0.5 = 2.3 s, so its label is there at
        // 2.6 s. A legendary one needs 3.8 s: nothing at 2.6 s, its own label at 4.2 s.
        EXPECT_EQ(panel->newSigning->activeSelf(), !legendary);
        EXPECT_FALSE(panel->legendaryLabel->activeSelf());
        Run(1.6);
        EXPECT_EQ(panel->newSigning->activeSelf(), !legendary);
        EXPECT_EQ(panel->legendaryLabel->activeSelf(), legendary);
        panel->Close();
        Run(0.5);
        EXPECT_FALSE(panel->isShowing);
        EXPECT_FALSE(panel->newSigning->activeSelf());
        EXPECT_FALSE(panel->legendaryLabel->activeSelf());
    }
}

}  // namespace
