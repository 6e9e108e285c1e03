/*
 * Converts between date texts of one fixed 19-character layout and whole seconds. Parsing checks
 * the separators, then the digits, then the calendar, and gives up at the first mismatch;
 * formatting splits the seconds into a day and a time within it.
 */
#include "protocol/DateText.h"

#include <charconv>
#include <cstdio>

namespace protocol {

std::optional<DateSeconds> ParseDateText(std::string_view text) {
    // The length test comes first, so the fixed indexes here and in field stay inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // Digits are tested one by one because from_chars takes a minus sign and stops quietly at a
    // later non-digit: "1x" would read as 1.
    auto field = [&](size_t at, size_t len, int& out) {
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return std::from_chars(text.data() + at, text.data() + at + len, out).ec == std::errc();
    };
    int y = 0, mo = 0, d = 0, hh = 0, mi = 0, ss = 0;
    if (!field(0, 4, y) || !field(5, 2, mo) || !field(8, 2, d) || !field(11, 2, hh) || !field(14, 2, mi) ||
        !field(17, 2, ss)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // ymd.ok() refuses days such as 2023-02-29.
    if (!ymd.ok() || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
    return DateSeconds(std::chrono::sys_days(ymd)) + std::chrono::hours(hh) + std::chrono::minutes(mi) +
           std::chrono::seconds(ss);
}

std::string FormatDateText(DateSeconds date) {
    // floor rounds towards the past, so the time of day is never negative: -1 second gives
    // 1969-12-31 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{date - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buffer;
}

}  // namespace protocol
