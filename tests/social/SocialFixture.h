// The game core with the local social-network SDK of one user ("555") whose friends answer comes from
// a fixture file in the test folder, and pictures kept in the test's data folder.
#pragma once

#include <fstream>
#include <string>

#include "platform/LocalSocialSdk.h"
#include "platform/Paths.h"
#include "tests/support/RewardsFixture.h"

namespace social_test {

class SocialTest : public rewards_test::RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        platform::DataFolder::SetDataFolder(folder.path());
        platform::LocalSocialSdk::Options options;
        options.fixtureFile = folder.path() + "/social.json";
        options.userId = "555";
        std::ofstream(options.fixtureFile)
            << R"({"friends": [{"id": "11", "name": "Ria"}, {"id": "12", "name": "Wen"}]})";
        sdk = engine->AddSystem<platform::LocalSocialSdk>(options);
    }

    platform::LocalSocialSdk* sdk = nullptr;
};

}  // namespace social_test
