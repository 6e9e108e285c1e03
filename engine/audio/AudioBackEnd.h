// What actually makes the sound of posted audio events. The default back end, AudioRecorder, plays
// nothing and keeps a record of every post so tests (and a debug overlay) can read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How an event is muted: the sound switch mutes Sound events, the music switch Music events.
enum class AudioEventKind { Sound, Music };

struct PostedAudioEvent {
    std::string eventName;
    std::string emitterName;  // empty for a post without an emitter
    uint32_t playingId = 0;
    double time = 0.0;  // game time of the post
    int64_t frame = 0;
    AudioEventKind kind = AudioEventKind::Sound;
    bool audible = true;  // false when muted by its switch or posted while suspended
};

class AudioBackEnd {
  public:
    virtual ~AudioBackEnd() = default;
    virtual void Start(const PostedAudioEvent& event) = 0;
    virtual void Stop(uint32_t playingId) = 0;
    virtual void SetMuted(AudioEventKind kind, bool muted) = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

class AudioRecorder : public AudioBackEnd {
  public:
    void Start(const PostedAudioEvent& event) override { posted_.push_back(event); }
    void Stop(uint32_t playingId) override { stopped_.push_back(playingId); }
    void SetMuted(AudioEventKind, bool) override {}
    void Suspend() override { ++suspends_; }
    void Resume() override { ++resumes_; }

    [[nodiscard]] const std::vector<PostedAudioEvent>& posted() const { return posted_; }
    [[nodiscard]] const std::vector<uint32_t>& stopped() const { return stopped_; }
    // Names of the posted events, in order (what most checks compare).
    [[nodiscard]] std::vector<std::string> PostedNames() const {
        std::vector<std::string> names;
        for (const auto& e : posted_) names.push_back(e.eventName);
        return names;
    }
    [[nodiscard]] int suspends() const { return suspends_; }
    [[nodiscard]] int resumes() const { return resumes_; }
    void Clear() {
        posted_.clear();
        stopped_.clear();
    }

  private:
    std::vector<PostedAudioEvent> posted_;
    std::vector<uint32_t> stopped_;
    int suspends_ = 0;
    int resumes_ = 0;
};

}  // namespace engine
