// The built-in defaults of the remote values: installed when the analytics service is ready, followed by
// a second fetch and activation; then the device is marked as a test user or not.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/FirebaseManager.h"
#include "engine/Component.h"

class RemoteConfigDefault : public engine::Component {
  public:
    static constexpr const char* kMatchsForceIA = "matchs_force_ia";
    static constexpr const char* kWinsRateUs = "wins_rate_us";
    static constexpr const char* kMaxCupsAimAssist = "max_cups_aim_assist";
    static constexpr const char* kAdsTestDeviceIds = "ads_test_device_ids";

    // True once the fetch after the defaults has completed.
    static inline bool isCompletedFetched = false;
    // True once that fetch has ended in any way (completed, failed, not answered in time, no service):
    // what start-up waits for before it reads remote values.
    static inline bool isFetchFinished = false;

    // "matchs_force_ia" 5, "wins_rate_us" 2, "max_cups_aim_assist" 2000, in this order.
    [[nodiscard]] static FirebaseManager::Defaults BuiltInDefaults();
    // A remote integer as the game data takes it: the wrapper's value, or the built-in default when no
    // value or default has reached the wrapper.
    [[nodiscard]] static int32_t RemoteInt(std::string_view key);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInit(engine::Object* sender, bool value);
    void OnOfflineSettingsFinished(bool value);
    void SetPropertyTestUser();

    // The flags back to their first state (the process reset).
    static void ResetState();

  private:
    static inline RemoteConfigDefault* owner_ = nullptr;
};
