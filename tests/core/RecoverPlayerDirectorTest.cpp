/*
 * Checks what happens when an account id already belongs to another profile on the service: which
 * profile is kept, whether the other is disabled, and what the caller hears. A scripted server
 * stands in for the service and records its requests, while the tests step frames until an action,
 * a disconnection or a changed flag shows up. An action of 0 means the local profile stays, and
 * another number is the id of the profile to take. The server must be running before a check
 * starts, because Serve also sets the address. What the handler records is shared with the test
 * thread under a mutex.
 */
#include "core/RecoverPlayerDirector.h"

#include <gtest/gtest.h>

#include <ostream>

#include <mutex>
#include <optional>

#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "platform/Preferences.h"
#include "tests/core/WebTestSupport.h"
#include "ui/PanelMessages.h"
#include "ui/PanelMessagesDirector.h"

namespace {

using web_test::ScriptedServer;

// The other profile the service reports: id 40 in club 9, level and the local level as given.
std::string Found(int level, int levelLocal) {
    // The profile is JSON inside JSON: it is dumped to text, put in "message" as a string, and the
    // outer object is then enciphered. The fields ending in Local describe the profile on this
    // device.
    platform::Json other = {
        {"idPlayer", 40},   {"nickname", "Rival"},   {"level", level},    {"cups", 300},
        {"idClub", 9},      {"lastUpdated", ""},     {"nickLocal", "Me"}, {"levelLocal", levelLocal},
        {"cupsLocal", 120}, {"lastUpdatedLocal", ""}};
    return CryptManager::EncryptString(
        platform::DumpJson(platform::Json{{"code", 1}, {"message", platform::DumpJson(other)}}));
}

// Code 0 with an empty message is a usable answer saying that no profile owns the id, unlike text
// that cannot be deciphered.
std::string NotFound() {
    return CryptManager::EncryptString(R"({"code":0,"message":""})");
}

// Holds a game manager, version manager, profile and director on one object, with preferences in a
// temporary folder.
class RecoverPlayerDirectorTest : public web_test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        // Installed before the components are created, so that they start with this store as the
        // current one.
        platform::Preferences::SetCurrent(prefs.get());
        auto* object = engine::GameObject::Create("GameManager");
        gm = object->AddComponent<GameManager>();
        version = object->AddComponent<GameVersionManager>();
        profile = object->AddComponent<PlayerManager>();
        director = object->AddComponent<RecoverPlayerDirector>();
        Frame();
    }
    void TearDown() override {
        // The server goes first because its handler uses the mutex and both lists. These are
        // declared after server, so they would otherwise be destroyed before it.
        server.reset();
        WebTest::TearDown();
    }

    // checkID.php answers answer(hit); disableID.php is recorded.
    void Serve(std::function<std::string(int hit)> answer) {
        // The handler runs outside the test thread, so it holds the mutex while it touches the
        // recorded requests.
        server = std::make_unique<ScriptedServer>([this, answer](const httplib::Request& request, int) {
            std::lock_guard lock(mutex);
            if (request.path == "/disableID.php") {
                disabled.push_back(request.get_param_value("idPlayer") + "/" +
                                   request.get_param_value("idClub"));
                return ScriptedServer::Reply{200, ""};
            }
            if (request.path != "/checkID.php") return ScriptedServer::Reply{404, ""};
            sent.push_back(request.get_param_value("idPlayer") + "/" + request.get_param_value("idType") +
                           "/" + request.get_param_value("id"));
            // The request is recorded before it is counted, so the first hit is 1. Clearing sent
            // starts the count again.
            return ScriptedServer::Reply{200, answer(static_cast<int>(sent.size()))};
        });
        // Set on every call, so a test can replace the server halfway and the next check goes to
        // the new one.
        version->urlWS = server->Url("");
    }
    // Starts a check and pumps until the caller's action ran or the check gave up.
    void Check(RecoverPlayerDirector::RecoverType type = RecoverPlayerDirector::RecoverType::Android) {
        director->CheckID(type, "G-77", [this](int32_t id) { actions.push_back(id); });
        // Waiting for either outcome lets the caller tell an answer from a check that gave up.
        ASSERT_TRUE(PumpUntil([this] { return !actions.empty() || !disconnections.empty(); }));
    }
    // Gives something that should not happen a chance to show. Ten frames are one second of game
    // time, with a short real pause after each so the server can answer.
    void PumpFor(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::vector<std::string> Disabled() {
        // The disabling request can arrive after the action has run, so it is waited for. The
        // condition takes the mutex afresh each time and frees it between frames, or the handler
        // could not record. On a timeout the list comes back empty and the caller's comparison
        // fails.
        PumpUntil([this] {
            std::lock_guard lock(mutex);
            return !disabled.empty();
        });
        std::lock_guard lock(mutex);
        return disabled;
    }

    // Declared before prefs, so the preferences are closed before the folder is removed.
    testing_support::TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
    GameManager* gm = nullptr;
    GameVersionManager* version = nullptr;
    PlayerManager* profile = nullptr;
    RecoverPlayerDirector* director = nullptr;
    std::unique_ptr<ScriptedServer> server;
    std::mutex mutex;
    std::vector<std::string> sent;
    std::vector<std::string> disabled;
    std::vector<int32_t> actions;
};

