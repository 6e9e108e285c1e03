/*
 * Writes the engine's current safe area into a label on each OnUpdate event, for as long as the
 * component is enabled.
 */
#include "devtools/TestNotch.h"

#include <charconv>

#include "core/EventsManager.h"
#include "engine/Engine.h"
#include "engine/ui/UILabel.h"

namespace {

// The shortest text that reads back as the same float ("720", "34.5").
std::string Number(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is made from the range up to end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

std::string TestNotch::Describe(engine::Rect area) {
    return "Safe Area X:" + Number(area.x) + " Y: " + Number(area.y) + " W: " + Number(area.width) +
           " H: " + Number(area.height);
}

void TestNotch::OnEnable() {
    EventsManager::OnUpdate.Add(this, &TestNotch::UpdateMethod);
}

// Mirrors OnEnable, so a disabled component gets no updates and enabling it again does not
// subscribe it twice.
void TestNotch::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &TestNotch::UpdateMethod);
}

void TestNotch::UpdateMethod() {
    engine::Engine* e = engine::Engine::Current();
    if (labInfo && e) labInfo->text(Describe(e->safeArea()));
}
