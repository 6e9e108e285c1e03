// The inbox against the local web service on a manual clock: each reward type granted once and its claim
// reported to "saveClaimMail.php"; a mail's chests opened one after another under the wait overlay, each
// kept in the rescue list until its show has started; the rows' pictures and amounts; the profile
// screen's Mails tab emptied by the last claim.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "engine/ui/UITable.h"
#include "rewards/PanelCareer.h"
#include "rewards/PanelOpenChest.h"
#include "social/MailItem.h"
#include "social/PanelMails.h"
#include "tests/social/InboxFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using inbox_test::InboxTest;
using Type = Structs::RewardMailType;
using ChestState = Structs::ChestOpenState;

// Follows a mail from the service's table to a row on screen and on to the granted reward. Send
// stores a mail and refills the profile's list, Row builds a MailItem from it, and Claim grants
// the reward and reports it, which the tests confirm by asking the service what is still
// unclaimed. The chest tests also watch the shared PanelOpenChest instance, the rescue list and
// the overlay counters. The clock is manual, so the lengths passed to Run decide what may have
// happened at each check.
class MailTest : public InboxTest {
  protected:
    void SetUp() override {
        InboxTest::SetUp();
        data.listCards.clear();
        for (int32_t id = 0; id <= 8; ++id) {
            GameInfoManager::CardStats card;
            card.idCard = id;
            // Card 7 alone is epic, which the picture test reads back as "Spr_CardEpic"; ids 0 to
            // 8 include the cards 6 and 7 that the mails here give.
            card.cardRarity = id == 7 ? Structs::CardRarity::Epic : Structs::CardRarity::Common;
            data.listCards.push_back(card);
        }
        OpenMenu();
    }
    // A row of the mail just sent.
    MailItem* Row() {
        MailItem* row = MailItem::Create(menu->rootMenu->gameObject());
        // The mail just sent is taken to be the last of the list. The list must not be empty, so
        // call Send before this and build the row before claiming.
        row->Setup(player->mailsManager.listMails.back());
        return row;
    }
    bool Until(const std::function<bool()>& done) {
        // Moves the game on by one menu frame before each check, so a condition that hangs on a
        // web answer or a running routine gets the frames it needs.
        return FramesUntil([&] {
            Frame(menu_test::kFrame);
            return done();
        });
    }
};

