/*
 * Turns named audio events into calls on a back end and tracks what is playing. PostEvent finds
 * the event's kind and action in the loaded banks, flips a switch for control events, and passes
 * every named post to the back end, marked audible or not. Only Play events enter playing_, and
 * they leave it through StopWhere, which also tells the back end. Update and ObjectDestroyed use
 * that path to end events whose emitter is gone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackEnd> backEnd) : backEnd_(std::move(backEnd)) {
    // Without a back end the system makes its own recorder. backEnd_ owns it, and recorder_ is
    // just a second pointer for reading it.
    if (!backEnd_) {
        auto recorder = std::make_unique<AudioRecorder>();
        recorder_ = recorder.get();
        backEnd_ = std::move(recorder);
    }
}

std::optional<SoundBankEntry> AudioSystem::FindEntry(const std::string& eventName) const {
    // The bank loaded last wins, as it would replace the event's definition.
    for (auto it = banks_.rbegin(); it != banks_.rend(); ++it) {
        if (auto entry = it->Find(eventName)) return entry;
    }
    return std::nullopt;
}

AudioEventKind AudioSystem::KindOf(const std::string& eventName) const {
    // A bank's definition beats the name prefixes; an event matching neither counts as Sound.
    if (auto entry = FindEntry(eventName)) return entry->kind;
    for (const auto& prefix : musicPrefixes_) {
        if (eventName.starts_with(prefix)) return AudioEventKind::Music;
    }
    return AudioEventKind::Sound;
}

uint32_t AudioSystem::PostEvent(const std::string& eventName, const GameObject* emitter) {
    if (eventName.empty()) {
        Log::Error("Audio: an event without a name was posted");
        return kInvalidPlayingId;
    }
    // The default for an event in no bank is to play, with the kind taken from its name. A bank
    // entry replaces both parts.
    SoundBankEntry entry{KindOf(eventName), AudioEventAction::Play};
    if (auto found = FindEntry(eventName)) entry = *found;

    switch (entry.action) {
        case AudioEventAction::SoundOn:
            SetSoundOn(true);
            break;
        case AudioEventAction::SoundOff:
            SetSoundOn(false);
            break;
        case AudioEventAction::MusicOn:
            SetMusicOn(true);
            break;
        case AudioEventAction::MusicOff:
            SetMusicOn(false);
            break;
        case AudioEventAction::Play:
            break;
    }

    PostedAudioEvent posted;
    posted.eventName = eventName;
    posted.emitterName = emitter ? emitter->name() : std::string();
    posted.playingId = nextId_++;
    // When the counter wraps round to the invalid id it restarts at 1, so no post is given that
    // id.
    if (nextId_ == kInvalidPlayingId) nextId_ = 1;
    // Posts are allowed without a running engine; time and frame then stay 0.
    if (Engine::Current()) {
        posted.time = Time::timeAsDouble();
        posted.frame = Time::frameCount();
    }
    posted.kind = entry.kind;
    const bool switchOn = entry.kind == AudioEventKind::Music ? musicOn_ : soundOn_;
    // The switch applies only to Play events. With music off, a Music post is inaudible but is
    // still started and tracked, while a control event is audible unless the system is suspended.
    posted.audible = !suspended_ && (switchOn || entry.action != AudioEventAction::Play);
    backEnd_->Start(posted);
    // Control events only flip a switch; they leave nothing playing.
    if (entry.action == AudioEventAction::Play) {
        // hasEmitter is kept beside the reference so that Update can tell an emitter that was
        // deleted from a post that had none.
        playing_.push_back(
            {posted.playingId, entry.kind, Ref<const GameObject>(emitter), emitter != nullptr});
    }
    return posted.playingId;
}

void AudioSystem::StopWhere(const std::function<bool(const Playing&)>& pred) {
    // Ids are gathered first and the back end is called after the erase, so playing_ is already up
    // to date and not being changed when Stop runs.
    std::vector<uint32_t> stopped;
    std::erase_if(playing_, [&](const Playing& p) {
        if (!pred(p)) return false;
        stopped.push_back(p.id);
        return true;
    });
    for (uint32_t id : stopped) backEnd_->Stop(id);
}

void AudioSystem::StopPlayingId(uint32_t playingId) {
    if (playingId == kInvalidPlayingId) return;
    StopWhere([&](const Playing& p) { return p.id == playingId; });
}

void AudioSystem::StopAll() {
    StopWhere([](const Playing&) { return true; });
}

void AudioSystem::StopAll(const GameObject* emitter) {
    // A null emitter would otherwise match every event that was posted without one.
    if (!emitter) return;
    StopWhere([&](const Playing& p) { return p.emitter.get() == emitter; });
}

bool AudioSystem::IsPlaying(uint32_t playingId) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == playingId; });
}

std::vector<uint32_t> AudioSystem::PlayingIds() const {
    std::vector<uint32_t> ids;
    for (const auto& p : playing_) ids.push_back(p.id);
    return ids;
}

void AudioSystem::Suspend() {
    // Repeated calls are ignored, so the back end gets suspends and resumes in strict alternation.
    if (suspended_) return;
    suspended_ = true;
    backEnd_->Suspend();
}

void AudioSystem::WakeupFromSuspend() {
    if (!suspended_) return;
    suspended_ = false;
    backEnd_->Resume();
}

void AudioSystem::SetSoundOn(bool on) {
    if (soundOn_ == on) return;
    soundOn_ = on;
    // The back end is told about muting, the opposite of the switch, and only when it changes.
    backEnd_->SetMuted(AudioEventKind::Sound, !on);
}

void AudioSystem::SetMusicOn(bool on) {
    if (musicOn_ == on) return;
    musicOn_ = on;
    backEnd_->SetMuted(AudioEventKind::Music, !on);
}

void AudioSystem::LoadBank(SoundBank bank) {
    // Removing the old bank of that name first means a reload moves it to the end, where FindEntry
    // looks first.
    UnloadBank(bank.name());
    banks_.push_back(std::move(bank));
}

int AudioSystem::LoadBanks(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception; it is logged below and the count is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // The suffix is 10 characters long, so a file needs something in front of it to count.
        if (file.size() > 10 && file.ends_with(".bank.json")) files.push_back(entry.path().string());
    }
    if (ec) Log::Error("Audio: the sound bank folder '" + folder + "' could not be read: " + ec.message());
    // Directory order is unspecified, and later banks win. Sorting makes that predictable:
    // b.bank.json overrides a.bank.json for events that both define.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) {
        std::string error;
        if (auto bank = SoundBank::Load(file, error)) {
            LoadBank(std::move(*bank));
            ++loaded;
        } else {
            Log::Error("Audio: " + error);
        }
    }
    return loaded;
}

void AudioSystem::UnloadBank(const std::string& name) {
    std::erase_if(banks_, [&](const SoundBank& b) { return b.name() == name; });
}

bool AudioSystem::IsBankLoaded(const std::string& name) const {
    return std::any_of(banks_.begin(), banks_.end(), [&](const SoundBank& b) { return b.name() == name; });
}

void AudioSystem::Update(float /*dt*/) {
    // Emitters deleted without a notice (scene teardown) end their events too.
    StopWhere([](const Playing& p) { return p.hasEmitter && !p.emitter; });
}

void AudioSystem::ObjectDestroyed(GameObject* object) {
    StopWhere([&](const Playing& p) {
        // Emitters already gone are left to Update. Events of emitters below the destroyed object
        // end with it.
        const GameObject* e = p.emitter.get();
        return e && (e == object || e->IsChildOf(object));
    });
}

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}

uint32_t AudioSystem::Post(const std::string& eventName, const GameObject* emitter) {
    AudioSystem* system = Current();
    // With no engine or no audio system the post is dropped and the invalid id returned, so
    // callers need no check of their own.
    return system ? system->PostEvent(eventName, emitter) : kInvalidPlayingId;
}

}  // namespace engine
