// The text bubbles of the club chat: each kind's text with its names filled in, which kinds fade in, the
// rank of a message, its "time ago" by the server clock, and names and messages drawn as typed.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='*Bubble*Golden*'
// then look at tests/social/golden/chat_bubbles.png before committing it.
#include "social/ClubChatBubble.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/UpdateManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "tests/core/PanelFixture.h"
#include "tests/core/ProfileFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

using Kind = Structs::ChatMessageType;
using namespace std::chrono_literals;

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/social/golden/chat_bubbles.png";
// A fixed time, 09:26:53 on 14 March 2026, keeps the bubble names, the time texts and the golden
// image the same on every run.
const ClubChatBubble::DateTime kWritten =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 9h + 26min + 53s;

// Sets up a portrait screen with interface, tweens and English texts, so that bubbles can be
// built, faded and drawn as in the game. Bubbles hang under the object returned by MakeMenuCamera,
// and time moves only through the frames a test asks for.
class ClubChatBubbleTest : public profile_test::ProfileTest {
  protected:
    engine::EngineConfig Config() override { return panels_test::PortraitScreen(); }
    void SetUp() override {
        ProfileTest::SetUp();
        engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        MakePlayer();
        // The language is stored before ActiveLanguage is called, because the expected notice
        // texts are the English ones.
        prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
        GameManager::Instance()->ActiveLanguage();
        GameManager::Instance()->gameObject()->AddComponent<UpdateManager>();
        list = panels_test::MakeMenuCamera();
        Frame();
    }
    // A bubble of each text kind, set up with Ann as the first name and Bob as the second.
    ClubChatBubble* Bubble(Kind kind, float y = 0.0f) {
        // Make chooses the class by kind and returns the base type, so each case casts back to the
        // class of its own kind to reach a Setup with the right arguments.
        ClubChatBubble* b = ClubChatBubble::Make(kind, list);
        b->gameObject()->SetLocalPosition({0.0f, y, 0.0f});
        switch (kind) {
            case Kind::Message:
                // The name and the message contain markup on purpose, to show later that it is
                // neither interpreted nor removed.
                static_cast<ClubChatMessage*>(b)->Setup(9, "[FF0000]Ann[-]", "See you at [c]training[/c]!",
                                                        kWritten, Structs::ClubRoles::Vicepresident);
                break;
            case Kind::PlayerJoined:
                static_cast<ClubChatJoined*>(b)->Setup("Ann", kWritten);
                break;
            case Kind::PlayerAccepted:
                static_cast<ClubChatAccepted*>(b)->Setup("Ann", "Bob", kWritten);
                break;
            case Kind::PlayerLeave:
                static_cast<ClubChatLeave*>(b)->Setup("Ann", kWritten);
                break;
            case Kind::PlayerPromote:
                static_cast<ClubChatPromoted*>(b)->Setup("Ann", "Bob", kWritten);
                break;
            case Kind::PlayerDemote:
                static_cast<ClubChatDemoted*>(b)->Setup("Ann", "Bob", kWritten);
                break;
            case Kind::PlayerKicked:
                static_cast<ClubChatKicked*>(b)->Setup("Ann", "Bob", kWritten);
                break;
            default:
                break;
        }
        return b;
    }
    // Advances in fixed steps of 0.05 s, so how far a fade has come does not depend on the speed
    // of the machine.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }

    engine::GameObject* list = nullptr;
};

