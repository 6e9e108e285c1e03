// The main of every test program: each test starts and ends with the process-wide objects (the log,
// the settings read without an engine, the game's static instances, hub and hooks) in their first state.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/ProcessReset.h"

namespace {

class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Headless unless the shell says otherwise; the games the app tests start inherit these.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
