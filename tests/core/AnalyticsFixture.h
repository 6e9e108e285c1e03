// The analytics side of the persistent object for the core tests: the local SDK installed in the engine,
// the game manager with the service wrapper, its two companions, the event builders and the parameter
// store, as the boot scene makes them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/EventSenderPlus.h"
#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/RemoteConfigDefault.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/LocalAnalyticsSdk.h"
#include "tests/support/GameCoreFixture.h"

class AnalyticsTest : public GameCoreTest {
  protected:
    using Call = platform::LocalAnalyticsSdk::Call;
    using Outcome = platform::LocalAnalyticsSdk::Outcome;
    using BOOL_PARAMS = PersistentDataObject::BOOL_PARAMS;
    using INT_PARAMS = PersistentDataObject::INT_PARAMS;
    using FLOAT_PARAMS = PersistentDataObject::FLOAT_PARAMS;
    using STRING_PARAMS = PersistentDataObject::STRING_PARAMS;
    using Step = PersistentDataObject::FTUE_STEP_NAME;

    void SetUp() override {
        GameCoreTest::SetUp();
        engine::Settings::Global().Set("deviceId", "DEVICE-42");
        platform::LocalAnalyticsSdk::Options options;
        options.logFile = folder.path() + "/analytics.jsonl";
        options.remoteValuesFile = RemoteValuesFile();
        sdk = engine->AddSystem<platform::LocalAnalyticsSdk>(options);
        manager = engine::GameObject::Create("GameManager");
        gm = manager->AddComponent<GameManager>();
        firebase = manager->AddComponent<FirebaseManager>();
        remoteDefaults = manager->AddComponent<RemoteConfigDefault>();
        manager->AddComponent<EventSenderPlus>();
        analytics = manager->AddComponent<AnalyticsManager>();
        store = manager->AddComponent<PersistentDataObject>();
    }
    [[nodiscard]] std::string RemoteValuesFile() const { return folder.path() + "/remote_config.json"; }
    void WriteRemoteValues(const std::string& json) const { std::ofstream(RemoteValuesFile()) << json; }

    // Runs the service's start-up to its end: ready, defaults installed, second fetch done.
    void StartService() {
        firebase->Init();
        for (int i = 0; i < 30 && !RemoteConfigDefault::isFetchFinished; ++i) Frame();
        ASSERT_TRUE(RemoteConfigDefault::isFetchFinished);
    }

    // The events sent, by name.
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : sdk->Events()) names.push_back(e.name);
        return names;
    }
    // The parameters of an event as "name=value" texts, in order.
    [[nodiscard]] static std::vector<std::string> Params(
        const platform::LocalAnalyticsSdk::LoggedEvent& event) {
        std::vector<std::string> out;
        for (const auto& p : event.parameters) out.push_back(p.name + "=" + platform::ToText(p.value));
        return out;
    }

    platform::LocalAnalyticsSdk* sdk = nullptr;
    engine::GameObject* manager = nullptr;
    GameManager* gm = nullptr;
    FirebaseManager* firebase = nullptr;
    RemoteConfigDefault* remoteDefaults = nullptr;
    AnalyticsManager* analytics = nullptr;
    PersistentDataObject* store = nullptr;
};
