/*
 * Keeps the noted names in the state of the current engine and joins them into one phrase on
 * request.
 */
#include "core/MissingServices.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace core {

namespace {

struct Missing {
    std::vector<std::string> services;
};

}  // namespace

void NoteMissingService(std::string_view service) {
    engine::Engine* engine = engine::Engine::Current();
    // Without a running engine the note is dropped.
    if (!engine) return;
    auto& list = engine->State<Missing>().services;
    if (std::find(list.begin(), list.end(), service) == list.end()) list.emplace_back(service);
}

std::string MissingServices() {
    engine::Engine* engine = engine::Engine::Current();
    const Missing* missing = engine ? engine->FindState<Missing>() : nullptr;
    if (!missing) return {};
    std::string text;
    const auto& list = missing->services;
    for (size_t i = 0; i < list.size(); ++i) {
        // The last name is joined with "and", earlier ones with a comma: two names give "a and b",
        // three give "a, b and c".
        if (i > 0) text += i + 1 == list.size() ? " and " : ", ";
        text += list[i];
    }
    return text;
}

}  // namespace core
