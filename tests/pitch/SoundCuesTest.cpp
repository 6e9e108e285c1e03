// The sound cues: the tap sound of menu buttons, the crowd chant's timing, the ball's cue cleared by goals,
// the single persistent clip holders, and the shipped sound bank that turns the settings' events into the
// audio's switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/AudioBank.h"
#include "pitch/BallSound.h"
#include "pitch/HooligansSound.h"
#include "pitch/SoundButtonTap.h"
#include "pitch/SoundsBank.h"
#include "tests/support/EngineFixture.h"

namespace pitch_test {
namespace {

// Adds an audio system and an UpdateManager to the engine, so the tests drive sounds through
// frames and read back what was posted from the audio recorder.
class SoundCuesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = engine->AddSystem<engine::AudioSystem>();
        engine::GameObject::Create("Updates")->AddComponent<UpdateManager>();
    }
    // Picks the posts whose event name matches exactly and keeps their order, so neighbouring
    // entries can be subtracted to get the gap between two posts. A name that was never posted
    // gives an empty list.
    std::vector<double> PostTimes(const std::string& name) const {
        std::vector<double> times;
        for (const auto& e : audio->recorder()->posted()) {
            if (e.eventName == name) times.push_back(e.time);
        }
        return times;
    }
    engine::AudioSystem* audio = nullptr;
};

TEST_F(SoundCuesTest, ATapPostsTheTapKindsNameOnTheButton) {
    const std::pair<SoundTapType, const char*> cases[] = {{SoundTapType::Basic, "UI_Tap_Basic"},
                                                          {SoundTapType::Empty, "UI_Tap_Empty"},
                                                          {SoundTapType::Edit, "UI_Tap_Edit"},
                                                          {SoundTapType::Apply, "UI_Tap_Apply"},
                                                          {SoundTapType::Close, "UI_Tap_Close"}};
    auto* tap = engine::GameObject::Create("ButtonOK")->AddComponent<SoundButtonTap>();
    for (const auto& [type, name] : cases) {
        // One component serves every case with its kind switched between clicks, so the event name
        // has to be chosen at the click and not when the component is added.
        tap->soundTapType = type;
        tap->OnClick();
        EXPECT_EQ(audio->recorder()->posted().back().eventName, name);
        EXPECT_EQ(audio->recorder()->posted().back().emitterName, "ButtonOK");
    }
}

TEST_F(SoundCuesTest, ChantsComeFiveToTenSecondsAfterTheLastOneEndedUntilTheComponentIsDisabled) {
    auto* crowd = engine::GameObject::Create("Stadium")->AddComponent<HooligansSound>();
    Frames(5);
    EXPECT_TRUE(PostTimes("Game_Holigans").empty()) << "enabling alone starts no chant";
    // Set before the chants start, because the duration is part of each later gap: 3 seconds of
    // chant plus a pause of 5 to 10 seconds makes 8 to 13 seconds between posts.
    crowd->soundDuration = 3.0f;
    crowd->PlayHooliganSound();
    EXPECT_TRUE(crowd->work);
    // 3600 frames of 1/30 second are 120 seconds. At the slowest pace the first chant comes at 10
    // and the ninth at 10 + 8 * 13 = 114 seconds, hence at least nine chants below.
    Frames(30 * 120, 1.0 / 30.0);
    const std::vector<double> chants = PostTimes("Game_Holigans");
    ASSERT_GE(chants.size(), 9u);
    // The first chant has no earlier one to wait out, so the 3 second duration does not count
    // here. The upper slack is there because a chant can only be posted on a frame, up to 1/30
    // second late.
    EXPECT_GE(chants.front(), 5.0 - 1e-6);
    EXPECT_LE(chants.front(), 10.0 + 0.05);
    for (size_t i = 1; i < chants.size(); ++i) {
        EXPECT_GE(chants[i] - chants[i - 1], 3.0 + 5.0 - 1e-6);
        EXPECT_LE(chants[i] - chants[i - 1], 3.0 + 10.0 + 0.1);
    }
    // Disabling has to stop the chant that is already being waited for, not just later ones. The
    // 30 seconds that follow are more than twice the longest gap of 13, so a wait left running
    // would show up as an extra post.
    crowd->SetEnabled(false);
    EXPECT_FALSE(crowd->work);
    Frames(30 * 30, 1.0 / 30.0);
    EXPECT_EQ(PostTimes("Game_Holigans").size(), chants.size());
}

