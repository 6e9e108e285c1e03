#include "services/webservice/OffersTable.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "protocol/DateText.h"

namespace webservice {

namespace {

using Json = platform::Json;
using std::chrono::hours;
using std::chrono::sys_seconds;

int64_t IntOr(const Json& j, const char* key, int64_t fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// The end of the row's window running at now, if one runs.
std::optional<sys_seconds> WindowEnd(const OffersTable::Row& row, sys_seconds start, sys_seconds now) {
    const auto first = start + hours(row.offsetHours);
    if (now < first) return std::nullopt;
    const auto period = std::chrono::duration_cast<std::chrono::seconds>(hours(row.periodHours));
    const auto since = now - first;
    const auto windowStart = first + period * (since / period);
    const auto end = windowStart + hours(row.durationHours);
    if (now >= end) return std::nullopt;
    return end;
}

}  // namespace

platform::Result<OffersTable> OffersTable::Parse(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed || !parsed.Value().is_object()) return platform::Fail("the offers table is no JSON object");
    const Json& root = parsed.Value();
    OffersTable table;
    const auto start = protocol::ParseDateText(root.value("start", std::string()));
    if (!start) return platform::Fail("the offers table has no start date");
    table.start_ = *start;
    auto offers = root.find("offers");
    if (offers == root.end() || !offers->is_array()) return platform::Fail("the offers table has no offers");
    for (const Json& entry : *offers) {
        if (!entry.is_object() || IntOr(entry, "idOffer", -1) < 0)
            return platform::Fail("an offer of the table has no idOffer");
        Row row;
        row.periodHours = IntOr(entry, "periodHours", 0);
        row.offsetHours = IntOr(entry, "offsetHours", 0);
        row.durationHours = IntOr(entry, "durationHours", 0);
        if (row.periodHours <= 0 || row.offsetHours < 0 || row.durationHours <= 0 ||
            row.durationHours > row.periodHours)
            return platform::Fail("offer " + std::to_string(IntOr(entry, "idOffer", -1)) +
                                  " has a bad window");
        row.offer = entry;
        for (const char* key : {"periodHours", "offsetHours", "durationHours", "dateFinish"})
            row.offer.erase(key);
        row.offer["purchased"] = false;
        table.rows_.push_back(std::move(row));
    }
    return table;
}

OffersTable OffersTable::Load(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("OffersTable: no offers table at " + path + "; profiles get no offers");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto table = Parse(text.str());
    if (!table) {
        engine::Log::Error("OffersTable: " + path + ": " + table.Error() + "; profiles get no offers");
        return {};
    }
    return std::move(table).Value();
}

bool OffersTable::Refresh(Json& profile, sys_seconds now) const {
    // Without a table the service hands out no offers and leaves the lists as they are.
    if (rows_.empty() || !profile.is_object()) return false;
    Json& manager = profile["offersManager"];
    if (!manager.is_object()) manager = Json::object();
    // Both keys exist before references to them are taken: the object keeps its keys in order, so adding
    // one moves the others.
    if (!manager.contains("listOffers") || !manager["listOffers"].is_array())
        manager["listOffers"] = Json::array();
    // The windows of single offers bought, "idOffer|dateFinish", kept until they end: the offer stays out
    // of the list meanwhile.
    if (!manager.contains("boughtOffers") || !manager["boughtOffers"].is_array())
        manager["boughtOffers"] = Json::array();
    Json& list = manager["listOffers"];
    Json& bought = manager["boughtOffers"];
    bool changed = false;
    auto ended = [now](const std::string& finish) {
        const auto end = protocol::ParseDateText(finish);
        return !end || *end <= now;
    };
    for (auto it = bought.begin(); it != bought.end();) {
        const std::string key = it->is_string() ? it->get<std::string>() : std::string();
        const auto bar = key.find('|');
        if (bar == std::string::npos || ended(key.substr(bar + 1))) {
            it = bought.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    // Ended offers go, and so does a single offer once bought; a bought offer of a group stays marked.
    for (auto it = list.begin(); it != list.end();) {
        const std::string finish = it->is_object() ? it->value("dateFinish", std::string()) : std::string();
        const bool isBought = it->is_object() && it->value("purchased", false);
        const bool single = it->is_object() && IntOr(*it, "visualGroup", 0) == 0;
        if (ended(finish) || (isBought && single)) {
            if (!ended(finish)) bought.push_back(std::to_string(IntOr(*it, "idOffer", -1)) + "|" + finish);
            it = list.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    for (const Row& row : rows_) {
        const auto end = WindowEnd(row, start_, now);
        if (!end) continue;
        const std::string finish = protocol::FormatDateText(*end);
        const int64_t idOffer = IntOr(row.offer, "idOffer", -1);
        bool held = false;
        for (const Json& o : list)
            if (IntOr(o, "idOffer", -2) == idOffer && o.value("dateFinish", std::string()) == finish)
                held = true;
        // A single offer bought in this window stays out until its next window.
        for (const Json& key : bought)
            if (key.is_string() && key.get<std::string>() == std::to_string(idOffer) + "|" + finish)
                held = true;
        if (held) continue;
        Json offer = row.offer;
        offer["dateFinish"] = finish;
        list.push_back(std::move(offer));
        changed = true;
    }
    return changed;
}

}  // namespace webservice
