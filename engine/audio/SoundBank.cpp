/*
 * Builds a bank's table from event name to kind and action, either through chained Add calls or
 * from JSON text. Load reads a file and hands its text to Parse, which checks each part and fills
 * the bank through the same Add methods. The first problem ends the parse with a reason in error
 * and no bank, so a half-filled bank is not returned.
 */
#include "engine/audio/SoundBank.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

// Assignment replaces an earlier entry of the same name, here and in the other Add methods, so the
// last call decides.
SoundBank& SoundBank::AddSound(const std::string& eventName) {
    entries_[eventName] = {AudioEventKind::Sound, AudioEventAction::Play};
    return *this;
}

SoundBank& SoundBank::AddMusic(const std::string& eventName) {
    entries_[eventName] = {AudioEventKind::Music, AudioEventAction::Play};
    return *this;
}

SoundBank& SoundBank::AddControl(const std::string& eventName, AudioEventAction action) {
    // A control takes the kind of the switch it flips: MusicOff is stored as Music, SoundOff as
    // Sound.
    bool music = action == AudioEventAction::MusicOn || action == AudioEventAction::MusicOff;
    entries_[eventName] = {music ? AudioEventKind::Music : AudioEventKind::Sound, action};
    return *this;
}

std::optional<SoundBankEntry> SoundBank::Find(const std::string& eventName) const {
    auto it = entries_.find(eventName);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

namespace {

// The match is exact and case-sensitive, and "Play" yields nothing.
std::optional<AudioEventAction> ParseAction(const std::string& text) {
    if (text == "SoundOn") return AudioEventAction::SoundOn;
    if (text == "SoundOff") return AudioEventAction::SoundOff;
    if (text == "MusicOn") return AudioEventAction::MusicOn;
    if (text == "MusicOff") return AudioEventAction::MusicOff;
    return std::nullopt;
}

}  // namespace

std::optional<SoundBank> SoundBank::Parse(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value for the next
    // check to catch.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto name = doc.find("bank");
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
        error = "\"bank\" must name the bank";
        return std::nullopt;
    }
    SoundBank bank(name->get<std::string>());
    // Both lists may be absent. Music is read after sounds and controls come last, so a name in
    // both lists ends up as music, and a control replaces either.
    for (const char* list : {"sounds", "music"}) {
        const auto it = doc.find(list);
        if (it == doc.end()) continue;
        if (!it->is_array()) {
            error = std::string("\"") + list + "\" must be a list of event names";
            return std::nullopt;
        }
        for (const auto& event : *it) {
            if (!event.is_string() || event.get<std::string>().empty()) {
                error = std::string("\"") + list + "\" holds something that is not an event name";
                return std::nullopt;
            }
            if (list[0] == 's') {
                bank.AddSound(event.get<std::string>());
            } else {
                bank.AddMusic(event.get<std::string>());
            }
        }
    }
    if (const auto it = doc.find("controls"); it != doc.end()) {
        if (!it->is_object()) {
            error = "\"controls\" must map event names to actions";
            return std::nullopt;
        }
        for (const auto& [event, action] : it->items()) {
            // An action that is not a string ends in the same error as an unknown word.
            const auto parsed = action.is_string() ? ParseAction(action.get<std::string>()) : std::nullopt;
            if (event.empty() || !parsed) {
                error = "control \"" + event + "\" needs one of SoundOn, SoundOff, MusicOn, MusicOff";
                return std::nullopt;
            }
            bank.AddControl(event, *parsed);
        }
    }
    return bank;
}

std::optional<SoundBank> SoundBank::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "sound bank '" + path + "' could not be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file gives empty text, which Parse rejects as not a JSON object.
    auto bank = Parse(text.str(), error);
    if (!bank) error = "sound bank '" + path + "': " + error;
    return bank;
}

}  // namespace engine
