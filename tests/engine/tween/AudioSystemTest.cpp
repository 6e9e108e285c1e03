/*
 * Posts named events to the audio system and reads back what its recorder saw: emitter, id, time
 * and whether the post was audible. Switches and suspension silence a post without rejecting it,
 * so a valid id does not mean that something was heard. Sound banks add to this by giving names a
 * kind or by turning them into controls that flip the switches. Two tests use no fixture, since
 * posting without an engine and parsing bank text must work on their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioEventAction;
using engine::AudioEventKind;
using engine::AudioSystem;
using engine::GameObject;

class AudioSystemTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = engine->AddSystem<AudioSystem>();
        cap = GameObject::Create("Cap");
    }
    // Needs at least one recorded post, because back() on an empty list is undefined.
    const engine::PostedAudioEvent& Last() const { return audio->recorder()->posted().back(); }
    AudioSystem* audio = nullptr;
    GameObject* cap = nullptr;
};

TEST_F(AudioSystemTest, RecorderSeesEveryPostWithItsEmitterIdAndTime) {
    Frames(3, 0.25);
    // The static Post and the member PostEvent must end up in the same recorder.
    uint32_t first = AudioSystem::Post("UI_Tap_Close", cap);
    uint32_t second = audio->PostEvent("Game_EndTurnTime", nullptr);
    ASSERT_EQ(audio->recorder()->posted().size(), 2u);
    const auto& e = audio->recorder()->posted()[0];
    EXPECT_EQ(e.eventName, "UI_Tap_Close");
    EXPECT_EQ(e.emitterName, "Cap");
    EXPECT_EQ(e.playingId, first);
    // Three frames of 0.25 seconds.
    EXPECT_DOUBLE_EQ(e.time, 0.75);
    // A null emitter is accepted and recorded with an empty name.
    EXPECT_EQ(Last().emitterName, "");
    EXPECT_NE(first, AudioSystem::kInvalidPlayingId);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->IsPlaying(first));
}

TEST_F(AudioSystemTest, AnEventWithoutANameFailsWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(audio->PostEvent("", cap), AudioSystem::kInvalidPlayingId);
    EXPECT_TRUE(log.ContainsError("without a name"));
    // The refused post leaves no record either, so Last() could not be used here.
    EXPECT_TRUE(audio->recorder()->posted().empty());
}

TEST_F(AudioSystemTest, StopsByIdAllAndWithTheEmitter) {
    uint32_t charge = audio->PostEvent("Game_Charge", cap);
    uint32_t crowd = audio->PostEvent("Game_Holigans", nullptr);
    audio->StopPlayingId(charge);
    EXPECT_FALSE(audio->IsPlaying(charge));
    EXPECT_TRUE(audio->IsPlaying(crowd));
    EXPECT_EQ(audio->recorder()->stopped(), std::vector<uint32_t>{charge});

    auto* child = GameObject::Create("Ball", cap);
    // Posted on a child of cap: destroying the parent must also stop sounds of objects below it,
    // once the frame has carried the destruction out.
    uint32_t kick = audio->PostEvent("Game_Kick", child);
    GameObject::Destroy(cap);
    Frame();
    EXPECT_FALSE(audio->IsPlaying(kick));
    // The crowd event has no emitter, so the destruction did not end it and StopAll has something
    // left to stop.
    audio->StopAll();
    EXPECT_TRUE(audio->PlayingIds().empty());
}

TEST_F(AudioSystemTest, SwitchesMuteTheirKindOnly) {
    // Intro_Logos gets its kind from this bank. The other two names are not in it, and their kinds
    // must still come out right.
    audio->LoadBank(engine::SoundBank("Init").AddMusic("Intro_Logos"));
    struct Case {
        const char* name;
        AudioEventKind kind;
    } cases[] = {{"State_Menu", AudioEventKind::Music},
                 {"Intro_Logos", AudioEventKind::Music},
                 {"UI_Tap_Basic", AudioEventKind::Sound}};
    audio->SetMusicOn(false);
    for (const auto& c : cases) {
        EXPECT_EQ(audio->KindOf(c.name), c.kind) << c.name;
        // A muted event still gets a valid id; only its audible flag changes.
        EXPECT_NE(audio->PostEvent(c.name, cap), AudioSystem::kInvalidPlayingId);
        EXPECT_EQ(Last().audible, c.kind == AudioEventKind::Sound) << c.name;
    }
    audio->SetMusicOn(true);
    audio->SetSoundOn(false);
    audio->PostEvent("UI_Tap_Basic", cap);
    EXPECT_FALSE(Last().audible);
    audio->PostEvent("State_Game", cap);
    EXPECT_TRUE(Last().audible);
}

TEST_F(AudioSystemTest, ControlEventsOfABankFlipTheSwitches) {
    audio->LoadBank(engine::SoundBank("Settings")
                        .AddControl("UI_Setting_Fx_Off", AudioEventAction::SoundOff)
                        .AddControl("UI_Setting_Fx_On", AudioEventAction::SoundOn)
                        .AddControl("UI_Setting_Music_Off", AudioEventAction::MusicOff));
    audio->PostEvent("UI_Setting_Fx_Off", cap);
    audio->PostEvent("UI_Setting_Music_Off", cap);
    EXPECT_FALSE(audio->soundOn());
    EXPECT_FALSE(audio->musicOn());
    // Control events act on the switches and leave nothing playing.
    EXPECT_TRUE(audio->PlayingIds().empty());
    audio->PostEvent("UI_Setting_Fx_On", cap);
    EXPECT_TRUE(audio->soundOn());
    // Without its bank the name is an ordinary event again, so posting it no longer turns the
    // sound off.
    audio->UnloadBank("Settings");
    audio->PostEvent("UI_Setting_Fx_Off", cap);
    EXPECT_TRUE(audio->soundOn());
}

TEST_F(AudioSystemTest, SuspendedPostsAreRecordedSilent) {
    // Suspending does not nest: the second call is not counted, and a single wakeup makes posts
    // audible again.
    audio->Suspend();
    audio->Suspend();
    audio->PostEvent("Game_StartScene", cap);
    EXPECT_FALSE(Last().audible);
    audio->WakeupFromSuspend();
    audio->PostEvent("Game_StartScene", cap);
    EXPECT_TRUE(Last().audible);
    EXPECT_EQ(audio->recorder()->suspends(), 1);
    EXPECT_EQ(audio->recorder()->resumes(), 1);
}

// The static call has to cope with there being no audio system and return the invalid id.
TEST(AudioWithoutSystemTest, PostingWithoutAnEngineDoesNothing) {
    EXPECT_EQ(AudioSystem::Post("UI_Tap_Basic", nullptr), AudioSystem::kInvalidPlayingId);
}

TEST(SoundBankFile, ReadsEventsAndControlsAndSaysWhyABankIsNotOne) {
    std::string error;
    auto bank = engine::SoundBank::Parse(
        R"({"bank": "Init", "sounds": ["UI_Tap_Basic"], "music": ["State_Menu"],
            "controls": {"UI_Setting_Fx_Off": "SoundOff", "UI_Setting_Music_On": "MusicOn"}})",
        error);
    ASSERT_TRUE(bank) << error;
    EXPECT_EQ(bank->name(), "Init");
    // One sound, one music event and two controls.
    EXPECT_EQ(bank->size(), 4u);
    EXPECT_EQ(bank->Find("State_Menu")->kind, AudioEventKind::Music);
    EXPECT_EQ(bank->Find("UI_Tap_Basic")->kind, AudioEventKind::Sound);
    EXPECT_EQ(bank->Find("UI_Setting_Fx_Off")->action, AudioEventAction::SoundOff);
    // A control takes its kind from its action, here MusicOn.
    EXPECT_EQ(bank->Find("UI_Setting_Music_On")->kind, AudioEventKind::Music);

    const std::pair<const char*, const char*> bad[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"sounds": []})", "\"bank\" must name the bank"},
        {R"({"bank": "B", "music": "State_Menu"})", "\"music\" must be a list of event names"},
        {R"({"bank": "B", "sounds": [""]})", "\"sounds\" holds something that is not an event name"},
        {R"({"bank": "B", "controls": {"UI_Setting_Fx_Off": "Mute"}})",
         "control \"UI_Setting_Fx_Off\" needs one of SoundOn, SoundOff, MusicOn, MusicOff"},
    };
    // The same error string is reused and compared in full, so each failed parse has to replace
    // the previous message.
    for (const auto& [text, why] : bad) {
        EXPECT_FALSE(engine::SoundBank::Parse(text, error)) << text;
        EXPECT_EQ(error, why) << text;
    }
}

TEST_F(AudioSystemTest, BankFilesOfAFolderLoadAndABrokenOneIsReportedAndSkipped) {
    testing_support::TempFolder folder;
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // LoadBanks reads it.
        std::ofstream(folder.path() + "/" + name) << text;
    };
    write("A.bank.json", R"({"bank": "A", "controls": {"Mute_All": "SoundOff"}})");
    // Cut off inside the list, so it is not valid JSON; the error must name the file.
    write("B.bank.json", R"({"bank": "B", "music": [)");
    // Names a bank but lacks the .bank.json ending, so it is passed over and the count stays 1.
    write("notes.json", R"({"bank": "C"})");
    engine::LogCapture log;
    EXPECT_EQ(audio->LoadBanks(folder.path()), 1);
    EXPECT_TRUE(audio->IsBankLoaded("A"));
    EXPECT_FALSE(audio->IsBankLoaded("C"));
    EXPECT_TRUE(log.ContainsError("B.bank.json"));
    // Posting the control shows that bank A is in effect, not merely listed as loaded.
    audio->PostEvent("Mute_All", nullptr);
    EXPECT_FALSE(audio->soundOn());
}

}  // namespace
