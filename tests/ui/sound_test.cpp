/*
 * Checks the effect channels, the cross-fade between menu and level music, the sound switches and
 * delayed scripts. The tests share one GameSound, reached through its static Core, which exists
 * only once Start has shown it. The switches live in stored preferences and are loaded separately.
 */
#include "platform/data/prefs.h"
#include "support/sandbox_test.h"
#include "ui/sound/audio_script.h"
#include "ui/sound/audio_switches.h"
#include "ui/sound/game_sound.h"

namespace {

class SoundTest : public SandboxTest {
protected:
    // Not part of the constructor, so that a test can store its switches before the sound item is
    // created.
    void Start()
    {
        Show(R"(GameSound { menuMusic: "sound/MUSIC_MENU"; levelMusic: "sound/MUSIC_LEVEL"; sourceCount: 2 })");
    }

    // Storing the preference is followed by a reload, which makes sound that is already playing
    // obey it.
    static void Switch(const QString& key, int value)
    {
        Platform::Prefs::Set(key, value);
        GameCenter::Audio::LoadSwitches();
    }

    static Platform::AudioChannel& Menu() { return GameSound::Core->MusicSource(true); }
    static Platform::AudioChannel& Level() { return GameSound::Core->MusicSource(false); }
};

TEST_F(SoundTest, EffectsTakeTheChannelsInTurnAndResetTheirPitch)
{
    Start();
    GameSound::PlayPitch(SoundPlayer::TYPE_KEYS, 6);
    GameSound::PlaySFX(SoundPlayer::BACKSPACE);
    const auto* first = GameSound::GetSource(0);
    EXPECT_DOUBLE_EQ(first->Pitch(), 1.39);
    EXPECT_EQ(first->Volume(), 0.55);

    // With two channels the third effect returns to channel 0, which must drop the raised pitch
    // left there.
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    EXPECT_EQ(first->Clip(), SoundPlayer::MENU_OPEN);
    EXPECT_EQ(first->Pitch(), 1);
}

TEST_F(SoundTest, ANewCrossFadeTakesOverFromAnOppositeOne)
{
    Start();
    GameSound::SwitchMusic(true);
    Wait(300ms);
    EXPECT_EQ(Menu().Volume(), 0);
    EXPECT_NEAR(Level().Volume(), 0.6, 0.07);

    // Reverses the fade halfway. Both volumes must follow the newer one, and the level music must
    // stop, not merely go quiet.
    GameSound::SwitchMusic(false);
    Wait(600ms);
    EXPECT_TRUE(Menu().IsAudible());
    EXPECT_EQ(Menu().Volume(), 1);
    EXPECT_FALSE(Level().IsPlaying());
}

TEST_F(SoundTest, NothingIsHeardWhileSwitchedOff)
{
    Platform::Prefs::Set("Music2", 0);
    Platform::Prefs::Set("Sound2", 0);
    Start();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    Show(R"(AudioScript { audioClip: ["sound/CLICK"] })");
    GameSound::SwitchMusic(true);
    Wait(1s);
    EXPECT_THAT(Events().Matching("sound", {{"audible", true}}), testing::IsEmpty());

    Switch("Music2", 1);
    // The switch to level music was made while muted; it is remembered and heard as soon as music
    // is on.
    EXPECT_TRUE(Level().IsAudible());

    GameSound::SwitchMusic(false);
    Wait(100ms);
    // The fade is still running here and must not raise either volume again.
    Switch("Music2", 0);
    Wait(100ms);
    EXPECT_FALSE(Menu().IsAudible() || Level().IsAudible()) << "switched off in the middle of a fade";
}

TEST_F(SoundTest, AnAudioScriptPlaysOnlyIfStillShownAfterItsDelay)
{
    Start();
    auto* script = Show<AudioScript>(R"(AudioScript { audioClip: ["sound/VICTORY_LEVEL"]; startTimer: 0.5 })");
    // Hidden before its 0.5 s are over, the script must drop the pending start. Showing it again
    // begins a new delay.
    script->setVisible(false);
    Wait(600ms);
    EXPECT_FALSE(script->Source()->IsPlaying());
    script->setVisible(true);
    Wait(600ms);
    EXPECT_TRUE(script->Source()->IsAudible());
}

} // namespace
