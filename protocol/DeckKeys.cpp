/*
 * Splits a save key into slot digit, member and optional position, trying whole member names first
 * and then the two list prefixes that take a number.
 */
#include "protocol/DeckKeys.h"

#include <utility>

#include "platform/Numbers.h"

namespace protocol {

std::optional<DeckKey> ParseDeckKey(std::string_view key) {
    // Seven characters guarantee that indexes 4 and 5 exist and that something follows the
    // underscore. "deck12_idkits" fails because key[5] is '2'.
    if (key.size() < 7 || key.substr(0, 4) != "deck" || key[4] < '0' || key[4] > '9' || key[5] != '_')
        return std::nullopt;
    DeckKey d;
    d.deck = static_cast<size_t>(key[4] - '0');
    const std::string_view rest = key.substr(6);
    static constexpr std::pair<std::string_view, const char*> kScalars[] = {
        {"idcolor", "idColor"},         {"idpattern", "idPattern"}, {"iddetail", "idDetail"},
        {"idalignment", "idAlignment"}, {"idkits", "idKits"},       {"idkitcolor", "idKitColor"}};
    for (auto [name, member] : kScalars) {
        if (rest == name) {
            d.member = member;
            return d;
        }
    }
    for (auto [prefix, member] : {std::pair<std::string_view, const char*>{"slot", "listCards"},
                                  std::pair<std::string_view, const char*>{"emoji", "listEmojis"}}) {
        // The prefix must be followed by something, so "deck2_slot" names nothing, while
        // "deck2_slot5" gives deck 2, listCards, position 5.
        if (rest.size() > prefix.size() && rest.substr(0, prefix.size()) == prefix) {
            auto pos = platform::ParseInteger(rest.substr(prefix.size()));
            if (!pos || *pos < 0 || *pos >= 64) return std::nullopt;
            d.member = member;
            d.position = static_cast<size_t>(*pos);
            return d;
        }
    }
    return std::nullopt;
}

}  // namespace protocol