// One row of the decision table. A localId of 0 means the device has no profile yet, and an empty
// found means the service knows no owner of the id.
struct RuleCase {
    const char* name;
    int32_t localId;
    std::optional<std::pair<int, int>> found;  // (level, levelLocal) of a profile owning the id
    int32_t expectedAction;
    bool disablesTheOther;
};

// gtest finds this by argument lookup and shows the case's name in failures in place of the
// struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class RecoverRuleTest : public RecoverPlayerDirectorTest, public ::testing::WithParamInterface<RuleCase> {};

// Without message boxes nobody is asked: the higher level wins and equal levels keep the local profile.
TEST_P(RecoverRuleTest, ChoosesTheProfile) {
    const RuleCase& c = GetParam();
    profile->idplayers = c.localId;
    Serve([found = c.found](int) { return found ? Found(found->first, found->second) : NotFound(); });
    Check();
    EXPECT_EQ(actions, (std::vector<int32_t>{c.expectedAction}));
    // The middle part is the account type sent to the service, 0 for Android.
    EXPECT_EQ(sent, (std::vector<std::string>{std::to_string(c.localId) + "/0/G-77"}));
    if (c.disablesTheOther) {
        EXPECT_EQ(Disabled(), (std::vector<std::string>{"40/9"}));
    } else {
        // A missing request cannot be waited for, so a fixed number of frames passes first.
        PumpFor();
        EXPECT_TRUE(disabled.empty());
    }
}