TEST_F(MailTest, EachRewardIsGrantedOnceAndTheClaimIsReported) {
    int alignEvents = 0, emojiEvents = 0, kitEvents = 0, claimEvents = 0;
    // Each handler counts only the id its case sends. An event with another id leaves the counter
    // at 0, and the case's granted check then fails.
    EventsManager::OnBuyAlignment.Add(this, "align", [&](int32_t id) { alignEvents += id == 5; });
    EventsManager::OnBuyEmoji.Add(this, "emoji", [&](int32_t id) { emojiEvents += id == 9; });
    EventsManager::OnBuyKit.Add(this, "kit", [&](int32_t id) { kitEvents += id == 3; });
    EventsManager::OnClaimMail.Add(this, "claim", [&] { ++claimEvents; });
    player->pCoins(100);
    player->pGems(10);
    // The balances are absolute, so the order of the cases matters: 100 + 50 gives 150 coins, 10 +
    // 7 gives 17 gems, and the unknown type comes last to show that both totals stay put.
    struct Case {
        const char* what;
        int32_t type, idType, amount;
        std::function<bool()> granted;
    } cases[] = {
        {"coins", 0, 0, 50, [&] { return player->pCoins() == 150; }},
        {"gems", 1, 0, 7, [&] { return player->pGems() == 17; }},
        {"formation", 2, 5, 1,
         [&] {
             for (const AlignmentPlayer& a : player->alignmentsManager.listAlignments)
                 if (a.idAlignment == 5) return alignEvents == 1;
             return false;
         }},
        {"cards", 3, 6, 4, [&] { return player->cardsManager.GetCardPlayer(6).amountCards == 4; }},
        {"emoji", 5, 9, 1, [&] { return player->emojisManager.HasEmoji(9) && emojiEvents == 1; }},
        {"kit", 6, 3, 1, [&] { return player->kitsManager.HasKit(3) && kitEvents == 1; }},
        {"unknown type", 9, 2, 5, [&] { return player->pCoins() == 150 && player->pGems() == 17; }},
    };
    int claims = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t id = Send(c.type, c.idType, c.amount);
        MailItem* row = Row();
        row->Claim();
        row->Claim();  // a second tap on a switched-off button
        ++claims;
        // One event per case although Claim is called twice, and one for the unknown type 9 as
        // well: its mail is claimed even though it grants nothing.
        EXPECT_EQ(claimEvents, claims);
        EXPECT_TRUE(player->mailsManager.listMails.empty()) << "the mail leaves the list at once";
        ASSERT_TRUE(Until([&] { return UnclaimedOnService() == 0; })) << "the claim of mail " << id;
        ASSERT_TRUE(Until(c.granted));
    }
    // Looked at again after the last case, when a late second grant would have had time to land;
    // the coin mail granted twice would give 200.
    EXPECT_EQ(player->pCoins(), 150) << "granted once";
    EXPECT_EQ(player->pGems(), 17);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(6).amountCards, 4);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(MailTest, ThreeChestsOpenOneAfterAnotherEachASecondAfterTheSummaryUnderTheOverlay) {
    Send(static_cast<int32_t>(Type::Chests), 4, 3);
    MailItem* row = Row();
    row->Claim();
    // No frame has run since Claim, so the entry has to be written inside that call. A game that
    // ends right here still finds its three chests at the next start.
    EXPECT_EQ(Rescued(), (std::vector<RescuePurchase::ShopContent>{{Structs::ShopContentType::Chest, 4, 3}}))
        << "the chests are in the rescue list before the claim is reported";
    EXPECT_EQ(overlayShown, 1);
    // Each pass looks just before and just after the due moment: at 0.05 s and 0.2 s around 0.1 s
    // for the first chest, at about 0.9 s and 1.05 s around 1 s for the later ones.
    for (int chest = 0; chest < 3; ++chest) {
        SCOPED_TRACE(chest);
        // Opened 0.1 s after the claim, or 1 s after the previous summary.
        Run(chest == 0 ? 0.05 : 0.9);
        if (chest == 0) {
            ASSERT_FALSE(PanelOpenChest::isValid());
        } else {
            ASSERT_EQ(PanelOpenChest::Instance()->chestOpenState(), ChestState::FinishResume);
        }
        Run(0.15);
        ASSERT_TRUE(PanelOpenChest::isValid());
        PanelOpenChest* show = PanelOpenChest::Instance();
        ASSERT_NE(show->chestOpenState(), ChestState::FinishResume) << "the next show has opened";
        // The stored amount goes 2, 1, 0 as the shows open. At 0 the entry itself is gone, which
        // is why an empty list is read as 0.
        EXPECT_EQ(Rescued().empty() ? 0 : Rescued()[0].amount, 2 - chest) << "its chest left the rescue list";
        // Twice the pause between chests, so a sequence driven by time alone, without waiting for
        // the summary, would be caught here.
        Run(2.0);
        EXPECT_NE(show->chestOpenState(), ChestState::FinishResume) << "no summary, no next chest";
        EXPECT_EQ(overlayHidden, 0) << "the overlay stays throughout";
        show->chestOpenState(ChestState::FinishResume);  // the player tapped through to the summary
        Frame(menu_test::kFrame);
    }
    Run(1.1);
    EXPECT_EQ(overlayShown, 1);
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_TRUE(Rescued().empty());
    ASSERT_TRUE(Until([&] { return UnclaimedOnService() == 0; }));
}

TEST_F(MailTest, NoChestsShowAndHideTheOverlayOnly) {
    // An amount of 0 still takes the chest path: the overlay goes up and comes down once, but no
    // rescue entry is left behind.
    Send(static_cast<int32_t>(Type::Chests), 2, 0);
    Row()->Claim();
    Run(1.5);
    EXPECT_EQ(overlayShown, 1);
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_FALSE(PanelOpenChest::isValid()) << "no chest show opened";
    EXPECT_TRUE(Rescued().empty());
}

