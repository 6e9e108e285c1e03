// A fresh engine and an empty preference store for each test of the game core, with the game core's hooks
// filled as the program fills them. The process reset around every test empties the hub, the hooks and
// the static instances, so no test sees another's handlers or managers.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/ItCanOnlyBeOne.h"
#include "platform/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameHooks.h"

class GameCoreTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        testing_support::InstallGameHooks();
        prefs = std::make_unique<platform::Preferences>(std::string(folder.path()) + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
    }
    void TearDown() override {
        testing_support::EngineTest::TearDown();
        EXPECT_EQ(GameManager::Instance(), nullptr)
            << "the game manager must clear its instance when destroyed";
        EXPECT_EQ(ItCanOnlyBeOne::id, 0u);
        prefs.reset();
    }

    testing_support::TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
};
