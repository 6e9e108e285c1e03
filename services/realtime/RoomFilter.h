// The filter of a random join in an SQL lobby: a small whitelisted language over the lobby's filter
// properties C0 to C9, never handed to a database.
//
//   filter     := [condition] [ORDER BY key ASC]
//   condition  := term { AND term }
//   term       := key op integer | ( condition )
//   op         := = | <> | != | < | <= | > | >=
//
// Keys are exact ("C1"), keywords any case, integers decimal with an optional minus sign (32-bit).
// Anything else (OR, NOT, texts, other keys, other orders, trailing text) is refused with a reason.
//
//   auto filter = RoomFilter::Parse("C0 = 0 AND C1 >= 380 ORDER BY C1 ASC");
//   if (filter && filter.Value().Matches(room.properties)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "protocol/RoomValue.h"

namespace realtime {

class RoomFilter {
  public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
    struct Comparison {
        std::string key;
        Op op = Op::Equal;
        int32_t value = 0;
    };

    static constexpr size_t kMaxLength = 1024;

    [[nodiscard]] static platform::Result<RoomFilter> Parse(std::string_view text);

    // Every comparison holds; a key that is absent or not an integer fails its comparison.
    [[nodiscard]] bool Matches(const protocol::RoomProperties& properties) const;
    // The ORDER BY key, when given.
    [[nodiscard]] const std::optional<std::string>& orderBy() const { return orderBy_; }
    [[nodiscard]] const std::vector<Comparison>& comparisons() const { return comparisons_; }

  private:
    std::vector<Comparison> comparisons_;
    std::optional<std::string> orderBy_;
};

}  // namespace realtime