TEST_F(MailTest, ARowShowsItsRewardsPictureAndTheAmountWhereItCounts) {
    // The ids are written differently for each kind of picture: kit 3 becomes IconKit03 and emoji
    // 7 Emoji007, while card 7 is plain Card7. The coin case has no id picture to compare, hence
    // the empty strings.
    struct Case {
        int32_t type, idType, amount;
        bool amountShown;
        std::function<std::string(MailItem&)> picture;
        std::string expected;
    } cases[] = {
        {3, 7, 3, true, [](MailItem& r) { return r.rarityCard->spriteName() + " " + r.card->spriteName(); },
         "Spr_CardEpic Card7"},
        {6, 3, 1, false, [](MailItem& r) { return r.kit->spriteName(); }, "IconKit03"},
        {4, 4, 2, true, [](MailItem& r) { return r.chest->spriteName(); }, "ChestTexture_04"},
        {5, 7, 1, false, [](MailItem& r) { return r.emoji->spriteName(); }, "Emoji007"},
        {2, 12, 1, false, [](MailItem& r) { return r.alignment->spriteName(); }, "Align12"},
        {0, 0, 250, true, [](MailItem&) { return std::string(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Send(c.type, c.idType, c.amount, "Title [FF0000]red[-]");
        MailItem* row = Row();
        EXPECT_EQ(row->labTitle->text(), "Title [FF0000]red[-]");
        EXPECT_FALSE(row->labTitle->supportEncoding()) << "the service's texts are not read as colour markup";
        EXPECT_EQ(row->labAmount->gameObject()->activeSelf(), c.amountShown);
        if (c.amountShown) EXPECT_EQ(row->labAmount->text(), "x" + std::to_string(c.amount));
        // The mail's type is the index into listRewards: a kit mail of type 6 has object 6 on and
        // the others off.
        for (size_t i = 0; i < row->listRewards.size(); ++i)
            EXPECT_EQ(row->listRewards[i]->activeSelf(), static_cast<int32_t>(i) == c.type) << i;
        EXPECT_EQ(c.picture(*row), c.expected);
    }
}

TEST_F(MailTest, TheMailsTabListsTheMailsOnceAndTheLastClaimLeavesAnEmptyGrid) {
    Send(0, 0, 10, "First");
    Send(1, 0, 2, "Second");
    PanelCareer* career = PanelCareer::Instance();
    ASSERT_NE(career, nullptr);
    career->Setup();
    career->ClickTabMails();
    PanelMails* inbox = career->panelMails.get();
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(inbox->RowsShown(), 2);
    EXPECT_FALSE(inbox->labEmpty->activeSelf());
    // The profile now holds three mails while the panel keeps two rows. The empty label further
    // down follows the rows, so it appears although "Later" is still unclaimed.
    Send(0, 0, 30, "Later");
    career->Setup();
    EXPECT_EQ(inbox->RowsShown(), 2) << "an inbox already built takes no later mails";

    // The rows are taken into a local list first, because the claims end in the rows leaving the
    // grid.
    std::vector<engine::GameObject*> rows = inbox->grid->GetChildList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetComponent<MailItem>()->labTitle->text(), "First");
    for (engine::GameObject* go : rows) go->GetComponent<MailItem>()->Claim();
    Run(0.3);
    EXPECT_EQ(inbox->RowsShown(), 2) << "the rows are still shrinking";
    Run(0.4);
    EXPECT_EQ(inbox->RowsShown(), 0);
    EXPECT_TRUE(inbox->labEmpty->activeSelf());
    // Leaving the count and being destroyed are separate steps: the rows stop counting by 0.7 s
    // after the claims, and their objects are gone by 0.9 s.
    Run(0.2);
    EXPECT_TRUE(inbox->grid->gameObject()->children().empty()) << "the rows are destroyed";
}

}  // namespace
