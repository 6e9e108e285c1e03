// The club search: what the request carries with the advanced filters closed and open, the steppers at
// their bounds, the result rows in cups order, and the location picker with and without its any-location
// row, handing the choice to the tab that opened it.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "social/ClubItem.h"
#include "social/UbicationItem.h"
#include "tests/social/ClubPanelsFixture.h"

namespace {

using club_panels_test::ClubPanelsTest;

class ClubSearchTest : public ClubPanelsTest {
  protected:
    void SetUp() override {
        ClubPanelsTest::SetUp();
        PanelSocialSearch::sendSearch = [this](const RequestSearchClub& r) { sent.push_back(r); };
    }
    void TearDown() override {
        PanelSocialSearch::sendSearch = [](const RequestSearchClub& r) {
            if (ClubCalls* c = ClubCalls::Instance()) c->SearchClubs(r);
        };
        ClubPanelsTest::TearDown();
    }
    PanelSocialSearch* Search() { return social->panelSocialSearch.get(); }
    // Every filter away from its default.
    void SetFilters() {
        Search()->ChangeLocationText(12);
        Search()->NextFromMember();
        Search()->PriorUntilMember();
        Search()->NextCupsMin();
        Search()->ChangeCanJoin();
    }
    std::vector<RequestSearchClub> sent;
};

TEST_F(ClubSearchTest, ClosedFiltersSendTheDefaultsWhateverTheyShow) {
    MakePage();
    player->cups = 640;
    social->Setup();
    social->OnSelectTabSearch();
    Run(0.3);
    ASSERT_FALSE(Search()->isOpenAdvanced);
    SetFilters();
    Search()->inputSearch->value("lions");
    Search()->SearchClubs();
    Search()->OpenCloseAdvanced(false);
    Run(0.5);
    Search()->SearchClubs();
    ASSERT_EQ(sent.size(), 2u);
    struct Want {
        int32_t where, from, until, cups;
        bool canJoin;
    } wants[] = {{-1, 1, 50, 0, false}, {12, 2, 49, 100, true}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RequestSearchClub& r = sent[i];
        EXPECT_EQ(r.clubName, "lions");
        EXPECT_EQ(r.idPlayer, 10);
        EXPECT_EQ(r.myCups, 640);
        EXPECT_EQ(r.myClub, -1);
        EXPECT_EQ(r.idubication, wants[i].where);
        EXPECT_EQ(r.fromMembers, wants[i].from);
        EXPECT_EQ(r.untilMembers, wants[i].until);
        EXPECT_EQ(r.minCups, wants[i].cups);
        EXPECT_EQ(r.canJoin, wants[i].canJoin);
    }
    // Shown again, the tab resets its filters (not the can-join switch) and closes them.
    social->OnSelectTabFriend();
    social->OnSelectTabSearch();
    EXPECT_FALSE(Search()->isOpenAdvanced);
    EXPECT_EQ(Search()->idUbication, -1);
    EXPECT_EQ(Search()->fromMembers, 1);
    EXPECT_EQ(Search()->untilMembers, 50);
    EXPECT_EQ(Search()->minCups, 0);
    EXPECT_TRUE(Search()->canJoin);
    EXPECT_EQ(Search()->inputSearch->value(), "");
}

TEST_F(ClubSearchTest, SteppersStopAtTheirBoundsAndGreyTheirButtons) {
    MakePage();
    social->OnSelectTabSearch();
    PanelSocialSearch* s = Search();
    const std::string grey = "Spr_ButtonGreySmall", blue = "Spr_ButtonBlueSmall";
    // At the defaults the lower member buttons and the lower cups button are grey.
    s->PriorFromMember();
    s->PriorCupsMin();
    EXPECT_EQ(s->fromMembers, 1);
    EXPECT_EQ(s->minCups, 0);
    EXPECT_EQ(s->buttonPriorFromMembers->spriteName(), grey);
    EXPECT_EQ(s->buttonPriorMinCups->spriteName(), grey);
    EXPECT_EQ(s->buttonNextUntilMembers->spriteName(), grey);
    s->NextUntilMember();
    EXPECT_EQ(s->untilMembers, 50);
    for (int i = 0; i < 60; ++i) s->NextFromMember();
    EXPECT_EQ(s->fromMembers, 50);
    EXPECT_EQ(s->buttonNextFromMembers->spriteName(), grey);
    EXPECT_EQ(s->buttonPriorFromMembers->spriteName(), blue);
    EXPECT_EQ(s->labFromMembers->text(), "50");
    // The smallest count may pass the largest.
    s->PriorUntilMember();
    EXPECT_EQ(s->untilMembers, 49);
    // The upper cups button adds its step up to the first value above 999,999.
    for (int i = 0; i < 20000; ++i) s->NextCupsMin();
    EXPECT_EQ(s->minCups, 1'000'000);
    EXPECT_EQ(s->buttonPriorMinCups->spriteName(), blue);
    EXPECT_EQ(s->buttonNextMinCups->spriteName(), blue);
    EXPECT_EQ(s->labMinCups->text(), "1000000");
}

TEST_F(ClubSearchTest, ResultsListTheClubsWithMostCupsFirst) {
    MakePage();
    social->OnSelectTabSearch();
    std::vector<Club> clubs(3);
    const int cups[3] = {5000, 7000, 300};
    for (int i = 0; i < 3; ++i) {
        clubs[size_t(i)].idclubs = i + 1;
        clubs[size_t(i)].name = "C" + std::to_string(cups[i]);
        clubs[size_t(i)].totalCups = cups[i];
        clubs[size_t(i)].members = 4;
    }
    Search()->ShowClubs(clubs);
    std::vector<std::string> names;
    for (engine::GameObject* row : Search()->gridClubs->GetChildList())
        names.push_back(row->GetComponent<ClubItem>()->labName->text());
    EXPECT_EQ(names, (std::vector<std::string>{"C7000", "C5000", "C300"}));
    EXPECT_EQ(Search()->gridClubs->GetChildList().front()->name(), "ClubItem0009993000");
    // A new search starts from an empty list.
    Search()->SearchClubs();
    Frame();
    EXPECT_TRUE(Search()->gridClubs->GetChildList().empty());
}

TEST_F(ClubSearchTest, ThePickerOffersAnyLocationOnlyToTheSearch) {
    MakePage();
    PanelCountryClub* picker = social->panelCountryClub.get();
    ASSERT_EQ(picker->listUbications.size(), 203u);
    struct Case {
        void (PanelSocial::*tab)();
        bool any;
    } cases[] = {{&PanelSocial::OnSelectTabSearch, true}, {&PanelSocial::OnSelectTabCreate, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.any);
        (social->*c.tab)();
        Run(0.3);
        if (c.any) {
            social->panelSocialSearch->ChangeUbication();
        } else {
            social->panelSocialCreateClub->ChangeLocation();
        }
        Run(0.3);
        std::vector<engine::GameObject*> rows = picker->gridFlags->GetChildList();
        ASSERT_EQ(rows.size(), c.any ? 204u : 203u);
        EXPECT_EQ(rows.front()->name(), c.any ? "AnyItem" : "Item000");
        // Locations 0 to 6 first in number order, then the others by name.
        EXPECT_EQ(rows[c.any ? 7 : 6]->name(), "Item006");
        EXPECT_EQ(rows[c.any ? 8 : 7]->name(), "ItemAfghanistan");
        // The pick goes to the tab that opened the picker.
        rows[c.any ? 8 : 7]->GetComponent<UbicationItem>()->OnClick();
        Run(0.5);
        EXPECT_FALSE(Shown(picker));
        if (c.any) {
            EXPECT_EQ(social->panelSocialSearch->idUbication, 7);
            EXPECT_EQ(social->panelSocialSearch->labUbication->text(), "Afghanistan");
        } else {
            EXPECT_EQ(social->panelSocialCreateClub->idUbication, 7);
            EXPECT_EQ(social->panelSocialCreateClub->labUbication->text(), "Afghanistan");
        }
    }
}

}  // namespace
