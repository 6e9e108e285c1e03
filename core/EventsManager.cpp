#include "core/EventsManager.h"

#include <array>

#include "engine/ProcessReset.h"

namespace {

// The ticks and the two match events that must outlive the hub's clearing at every start of loading.
constexpr std::array<std::string_view, 5> kKeptEvents = {"OnUpdate", "OnFixedUpdate", "OnLateUpdate",
                                                         "OnChangeLeague", "OnReconnectTurn"};

const bool kReset = engine::OnProcessReset(&EventsManager::ResetAllEvents);

}  // namespace

#define KICKVALE_HUB_DEFINE(name, kind) EventsManager::kind EventsManager::name;
KICKVALE_HUB_EVENTS(KICKVALE_HUB_DEFINE)
#undef KICKVALE_HUB_DEFINE

bool EventsManager::IsKeptEvent(std::string_view name) {
    for (std::string_view kept : kKeptEvents) {
        if (kept == name) return true;
    }
    return false;
}

void EventsManager::ClearAllEvents() {
    ForEachEvent([](std::string_view name, int, auto clear) {
        if (!IsKeptEvent(name)) clear();
    });
}

void EventsManager::ResetAllEvents() {
    ForEachEvent([](std::string_view, int, auto clear) { clear(); });
}
