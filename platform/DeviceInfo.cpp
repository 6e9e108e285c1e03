#include "platform/DeviceInfo.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/Settings.h"
#include "platform/Crypto.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {

constexpr const char* kIdFile = "device_id";

std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    in >> id;
    return id;
}

// The machine id is not handed out as it is: the game sees a hash of it bound to the game's name.
std::string Identifier(const std::string& machineId) {
    return Crypto::Hex(Crypto::Sha256("kickvale-device:" + machineId)).substr(0, 40);
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    std::string configured = engine::Settings::Global().GetString(kDeviceIdSetting);
    if (!configured.empty()) return configured;
    if (std::string machine = MachineId(); !machine.empty()) return Identifier(machine);

    PersistentFiles files;
    if (auto stored = files.Read(kIdFile); stored && !stored.Value().empty()) return stored.Value();
    std::random_device seed;
    std::ostringstream random;
    for (int i = 0; i < 4; ++i) random << seed();
    std::string id = Identifier(random.str());
    (void)files.Write(kIdFile, id);
    return id;
}

}  // namespace platform
