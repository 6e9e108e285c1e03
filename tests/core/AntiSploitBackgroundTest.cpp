/*
 * Checks the rule that measures how long the player leaves a match against the bot in the
 * background. Each test sets the match's moment, pauses the application, moves a hand-driven clock
 * forward and resumes, while fakes of the message and network hooks write down what the return
 * caused. Counted time adds up within a match, so the same six seconds can end in nothing or in a
 * warning, depending on what came before. A begin-match event starts the count anew.
 */
#include "core/AntiSploitBackground.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "tests/support/GameCoreFixture.h"

namespace {

enum class Moment { BotStrategy, OwnTurn, BotShot, OnlineStrategy };
enum class Outcome { Nothing, Warning, Disconnection };

// Each other moment differs from BotStrategy in a single field: OwnTurn in myTurn, BotShot in
// gameState, OnlineStrategy in vsIA. A case that fails therefore points at one condition of the
// rule.
core::MatchStatus StatusAt(Moment m) {
    core::MatchStatus s;
    s.vsIA = m != Moment::OnlineStrategy;
    s.gameState = m == Moment::BotShot ? Structs::GameState::ShotingPhase : Structs::GameState::StrategyPhase;
    s.myTurn = m == Moment::OwnTurn;
    return s;
}

// One absence: the match's moment when the game goes to the background and when it comes back.
struct Absence {
    Moment leave;
    Moment back;
    double seconds;
    Outcome expected;
};

struct RuleCase {
    const char* name;
    // Seconds past the minute of the first departure.
    int startSecond;
    std::vector<Absence> absences;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class AntiSploitBackgroundTest : public GameCoreTest, public ::testing::WithParamInterface<RuleCase> {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        using namespace std::chrono;
        // A whole minute, so that startSecond is also the second on the clock: 55 gives 12:30:55.
        now = sys_days(year(2024) / 3 / 1) + hours(12) + minutes(30);
        GameManager::deviceClock = [this] { return now; };
        // Reads moment at each call, so assigning the member is enough to change the match's
        // state.
        core::Match().currentMatch = [this] { return std::optional<core::MatchStatus>(StatusAt(moment)); };
        core::Network().reconnectWithMessage = [this](const std::string& code) {
            outcomes.push_back(Outcome::Disconnection);
            codes.push_back(code);
            return true;
        };
        // Texts show as their keys.
        CorvathUtils::SetTextLookup([](std::string_view key) { return std::string(key); });
        // Presses the button at once: onclick runs before the call returns, so no message stays
        // open between absences.
        core::Messages().showMessage1Button = [this](const std::string& title, const std::string& text,
                                                     const std::string& button,
                                                     std::function<void()> onclick) {
            outcomes.push_back(Outcome::Warning);
            texts.push_back(title + "|" + text + "|" + button);
            onclick();
            return true;
        };
        auto* object = engine::GameObject::Create("GameManager");
        gm = object->AddComponent<GameManager>();
        rule = object->AddComponent<AntiSploitBackground>();
        Frame();
    }

    // Goes to the background at `leave`, stays `seconds`, comes back at `back`; what the return did.
    Outcome Away(Moment leave, Moment back, double seconds) {
        // The size tells a return that did nothing from one that repeats an outcome; back() alone
        // would report the old one.
        const size_t before = outcomes.size();
        moment = leave;
        engine->SetApplicationPause(true);
        now += std::chrono::duration_cast<GameManager::DateTime::duration>(
            std::chrono::duration<double>(seconds));
        moment = back;
        engine->SetApplicationPause(false);
        return outcomes.size() == before ? Outcome::Nothing : outcomes.back();
    }

