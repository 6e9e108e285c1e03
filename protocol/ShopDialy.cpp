/*
 * Converts the shop record between its flat JSON keys and the array of offers. ToJson and Parse
 * walk the same two loops, over offers and then over kParts, and both reach the fields through Key
 * and PartOf, so the names and fields cannot drift apart between them. Parse fills a local record
 * and returns at the first bad key, so a caller gets a complete record or an error.
 */
#include "protocol/ShopDialy.h"

#include <limits>

#include "protocol/DateText.h"

namespace protocol {

namespace {

// The position of a name here is the case number in PartOf; a new name needs its own case there,
// since 3 and anything above lead to used.
constexpr std::string_view kParts[] = {"id", "amount", "cost", "used"};

int32_t* PartOf(ShopDialy::Offer& offer, size_t part) {
    switch (part) {
        case 0:
            return &offer.id;
        case 1:
            return &offer.amount;
        case 2:
            return &offer.cost;
        default:
            return &offer.used;
    }
}

}  // namespace

std::string ShopDialy::Key(int offer, std::string_view part) {
    return "shop_card" + std::to_string(offer) + "_" + std::string(part);
}

platform::Json ShopDialy::ToJson() const {
    platform::Json j = platform::Json::object();
    j["auto_refresh_shop"] = auto_refresh_shop;
    for (int n = 0; n < kOffers; ++n) {
        // PartOf needs a mutable offer and this method is const, so it works on a copy.
        Offer offer = offers[static_cast<size_t>(n)];
        for (size_t part = 0; part < std::size(kParts); ++part)
            j[Key(n, kParts[part])] = *PartOf(offer, part);
    }
    return j;
}

platform::Result<ShopDialy> ShopDialy::Parse(std::string_view text) {
    auto parsed = platform::ParseJson(text);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("the shop record is no JSON object");
    ShopDialy shop;
    auto date = j.find("auto_refresh_shop");
    if (date == j.end() || !date->is_string() || !ParseDateText(date->get_ref<const std::string&>()))
        return platform::Fail("auto_refresh_shop is no date text");
    shop.auto_refresh_shop = date->get<std::string>();
    for (int n = 0; n < kOffers; ++n) {
        for (size_t part = 0; part < std::size(kParts); ++part) {
            const std::string key = Key(n, kParts[part]);
            auto value = j.find(key);
            if (value == j.end() || !value->is_number_integer())
                return platform::Fail(key + " is no whole number");
            // The range is tested on the 64-bit value before it is narrowed. Unsigned numbers take
            // their own branch because 18446744073709551615 read as int64_t would be -1 and pass.
            if (value->is_number_unsigned() ? value->get<uint64_t>() > std::numeric_limits<int32_t>::max()
                                            : (value->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                               value->get<int64_t>() > std::numeric_limits<int32_t>::max()))
                return platform::Fail(key + " is out of range");
            *PartOf(shop.offers[static_cast<size_t>(n)], part) = value->get<int32_t>();
        }
    }
    return shop;
}

}  // namespace protocol
