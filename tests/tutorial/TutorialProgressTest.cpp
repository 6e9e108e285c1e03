// The drill's progress steps: each of 2 to 17 is reported once and in order, however often an exercise
// repeats, and the misses before a goal are the tries its landmark reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "core/PlayerManager.h"

#include "tests/core/AnalyticsFixture.h"
#include "tutorial/TutorialGameDirector.h"

namespace {

class TutorialProgressTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartService();
        store->InitParameters();
        // The loading routine has recorded step 1 for the new player.
        store->SetFtueStep(Step::NuevoJugador);
        analytics->FtueLandmark();
        sentBefore = sdk->Events().size();
    }
    // "step=result" of each landmark the test sent.
    [[nodiscard]] std::vector<std::string> Landmarks() const {
        std::vector<std::string> out;
        for (size_t i = sentBefore; i < sdk->Events().size(); ++i) {
            const auto& e = sdk->Events()[i];
            if (e.name != "ftue_landmark") continue;
            const auto p = Params(e);
            out.push_back(p.at(0).substr(p.at(0).find('=') + 1) + "=" +
                          p.at(1).substr(p.at(1).find('=') + 1));
        }
        return out;
    }
    size_t sentBefore = 0;
};

TEST_F(TutorialProgressTest, StepsTwoToSeventeenAreReportedOnceEachInOrder) {
    // A step out of order is not reported; repeats of a step are not reported again.
    TutorialGameDirector::RecordStep(Step::CerrarConversacion_1);
    for (int step = 2; step <= 17; ++step) {
        TutorialGameDirector::RecordStep(static_cast<Step>(step));
        TutorialGameDirector::RecordStep(static_cast<Step>(step));
        TutorialGameDirector::RecordStep(static_cast<Step>(step - 1));
    }
    std::vector<std::string> expected;
    for (int step = 2; step <= 17; ++step) expected.push_back(std::to_string(step) + "=1");
    EXPECT_EQ(Landmarks(), expected);
}

TEST_F(TutorialProgressTest, TwoMissesThenAGoalReportTheTriesWithTheGoal) {
    for (Step s : {Step::InicioTutorial, Step::CerrarConversacion_1, Step::DisparoChapa_1}) {
        TutorialGameDirector::RecordStep(s);
    }
    TutorialGameDirector::CountMiss();
    TutorialGameDirector::CountMiss();
    TutorialGameDirector::RecordStep(Step::Gol_1);
    TutorialGameDirector::RecordStep(Step::DisparoChapa_2);
    EXPECT_EQ(Landmarks(), (std::vector<std::string>{"2=1", "3=1", "4=1", "5=3", "6=1"}));
}

TEST_F(TutorialProgressTest, TheEndOfTheDrillSavesTheDrillAsPlayedWithOneWin) {
    gm->tutorialGameActive = true;
    auto* profile = manager->AddComponent<PlayerManager>();
    gm->playerManager = profile;
    profile->tutorial_game = 1;
    TutorialGameDirector::SaveEndOfDrill();
    EXPECT_FALSE(gm->tutorialGameActive);
    EXPECT_EQ(profile->tutorial_game, 0);
    EXPECT_EQ(profile->stats_matchs_wins, 1);
    ASSERT_TRUE(profile->poolSaveData);
    std::vector<std::string> pooled;
    for (const auto& pair : profile->poolSaveData->listFieldsValues)
        pooled.push_back(pair.key + "=" + pair.value);
    EXPECT_EQ(pooled, (std::vector<std::string>{"tutorial_game=0", "stats_matchs_wins=1", "show_gems=0"}));
}

}  // namespace