TEST_F(SoundCuesTest, AGoalClearsTheBallsTensionCue) {
    auto* cue = engine::GameObject::Create("Ball")->AddComponent<BallSound>();
    // A frame passes before the goal is cast, so the new component is up and running by then.
    Frame();
    cue->playing = true;
    EventsManager::CastDoGoal(true);
    EXPECT_FALSE(cue->playing);
    cue->SetEnabled(false);
    // The flag is raised again after disabling, so the last check depends only on whether the
    // second goal reaches the cue and not on what disabling does to the flag.
    cue->playing = true;
    EventsManager::CastDoGoal(false);
    EXPECT_TRUE(cue->playing) << "a disabled cue no longer listens";
}

TEST_F(SoundCuesTest, TheFirstAudioBankStaysAcrossScenesAndTheLastSoundsBankIsTheOneRegistered) {
    // Every load of this scene creates both banks anew, so the second load sets a new pair against
    // the pair from the first. The two classes settle that in opposite ways: AudioBank keeps the
    // first, SoundsBank takes the newest.
    engine::SceneManager::RegisterScene("Banks", [](engine::Scene&) {
        engine::GameObject::Create("AudioBank")->AddComponent<AudioBank>();
        engine::GameObject::Create("SoundsBank")->AddComponent<SoundsBank>();
    });
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Banks");
    // The load is asynchronous, so frames have to run before the banks can be looked up.
    Frames(2);
    AudioBank* first = AudioBank::instance();
    SoundsBank* firstSounds = SoundsBank::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstSounds, nullptr);

    engine::SceneManager::LoadSceneAsync("Banks");
    Frames(3);
    EXPECT_EQ(AudioBank::instance(), first);
    int banks = 0;
    // The comparison yields 0 or 1, so the sum counts the active components that are an AudioBank.
    for (engine::Component* c : engine->ActiveComponents()) banks += dynamic_cast<AudioBank*>(c) != nullptr;
    EXPECT_EQ(banks, 1) << "the second bank removed its own object";
    EXPECT_NE(SoundsBank::Instance(), firstSounds);
    engine::SceneManager::LoadSceneAsync("Other");
    Frames(3);
    EXPECT_EQ(AudioBank::instance(), first) << "it survives a scene load";
    // The scene just loaded creates no bank, so the one still registered comes from an earlier
    // load.
    EXPECT_NE(SoundsBank::Instance(), nullptr);
}

TEST_F(SoundCuesTest, TheShippedBankTurnsTheSettingsEventsIntoTheAudiosSwitches) {
    ASSERT_EQ(audio->LoadBanks(std::string(KICKVALE_DATA_DIR) + "/audio"), 1);
    // The pairs are sound first, music second, and the rows build on each other: each event
    // changes one switch and leaves the other as the row before left it. Sound off gives {false,
    // true}, music off then gives {false, false}, and so on back to both on. Reordering the rows
    // breaks the expected values.
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {{"UI_Setting_Fx_Off", {false, true}},
                                                                   {"UI_Setting_Music_Off", {false, false}},
                                                                   {"UI_Setting_Fx_On", {true, false}},
                                                                   {"UI_Setting_Music_On", {true, true}}};
    for (const auto& [event, switches] : cases) {
        audio->PostEvent(event, nullptr);
        EXPECT_EQ(audio->soundOn(), switches.first) << event;
        EXPECT_EQ(audio->musicOn(), switches.second) << event;
    }
    EXPECT_EQ(audio->KindOf("UI_Intro_MusicMenu"), engine::AudioEventKind::Music);
    EXPECT_EQ(audio->KindOf("State_Menu"), engine::AudioEventKind::Music);
    EXPECT_EQ(audio->KindOf("UI_Tap_Basic"), engine::AudioEventKind::Sound);
}

}  // namespace
}  // namespace pitch_test