    GameManager::DateTime now;
    Moment moment = Moment::BotStrategy;
    GameManager* gm = nullptr;
    AntiSploitBackground* rule = nullptr;
    std::vector<Outcome> outcomes;
    std::vector<std::string> codes;
    std::vector<std::string> texts;
};

// The limit is ten seconds, inclusive, summed over counted absences: 10.0 warns, 9.999 does not,
// and 6.0 twice makes 12 and warns. An absence counts only if it both starts and ends in the bot's
// strategy phase. In the row that starts at 55 the clock goes from 12:30:55 to 12:31:05, which
// would come out negative if just the seconds fields were compared.
TEST_P(AntiSploitBackgroundTest, CountsOnlyAbsencesDuringTheBotsStrategyPhase) {
    now += std::chrono::seconds(GetParam().startSecond);
    int i = 0;
    for (const Absence& a : GetParam().absences) {
        EXPECT_EQ(Away(a.leave, a.back, a.seconds), a.expected) << "absence " << i;
        ++i;
    }
}

const Moment Bot = Moment::BotStrategy;

INSTANTIATE_TEST_SUITE_P(
    Absences, AntiSploitBackgroundTest,
    ::testing::Values(RuleCase{"LongAbsenceWarnsAndTheNextReturnDisconnects",
                               0,
                               {{Bot, Bot, 11.5, Outcome::Warning}, {Bot, Bot, 0.2, Outcome::Disconnection}}},
                      RuleCase{
                          "TenSecondsAcrossAMinuteReachTheLimit", 55, {{Bot, Bot, 10.0, Outcome::Warning}}},
                      RuleCase{"JustUnderTheLimitIsNothing", 0, {{Bot, Bot, 9.999, Outcome::Nothing}}},
                      RuleCase{"TwoShortAbsencesAddUp",
                               0,
                               {{Bot, Bot, 6.0, Outcome::Nothing}, {Bot, Bot, 6.0, Outcome::Warning}}},
                      RuleCase{"OwnTurnAndTheBotsShotCountNothing",
                               0,
                               {{Moment::OwnTurn, Moment::OwnTurn, 30.0, Outcome::Nothing},
                                {Moment::BotShot, Moment::BotShot, 30.0, Outcome::Nothing},
                                {Bot, Bot, 6.0, Outcome::Nothing}}},
                      RuleCase{"AnOnlineMatchIsIgnored",
                               0,
                               {{Moment::OnlineStrategy, Moment::OnlineStrategy, 30.0, Outcome::Nothing}}},
                      // The departure during the player's own turn is not counted, so its return adds nothing
                      // either, even though an earlier absence was counted.
                      RuleCase{"AReturnWithoutACountedDepartureAddsNothing",
                               0,
                               {{Bot, Bot, 6.0, Outcome::Nothing},
                                {Moment::OwnTurn, Bot, 30.0, Outcome::Nothing},
                                {Bot, Moment::OwnTurn, 30.0, Outcome::Nothing}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two absences give one text and one code: the second return goes to the network hook and shows no
// further message here.
TEST_F(AntiSploitBackgroundTest, TheWarningAndTheDisconnectionUseTheGamesTexts) {
    EXPECT_EQ(Away(Bot, Bot, 11.5), Outcome::Warning);
    EXPECT_EQ(Away(Bot, Bot, 1.0), Outcome::Disconnection);
    EXPECT_EQ(texts, (std::vector<std::string>{"MessageTitle|GameNoBackground|PermitsAccept"}));
    EXPECT_EQ(codes, (std::vector<std::string>{""}));
}

// After a warning, a missed reset would turn the next six seconds into a disconnection. With the
// reset, 6 stays under the limit and 6 + 6 = 12 warns again.
TEST_F(AntiSploitBackgroundTest, ANewMatchStartsTheCountAgainAlsoAfterTheHubWasCleared) {
    EXPECT_EQ(Away(Bot, Bot, 11.5), Outcome::Warning);
    EventsManager::CastBeginMatch();
    EXPECT_EQ(Away(Bot, Bot, 6.0), Outcome::Nothing);

    // The loading routine clears the hub; the rule still hears the next match start.
    EXPECT_EQ(Away(Bot, Bot, 6.0), Outcome::Warning);
    gm->LoadData();
    EventsManager::CastBeginMatch();
    EXPECT_EQ(Away(Bot, Bot, 6.0), Outcome::Nothing);
    EXPECT_EQ(Away(Bot, Bot, 6.0), Outcome::Warning) << "not the disconnection: the warning was reset too";
}

}  // namespace
