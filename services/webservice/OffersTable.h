// The special offers the web service hands out: a shipped table of offers, each running in windows that
// repeat from a fixed start (a period, an offset into it and a length, in hours). Every profile the service
// answers with holds the offers running now: an ended offer and a single offer already bought leave the
// list, a running one the list lacks joins it with the end of its window as its dateFinish.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Result.h"

namespace webservice {

class OffersTable {
  public:
    struct Row {
        platform::Json offer;  // the record as the profile carries it, without dateFinish
        int64_t periodHours = 0;
        int64_t offsetHours = 0;
        int64_t durationHours = 0;
    };

    // Reads {"start": "yyyy-MM-dd HH:mm:ss", "offers": [...]}; a row with a bad window or no idOffer is
    // refused with the whole table.
    [[nodiscard]] static platform::Result<OffersTable> Parse(std::string_view json);
    // The shipped file; no path, or a missing or unreadable file (logged), gives an empty table.
    [[nodiscard]] static OffersTable Load(const std::string& path);

    // Brings the profile's "offersManager" up to now; true when it changed. An empty table changes nothing.
    bool Refresh(platform::Json& profile, std::chrono::sys_seconds now) const;

    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

  private:
    std::chrono::sys_seconds start_{};
    std::vector<Row> rows_;
};

}  // namespace webservice
