// The main of every test program: each test starts and ends with the process-wide objects (the log,
// the settings read without an engine, the game's static instances, hub and hooks) in their first state.
#include <gtest/gtest.h>

#include "engine/ProcessReset.h"

namespace {

class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