// Pairs are the other level, then the local one. 5 against 7 and 7 against 7 keep the local
// profile and disable the other; 9 against 7 takes id 40 and disables nothing. The last lambda
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Answers, RecoverRuleTest,
    ::testing::Values(RuleCase{"UnknownAccountKeepsTheLocalProfile", 12, std::nullopt, 0, false},
                      RuleCase{"LowerOtherLevelIsDisabled", 12, std::pair{5, 7}, 0, true},
                      RuleCase{"EqualLevelsKeepTheLocalProfile", 12, std::pair{7, 7}, 0, true},
                      RuleCase{"HigherOtherLevelIsTaken", 12, std::pair{9, 7}, 40, false},
                      RuleCase{"NoLocalIdTakesTheOther", 0, std::pair{3, 0}, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoverPlayerDirectorTest, ASocialNetworkAccountKeptLocallyClearsTheMainFlagWithoutCallingBack) {
    profile->idplayers = 12;
    profile->ismainfacebook = 1;
    // Paths other than the two known ones get 404, so a save sent here is not confirmed and stays
    // pending.
    Serve([](int) { return Found(5, 7); });
    director->CheckID(RecoverPlayerDirector::RecoverType::Facebook, "FB-1",
                      [this](int32_t id) { actions.push_back(id); });
    // No action is expected, so the cleared flag is the sign that the answer was handled.
    ASSERT_TRUE(PumpUntil([this] { return profile->ismainfacebook == 0; }));
    PumpFor();
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(sent, (std::vector<std::string>{"12/2/FB-1"}));
    // The change is kept until the service confirms it.
    auto pending = CryptManager::DecryptString(prefs->GetString(PlayerManager::kKeyPendingSave));
    ASSERT_TRUE(pending);
    EXPECT_NE(pending.Value().find("\"ismainfacebook\""), std::string::npos) << pending.Value();
    EXPECT_TRUE(disabled.empty());
}

TEST_F(RecoverPlayerDirectorTest, SevenUnusableAnswersAreAskedAgainAndTheEighthDisconnects) {
    profile->idplayers = 12;
    // Hits 1 to 7 cannot be deciphered and lead to another request; hit 8 is usable and keeps the
    // local profile.
    Serve([](int hit) { return hit <= 7 ? std::string("garbage") : NotFound(); });
    Check();
    EXPECT_EQ(actions, (std::vector<int32_t>{0}));
    EXPECT_EQ(sent.size(), 8u);
    EXPECT_TRUE(disconnections.empty());

    // The count starts again after a usable answer: eight more unusable ones give up.
    actions.clear();
    // Both lists must be empty: a leftover action would end Check at once, and old requests would
    // spoil the count of eight.
    sent.clear();
    Serve([](int) { return std::string("garbage"); });
    Check();
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(sent.size(), 8u);
    EXPECT_EQ(disconnections, (std::vector<std::string>{"checkID:1"}));
}

}  // namespace

namespace {

// With message boxes, equal levels ask the player, who picks either profile.
TEST_F(RecoverPlayerDirectorTest, WithMessageBoxesEqualLevelsAskThePlayer) {
    // The marks in these texts are filled in by the code under test: $ takes the nickname, @ the
    // level, and # the level on a button.
    CorvathUtils::SetTextLookup([](std::string_view key) -> std::string {
        if (key == "MessageUser") return "Account";
        if (key == "MessageAccountFounded") return "Found $ at level @";
        if (key == "CareerLevel") return "Level #";
        return std::string(key);
    });
    gm->gameObject()->AddComponent<PanelMessagesDirector>();
    Frame();
    ASSERT_TRUE(gm->panelMessagesDirector);
    profile->idplayers = 12;
    Serve([](int) { return Found(7, 7); });
    for (bool takeTheOther : {true, false}) {
        director->CheckID(RecoverPlayerDirector::RecoverType::Android, "G-77",
                          [this](int32_t id) { actions.push_back(id); });
        // The box can still be null while the answer is on its way, so it is tested before
        // isShowing.
        ASSERT_TRUE(PumpUntil([this] {
            PanelMessages* box = gm->panelMessagesDirector->panelMessages();
            return box && box->isShowing;
        }));
        PanelMessages* box = gm->panelMessagesDirector->panelMessages();
        EXPECT_EQ(box->labTitle->text(), "Account");
        EXPECT_EQ(box->labMessage->text(), "Found Rival at level 7");
        // Button 1 stands for the other profile and button 2 for the local one.
        EXPECT_EQ(box->labButton1->text(), "Rival\nLevel 7");
        EXPECT_EQ(box->labButton2->text(), "Me\nLevel 7");
        EXPECT_TRUE(actions.empty()) << "nothing is chosen before the player answers";
        if (takeTheOther) {
            box->Button1();
            EXPECT_EQ(actions, (std::vector<int32_t>{40}));
        } else {
            box->Button2();
            EXPECT_EQ(actions, (std::vector<int32_t>{0}));
            // The list is not cleared between rounds, so a single entry also shows that taking the
            // other profile in the first round disabled nothing.
            EXPECT_EQ(Disabled(), (std::vector<std::string>{"40/9"}));
        }
        actions.clear();
        // Some frames pass before the next round, whose wait looks at the same isShowing flag.
        PumpFor(5);
    }
}

}  // namespace
