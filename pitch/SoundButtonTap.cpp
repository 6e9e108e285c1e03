/*
 * On a tap, turns the button's tap kind into an audio event name and posts it for the button's
 * object.
 */
#include "pitch/SoundButtonTap.h"

#include "engine/audio/AudioSystem.h"

std::string_view SoundButtonTap::Name(SoundTapType type) {
    switch (type) {
        case SoundTapType::Basic:
            return "Basic";
        case SoundTapType::Empty:
            return "Empty";
        case SoundTapType::Edit:
            return "Edit";
        case SoundTapType::Apply:
            return "Apply";
        case SoundTapType::Close:
            return "Close";
    }
    // Reached only by a value outside the enum, such as one cast from 9, which then sounds like a
    // basic tap.
    return "Basic";
}

std::string SoundButtonTap::EventName(SoundTapType type) {
    return "UI_Tap_" + std::string(Name(type));
}

void SoundButtonTap::OnClick() {
    engine::AudioSystem::Post(EventName(soundTapType), gameObject());
}
