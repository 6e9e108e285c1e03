// The load of a game-data table of the leagues folder (the league definitions, the season divisions): from
// the device's enciphered copy when the stored data version is current, else from the web service when the
// version service says the shipped data is out of date, else from the shipped resource. A table that has
// loaded is kept on the device as the text it came in (still enciphered). An answer that does not decipher
// or apply is asked again; the eighth unusable answer in a row ends in the disconnection with the table's
// code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/WebRequestDirector.h"
#include "engine/Component.h"
#include "platform/Result.h"

class CachedTable {
  public:
    struct Source {
        const char* cacheKey;  // preference key of the device's copy
        const char* resource;  // shipped text resource
        const char* service;   // file name of the web service
        WebRequestDirector::ERROR_TYPES errorType;
        const char* disconnectCode;  // handed to the reconnection after 8 unusable answers
        const char* owner;           // class name for the log
    };
    // Applies a deciphered table over the owner's data; fails, changing nothing, on an unusable text.
    using Apply = std::function<platform::Status(std::string_view json)>;

    CachedTable(engine::Component& owner, Source source, Apply apply, bool& loaded)
        : owner_(owner), source_(source), apply_(std::move(apply)), loaded_(loaded) {}

    // A new load from the service or the shipped resource; its tries count from 0.
    void Load();
    // From the device's copy; a copy that cannot be used is dropped (logged) and the table loaded afresh.
    void LoadFromFile();

    // Requests to the service in the current load since the last usable answer.
    [[nodiscard]] int32_t numTrys() const { return numTrys_; }

  private:
    platform::Status LoadStored(const std::string& cipherText, bool writeCache);
    void LoadFromServiceOrShipped();
    void Request();
    void OnAnswer(const std::string& text);

    engine::Component& owner_;
    Source source_;
    Apply apply_;
    bool& loaded_;
    int32_t numTrys_ = 0;
};
