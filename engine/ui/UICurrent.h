// The widget whose event is being raised (UIButton::current(), UIToggle::current(), ...), one per widget
// type, kept by the running engine: RaiseAsCurrent makes a widget the current one for the length of a
// raise and then puts the previous one back, also when a handler throws.
#pragma once

#include "engine/Engine.h"

namespace engine::detail {

template <class W>
struct CurrentWidget {
    W* widget = nullptr;
};

template <class W>
W* CurrentOf() {
    Engine* e = Engine::Current();
    auto* slot = e ? e->FindState<CurrentWidget<W>>() : nullptr;
    return slot ? slot->widget : nullptr;
}

template <class W, class F>
void RaiseAsCurrent(W* widget, F&& raise) {
    W*& slot = Engine::Get().State<CurrentWidget<W>>().widget;
    struct Restore {
        W*& slot;
        W* previous;
        ~Restore() { slot = previous; }
    } restore{slot, slot};
    slot = widget;
    raise();
}

}  // namespace engine::detail