TEST_F(ClubChatBubbleTest, EachNoticeFillsItsNamesAndOnlyJoinedLeftAndMessagesFadeIn) {
    struct Case {
        Kind kind;
        const char* text;
        bool fades;
    } cases[] = {
        {Kind::PlayerJoined, "Ann joined the club", true},
        {Kind::PlayerAccepted, "Ann was accepted by Bob", false},
        {Kind::PlayerLeave, "Ann left the club", true},
        {Kind::PlayerPromote, "Ann promoted Bob", false},
        {Kind::PlayerDemote, "Ann demoted Bob", false},
        {Kind::PlayerKicked, "Ann removed Bob from the club", false},
        {Kind::Message, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ClubChatBubble* b = Bubble(c.kind);
        ASSERT_NE(b, nullptr);
        // A message is not a ClubChatNotice and has no labInfo to compare, so its null text also
        // keeps this cast from being made.
        if (c.text) EXPECT_EQ(static_cast<ClubChatNotice*>(b)->labInfo->text(), c.text);
        // The object's name ends in the written time as year, month, day, hour, minute and second,
        // without separators.
        EXPECT_EQ(b->gameObject()->name(), "Chat_20260314092653");
        EXPECT_EQ(b->dateBubble, kWritten);
        // Read before any frame has run: a fading kind starts at alpha 0 and the others are at 1
        // from the beginning. After 0.4 s both must be at 1.
        EXPECT_FLOAT_EQ(b->widget->alpha(), c.fades ? 0.0f : 1.0f);
        Run(0.4);
        EXPECT_FLOAT_EQ(b->widget->alpha(), 1.0f);
        engine::GameObject::Destroy(b->gameObject());
    }
    // A join request has no text bubble. Make is called directly because Bubble uses the object
    // before it looks at the kind.
    EXPECT_EQ(ClubChatBubble::Make(Kind::PlayerWantsJoin, list), nullptr);
}

TEST_F(ClubChatBubbleTest, AMessageShowsItsRankAndTheTimeSinceOnlyOnceTheClockIsPastIt) {
    auto* m = static_cast<ClubChatMessage*>(Bubble(Kind::Message));
    EXPECT_EQ(m->labRole->text(), EasyLocalizationDataBase::Text("ClubUserRol02"));
    // Texts of other players are drawn as typed: the markup stays visible.
    EXPECT_EQ(m->labPlayer->text(), "[FF0000]Ann[-]");
    EXPECT_FALSE(m->labPlayer->supportEncoding());
    EXPECT_FALSE(m->labMessage->supportEncoding());

    GameVersionManager* clock = GameManager::Instance()->gameVersionManager.get();
    // A message can be newer than the device's idea of server time. While the clock is 30 s behind
    // it, the label stays empty instead of showing a negative time.
    clock->currentTime = kWritten - 30s;
    Run(0.2);
    EXPECT_EQ(m->labTimeAgo->text(), "");
    // At 65 s past the message a single frame is enough to fill the label.
    clock->currentTime = kWritten + 65s;
    Frame();
    EXPECT_EQ(m->labTimeAgo->text(), CorvathUtils::FormatTime(65s) + " ago");

    // Setting up the same bubble again replaces the rank as well: Vicepresident read the text
    // ending in 02, None reads the one ending in 00.
    m->Setup(1, "Zed", "hi", kWritten, Structs::ClubRoles::None);
    EXPECT_EQ(m->labRole->text(), EasyLocalizationDataBase::Text("ClubUserRol00"));
}

TEST_F(ClubChatBubbleTest, GoldenImage) {
    const Kind kinds[] = {Kind::Message,       Kind::PlayerJoined, Kind::PlayerAccepted, Kind::PlayerLeave,
                          Kind::PlayerPromote, Kind::PlayerDemote, Kind::PlayerKicked};
    float y = 480.0f;
    for (Kind kind : kinds) {
        ClubChatBubble* b = Bubble(kind, y);
        // The next bubble is placed by half of this one's height plus 80; a height of 100 would
        // lower y by 130.
        y -= b->GetHeight() / 2.0f + 80.0f;
    }
    // The clock is pinned three minutes after the message, so the drawn time text is the same in
    // each run.
    GameManager::Instance()->gameVersionManager->currentTime = kWritten + 3min;
    // 0.6 s is longer than the 0.4 s after which the test above expects full alpha, so nothing is
    // caught half faded.
    Run(0.6);
    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}

}  // namespace
