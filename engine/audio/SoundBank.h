// A named set of audio events. A bank holds no sounds (the game plays none): an entry says whether an
// event is music and whether it is a control event that flips the sound or music switch (how the settings
// reach the mixer).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackEnd.h"

namespace engine {

enum class AudioEventAction { Play, SoundOn, SoundOff, MusicOn, MusicOff };

struct SoundBankEntry {
    AudioEventKind kind = AudioEventKind::Sound;
    AudioEventAction action = AudioEventAction::Play;
};

class SoundBank {
  public:
    explicit SoundBank(std::string name) : name_(std::move(name)) {}

    SoundBank& AddSound(const std::string& eventName);
    SoundBank& AddMusic(const std::string& eventName);
    SoundBank& AddControl(const std::string& eventName, AudioEventAction action);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::optional<SoundBankEntry> Find(const std::string& eventName) const;
    [[nodiscard]] size_t size() const { return entries_.size(); }

    // A bank file of the sound content:
    //   {"bank": "Init", "sounds": ["UI_Tap_Basic"], "music": ["State_Menu"],
    //    "controls": {"UI_Setting_Fx_Off": "SoundOff"}}
    // with the control actions SoundOn, SoundOff, MusicOn and MusicOff. Nothing and a reason in error
    // when the text is not such a bank.
    [[nodiscard]] static std::optional<SoundBank> Parse(std::string_view json, std::string& error);
    // Parse of a file; the error names the file.
    [[nodiscard]] static std::optional<SoundBank> Load(const std::string& path, std::string& error);

  private:
    std::string name_;
    std::map<std::string, SoundBankEntry> entries_;
};

}  // namespace engine
