// What the game asks of the device itself: its unique identifier.
#pragma once

#include <string>

namespace platform {

class DeviceInfo {
  public:
    DeviceInfo() = delete;

    static constexpr const char* kDeviceIdSetting = "deviceId";

    // The setting "deviceId" when set; else a hash of the machine's id, stable across runs; else a
    // random id kept in the data folder ("device_id").
    [[nodiscard]] static std::string UniqueIdentifier();
};

}  // namespace platform
