// The scripted first match drawn from the shipped atlases with SDL's dummy driver and the software renderer,
// compared pixel by pixel with committed PNGs: the coach's greeting over the match screen, and the first
// defence move's swipe hint with its instruction box.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/tutorial_tests
//   --gtest_filter='FirstMatchGolden*'
// then look at tests/tutorial/golden/first_match_*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "core/EventsManager.h"
#include "core/PersistentDataObject.h"
#include "engine/particles/ParticleSystem.h"
#include "match/PanelMatchmaking.h"
#include "tests/match/HudFixture.h"
#include "tests/support/GoldenImage.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/InstallTutorialHooks.h"
#include "tutorial/TutorialMatchDirector.h"

namespace {

const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/tutorial/golden/";
using Phase = TutorialMatchDirector::Phase;

class FirstMatchGoldenImageTest : public match_test::HudTest {
  protected:
    bool LoadsShippedAtlases() const override { return true; }
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
    void SetUp() override {
        HudTest::SetUp();
        InstallTutorialHooks();
        DressMatchScreenForTutorial(hud);
        store = gameManager->gameObject()->AddComponent<PersistentDataObject>();
        Frame();
        store->InitParameters();
        store->SetFtueStep(PersistentDataObject::FTUE_STEP_NAME::InicioPartido_1);
        gameManager->tutorialMenuActive = true;
        profile->pStats_matchs_wins(1);
        profile->pStats_total_matches(1);
        profile->idflag = 3;
        matchmaking = PanelMatchmaking::Create(nullptr);
        director->matchOpponentType = Structs::MatchOpponentType::Tutorial;
        StartMatch();
        director->gameState = Structs::GameState::Matchmaking;
        matchmaking->EnterMatch();
        ASSERT_NE(Scripted(), nullptr);
        ASSERT_TRUE(StepUntil([this] { return Scripted()->phase == Phase::Dialog1; }, 1000));
    }
    TutorialMatchDirector* Scripted() const { return TutorialMatchDirector::Current(); }
    DialogTutorial* Dialog() const { return hud->dialogTutorial->GetComponent<DialogTutorial>(); }
    // The auras' particles draw from a shared generator whose state depends on what ran before.
    static void SeedParticles() {
        uint64_t seed = 1;
        for (engine::ParticleSystem* ps : engine::ParticleSystem::ActiveSystems()) {
            ps->Clear();
            ps->SetRandomSeed(seed++);
        }
    }

    PersistentDataObject* store = nullptr;
    PanelMatchmaking* matchmaking = nullptr;
};

TEST_F(FirstMatchGoldenImageTest, TheCoachsGreetingMatchesTheCommittedImage) {
    ASSERT_TRUE(StepUntil([this] { return Dialog()->isShown(); }, 600));
    // The text has been typed out and the arrows have faded in.
    Frames(90);
    SeedParticles();
    Frames(3);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "first_match_coach.png");
}

TEST_F(FirstMatchGoldenImageTest, TheFirstDefenceSwipesHintMatchesTheCommittedImage) {
    // The keeper's dialog before the defence, tapped away.
    Scripted()->phase = Phase::SummonRognar;
    Scripted()->NextPhase();
    ASSERT_TRUE(
        StepUntil([this] { return Dialog()->isShown() && Scripted()->phase == Phase::Dialog3; }, 600));
    Frames(60);
    Dialog()->OnTapDialog();
    // The wait, the instruction box growing in and the hand half-way along its swipe.
    Frames(45);
    ASSERT_TRUE(hud->handTutorial->isSliding());
    SeedParticles();
    Frames(3);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "first_match_defence.png");
}

}  // namespace
