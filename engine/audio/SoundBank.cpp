#include "engine/audio/SoundBank.h"

namespace engine {

SoundBank& SoundBank::AddSound(const std::string& eventName) {
    entries_[eventName] = {AudioEventKind::Sound, AudioEventAction::Play};
    return *this;
}

SoundBank& SoundBank::AddMusic(const std::string& eventName) {
    entries_[eventName] = {AudioEventKind::Music, AudioEventAction::Play};
    return *this;
}

SoundBank& SoundBank::AddControl(const std::string& eventName, AudioEventAction action) {
    bool music = action == AudioEventAction::MusicOn || action == AudioEventAction::MusicOff;
    entries_[eventName] = {music ? AudioEventKind::Music : AudioEventKind::Sound, action};
    return *this;
}

std::optional<SoundBankEntry> SoundBank::Find(const std::string& eventName) const {
    auto it = entries_.find(eventName);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
