/*
 * Supplies the built-in remote values and tells start-up when the fetch that follows them is over.
 * When the Firebase wrapper reports that it is ready, the defaults are handed to it, and its
 * completion callback settles the two static flags. The first component to wake owns those flags
 * until it is destroyed. RemoteInt uses the same table of defaults as its fallback.
 */
#include "core/RemoteConfigDefault.h"

#include <string>

#include "core/CorvathUtils.h"
#include "engine/ProcessReset.h"

namespace {
const bool kReset = engine::OnProcessReset([] { RemoteConfigDefault::ResetState(); });
}  // namespace

void RemoteConfigDefault::ResetState() {
    owner_ = nullptr;
    isCompletedFetched = false;
    isFetchFinished = false;
}

FirebaseManager::Defaults RemoteConfigDefault::BuiltInDefaults() {
    return {{kMatchsForceIA, int64_t{5}}, {kWinsRateUs, int64_t{2}}, {kMaxCupsAimAssist, int64_t{2000}}};
}

int32_t RemoteConfigDefault::RemoteInt(std::string_view key) {
    if (FirebaseManager* firebase = FirebaseManager::instance) {
        platform::ConfigValue value = firebase->GetValue(key);
        // A Static source means that neither a fetched value nor an installed default was found.
        // The cast keeps the low 32 bits: 2000 stays 2000, and 4294967295 becomes -1.
        if (value.source != platform::ConfigValue::Source::Static) {
            return static_cast<int32_t>(static_cast<uint32_t>(value.LongValue()));
        }
    }
    for (const auto& [name, value] : BuiltInDefaults()) {
        // std::get needs each built-in default to be an int64_t; a key outside the table gives 0.
        if (name == key) return static_cast<int32_t>(std::get<int64_t>(value));
    }
    return 0;
}

void RemoteConfigDefault::Awake() {
    // A second copy of the persistent object (it removes itself) leaves the run's flags alone.
    if (owner_) return;
    owner_ = this;
    isCompletedFetched = false;
    isFetchFinished = false;
}

void RemoteConfigDefault::OnDestroy() {
    if (owner_ != this) return;
    owner_ = nullptr;
    isCompletedFetched = false;
    isFetchFinished = false;
}

void RemoteConfigDefault::OnEnable() {
    FirebaseManager::OnInit.Add(this, &RemoteConfigDefault::OnInit);
}

void RemoteConfigDefault::OnDisable() {
    FirebaseManager::OnInit.Remove(this, &RemoteConfigDefault::OnInit);
}

void RemoteConfigDefault::OnInit(engine::Object* /*sender*/, bool /*value*/) {
    FirebaseManager* firebase = FirebaseManager::instance;
    if (!firebase) {
        OnOfflineSettingsFinished(false);
        return;
    }
    CorvathUtils::Log("RemoteConfigDefault: installing the default remote values");
    firebase->SetOfflineDefaults(BuiltInDefaults(),
                                 [self = engine::Ref<RemoteConfigDefault>(this)](bool done) {
                                     if (self) {
                                         self->OnOfflineSettingsFinished(done);
                                     } else {
                                         // The flag is static, so it is set even when the
                                         // component has gone; SplashDirector waits for it without
                                         // a time-out.
                                         isFetchFinished = true;
                                     }
                                 });
}

void RemoteConfigDefault::OnOfflineSettingsFinished(bool value) {
    CorvathUtils::Log(std::string("RemoteConfigDefault: defaults and fetch finished: ") +
                      (value ? "true" : "false"));
    if (value) SetPropertyTestUser();
    isCompletedFetched = value;
    // Set last, and after a failure too, so a reader that sees the end also finds
    // isCompletedFetched settled.
    isFetchFinished = true;
}

void RemoteConfigDefault::SetPropertyTestUser() {
    FirebaseManager* firebase = FirebaseManager::instance;
    if (!firebase) return;
    const std::string ids = firebase->GetValueString(kAdsTestDeviceIds);
    const std::string device = FirebaseManager::GetDiviceId();
    // An empty text is found in any string, so without the first test a device with no id would
    // count as a test user.
    const bool testUser = !device.empty() && ids.find(device) != std::string::npos;
    firebase->SetUserProperty("test_user", testUser ? "True" : "False");
}
