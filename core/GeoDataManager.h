// Finds out once per device in which country the player is, from an outside IP geolocation service that
// answers in JSON; the answer (or, after a failure, the manager's own record with country code "XX") is
// cached under "GEO_DATA" and reused on every later start. The service's address and key are settings;
// with none set the look-up fails at once and loading goes on.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Result.h"

class GeoDataManager : public engine::Component {
  public:
    static constexpr const char* kCacheKey = "GEO_DATA";
    static constexpr const char* kFailedCountryCode = "XX";
    // Base address of the service, with its scheme ("https://geo.example.com"); the request is
    // address + "/json/?key=" + key. Both are settings; the key is never logged.
    static constexpr const char* kAddressSetting = "geoDataAddress";
    static constexpr const char* kKeySetting = "geoDataKey";

    // ---- fields: the answer's keys ----
    std::string city;
    std::string country;
    std::string countryCode;
    std::string isp;
    float lat = 0.0f;
    float lon = 0.0f;
    std::string org;
    std::string query;
    std::string region;
    std::string regionName;
    std::string status;
    std::string timezone;
    std::string zip;
    // The look-up is over, with or without success.
    bool IsGeoDataLoaded = false;

    void Start() override;

    void LoadGeoDataInfo();
    // Applies a JSON object to the fields and stores the text under "GEO_DATA".
    platform::Status LoadGeoData(std::string_view json);
    // Stores the JSON of the fields under "GEO_DATA".
    void SaveGeoData();
    [[nodiscard]] bool IsContryCodeTier1() const;

  private:
    engine::Routine Lookup(std::string url);
    void Failed();
};
