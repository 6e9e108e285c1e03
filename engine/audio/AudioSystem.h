// The audio events of the game: a component posts an event name with its object as the emitter and
// gets a playing id back; the id stops it. Suspend and wake cover the app going to the background.
//
// Which events are music: an event listed as music in a loaded bank, or else one whose name starts with
// a music prefix ("Music_" and "State_" by default: the game switches its music with "State_..." events).
// Everything else is a sound. The sound switch mutes sounds, the music switch music; muted and
// suspended posts still get a playing id and are recorded, so callers never see a difference.
// A playing event lasts until it is stopped, all are stopped, or its emitter is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/SoundBank.h"

namespace engine {

class GameObject;

class AudioSystem : public EngineSystem {
  public:
    // Playing id that no event gets (a failed post).
    static constexpr uint32_t kInvalidPlayingId = 0;

    // Without a back end the AudioRecorder is used.
    explicit AudioSystem(std::unique_ptr<AudioBackEnd> backEnd = nullptr);

    uint32_t PostEvent(const std::string& eventName, const GameObject* emitter);
    void StopPlayingId(uint32_t playingId);
    void StopAll();
    // Stops what an emitter plays.
    void StopAll(const GameObject* emitter);
    [[nodiscard]] bool IsPlaying(uint32_t playingId) const;
    [[nodiscard]] std::vector<uint32_t> PlayingIds() const;

    void Suspend();
    void WakeupFromSuspend();
    [[nodiscard]] bool isSuspended() const { return suspended_; }

    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    [[nodiscard]] bool soundOn() const { return soundOn_; }
    [[nodiscard]] bool musicOn() const { return musicOn_; }

    void LoadBank(SoundBank bank);
    // Loads every "*.bank.json" of the folder (in name order); a file that cannot be read is logged as an
    // error naming it and skipped. Returns how many banks were loaded.
    int LoadBanks(const std::string& folder);
    void UnloadBank(const std::string& name);
    [[nodiscard]] bool IsBankLoaded(const std::string& name) const;
    void SetMusicPrefixes(std::vector<std::string> prefixes) { musicPrefixes_ = std::move(prefixes); }
    [[nodiscard]] AudioEventKind KindOf(const std::string& eventName) const;

    // The default back end, or null when another one was given.
    [[nodiscard]] AudioRecorder* recorder() const { return recorder_; }
    [[nodiscard]] AudioBackEnd& backEnd() const { return *backEnd_; }

    void Update(float dt) override;
    void ObjectDestroyed(GameObject* object) override;

    // The system of the running engine, or null.
    static AudioSystem* Current();
    // PostEvent on the running engine's system; without one nothing plays and the invalid id returns.
    static uint32_t Post(const std::string& eventName, const GameObject* emitter);

  private:
    struct Playing {
        uint32_t id;
        AudioEventKind kind;
        Ref<const GameObject> emitter;
        bool hasEmitter;
    };
    [[nodiscard]] std::optional<SoundBankEntry> FindEntry(const std::string& eventName) const;
    void StopWhere(const std::function<bool(const Playing&)>& pred);

    std::unique_ptr<AudioBackEnd> backEnd_;
    AudioRecorder* recorder_ = nullptr;
    std::vector<SoundBank> banks_;
    std::vector<std::string> musicPrefixes_{"Music_", "State_"};
    std::vector<Playing> playing_;
    uint32_t nextId_ = 1;
    bool suspended_ = false;
    bool soundOn_ = true;
    bool musicOn_ = true;
};

}  // namespace engine
