// The club form: the 100-gem check of a new club (and none for a change), the name refused when nothing
// is left of it once cleaned, the record sent, the steppers, and the committed look.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='ClubForm*Golden*'
// then look at tests/social/golden/club_create.png before committing it.
#include <gtest/gtest.h>

#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/social/ClubPanelsFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

using club_panels_test::ClubPanelsTest;

class ClubFormTest : public ClubPanelsTest {
  protected:
    void SetUp() override {
        ClubPanelsTest::SetUp();
        PanelSocialCreateClub::hooks.send = [this](const Club& c) { sent.push_back(c); };
        PanelSocialCreateClub::hooks.message = [this](const std::string& t) { messages.push_back(t); };
    }
    PanelSocialCreateClub* Form() { return social->panelSocialCreateClub.get(); }
    std::vector<Club> sent;
    std::vector<std::string> messages;
};

TEST_F(ClubFormTest, ANewClubCostsAHundredGemsAndAChangeNone) {
    MakePage();
    player->cups = 420;
    struct Case {
        int32_t gems;
        const char* sprite;
        bool sends;
    } cases[] = {{100, "Spr_ButtonGreen", true}, {99, "Spr_ButtonGreySmall", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        sent.clear();
        messages.clear();
        player->gems = c.gems;
        social->OnSelectTabFriend();
        social->OnSelectTabCreate();
        Run(0.3);
        EXPECT_EQ(Form()->buttonCreate->spriteName(), c.sprite);
        EXPECT_EQ(Form()->canCreate, c.sends);
        Form()->inputName->value("Harbour Lions");
        Form()->CreateClub();
        EXPECT_EQ(sent.size(), c.sends ? 1u : 0u);
        EXPECT_EQ(messages, c.sends ? std::vector<std::string>{} : std::vector<std::string>{"ClubNoGems"});
    }

    // A President with no gems changes the club.
    player->gems = 0;
    player->current_club = 7;
    player->currentClubRole(Structs::ClubRoles::President);
    Club club;
    club.idclubs = 7;
    club.guid = "QX7PZ2";
    club.name = "Lions";
    club.members = 12;
    club.minCups = 200;
    club.idShape = 3;
    club.type = Structs::ClubType::OnlyInvitation;
    social->ModifyClub(club);
    Run(0.3);
    EXPECT_FALSE(Shown(Form()->buttonCreate));
    EXPECT_TRUE(Shown(Form()->buttonChange));
    sent.clear();
    Form()->CreateClub();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].idclubs, 7);
    EXPECT_EQ(sent[0].guid, "QX7PZ2");
    EXPECT_EQ(sent[0].members, 12);
    EXPECT_EQ(sent[0].minCups, 200);
    EXPECT_EQ(sent[0].idShape, 3);
    EXPECT_EQ(sent[0].type, Structs::ClubType::OnlyInvitation);
    // The player's own cups, as the form sends them; the service keeps its own total.
    EXPECT_EQ(sent[0].totalCups, 420);
}

TEST_F(ClubFormTest, ANameWithNothingLeftOnceCleanedIsRefused) {
    MakePage();
    player->gems = 500;
    social->OnSelectTabCreate();
    Run(0.3);
    struct Case {
        const char* typed;
        const char* sentName;
    } cases[] = {{"", nullptr}, {"   ", nullptr}, {"\x01\x02\x7f", nullptr}, {" Lions\x01 ", " Lions "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sent.clear();
        messages.clear();
        Form()->inputName->value(c.typed);
        Form()->inputInfo->value("We\x01 play");
        Form()->CreateClub();
        if (!c.sentName) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(messages, std::vector<std::string>{"ClubNoName"});
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.sentName);
        EXPECT_EQ(sent[0].info, "We play");
        EXPECT_EQ(sent[0].idclubs, -1);
        EXPECT_EQ(sent[0].members, 1);
    }
}

TEST_F(ClubFormTest, TheCupAndTypeSteppers) {
    MakePage();
    social->OnSelectTabCreate();
    PanelSocialCreateClub* f = Form();
    EXPECT_EQ(f->labType->text(), "Open");
    f->PriorType();
    EXPECT_EQ(f->clubType, Structs::ClubType::Private);
    f->NextType();
    EXPECT_EQ(f->clubType, Structs::ClubType::Open);
    f->NextType();
    EXPECT_EQ(f->labType->text(), "On request");
    // The lower button works while the value is above 0, by whole steps: 150 gives 50, then -50.
    f->currentCups = 150;
    f->PriorCups();
    EXPECT_EQ(f->currentCups, 50);
    f->PriorCups();
    EXPECT_EQ(f->currentCups, -50);
    f->PriorCups();
    EXPECT_EQ(f->currentCups, -50);
    f->currentCups = 200;
    for (int i = 0; i < 4; ++i) f->PriorCups();
    EXPECT_EQ(f->currentCups, 0);
    EXPECT_EQ(f->labCups->text(), "0");
}

TEST_F(ClubFormTest, GoldenImage) {
    MakePage();
    player->gems = 99;
    social->Setup();
    social->OnSelectTabCreate();
    Form()->inputName->value("Harbour Lions");
    Form()->inputInfo->value("Friendly club, evening matches.");
    Form()->UpdateCrestCustom(2, 3, 1, 5, 4);
    Form()->ChangeLocationText(182);
    Form()->NextCups();
    Form()->NextType();
    Run(0.6);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 360, 640, std::string(KICKVALE_TEST_DIR) + "/social/golden/club_create.png");
}

}  // namespace
