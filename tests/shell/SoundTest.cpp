/*
 * Checks which clips sound, and when, as the game is driven through its menus, a run and the
 * switches. Two views are used: Playing looks at the pooled sources at this moment, while heard
 * collects the names of clips as the Mixer starts them. Listen has to be called before the action
 * whose clips are wanted. Tests that replace the sound table do so before the managers load it.
 * The last two tests cover the sliding switch and the pauses between haptics.
 */
#include "ShellTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/UiSound.h"
#include "platform/Sdk.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SFXManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/effects/HapticManager.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GameDefine::SOUND_EVENT;

namespace {

class SoundTest : public ShellTest {
protected:
    static SimpleSoundManager& Sounds() { return *SimpleSoundManager::Instance(); }

    // Each call adds one more handler, so two calls on the same Mixer would record every clip
    // twice. The tests call it again only after another EnterMenu.
    void Listen() {
        heard.clear();
        Shared<Mixer>().onPlay.Add([this](const AudioClip& clip) { heard.push_back(clip.name); });
    }

    /// The clips of the pooled sources that are sounding.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource* source : Sounds().Owner().GetAllInChildren<AudioSource>()) {
            // A source may have no clip, so that is checked before the name is read.
            if (source->clip && source->IsPlaying()) names.push_back(source->clip->name);
        }
        return names;
    }

    // Names in the order the clips started. A short clip stays here after it has ended, when
    // Playing no longer shows it.
    std::vector<std::string> heard;
};

TEST_F(SoundTest, TheMusicFollowsTheGame) {
    EnterMenu();
    // Naming the whole list also proves that the track before it has stopped, here and after each
    // change below.
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));
    driver.Click("Offers/btn_spin");
    EXPECT_THAT(Playing(), ElementsAre("music_fortune"));
    driver.Back();
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));
    BeginRun();
    EXPECT_THAT(Playing(), ElementsAre("music_run"));
    Listen();
    LeaveByPauseMenu();
    // Contains leaves room for other clips that start on the way out of the run.
    EXPECT_THAT(heard, Contains("result"));
    EXPECT_FALSE(Sounds().IsLoopMusicPlay(igMusic));
    WatchAd();
    driver.Click("btn_restart");
    // The button for the next run is the sign that the menu is back, so the music is checked after
    // that.
    UntilButton("btnRun");
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));
}

TEST_F(SoundTest, TheTwoSwitchesSilenceTheirOwnAndOutlastARestart) {
    EnterMenu();
    driver.Click("btn_settings");
    driver.Until("Setting");
    driver.Click("music/switch");
    EXPECT_THAT(Playing(), IsEmpty());
    Listen();
    // Music is off but sounds are still on, so the coin must be heard: the first switch leaves
    // effects alone.
    Sounds().PlayMusic(GainCoin);
    EXPECT_THAT(heard, ElementsAre("coin"));
    driver.Click("sound/switch");

    // Entering the menu again is the restart. Both switches are off by now and must still be off
    // afterwards.
    EnterMenu();
    Listen();
    Sounds().PlayMusic(GainCoin);
    // An event, a voice and the result music go through three different managers, and each has to
    // obey the switches.
    SFXManager::Instance()->PlaySound("DZ_3");
    MusicManager::Instance()->RunSoundResult();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(UiSound::Volume(), 0);
}

TEST_F(SoundTest, SwitchingTheMusicOnDoesNotBringBackAnEndedFormsLoop) {
    EnterMenu();
    MusicManager& music = *MusicManager::Instance();
    // This loop is started and stopped before the music goes off and on. If it were still
    // remembered as running, OnSound would bring it back beside or instead of the menu track.
    music.PlaySound(wavelornSound, true);
    music.StopSoundBonus();
    music.OffSound();
    music.OnSound();
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));
}

TEST_F(SoundTest, VoicesAreChosenByNumberWithinTheirRange) {
    EnterMenu();
    Listen();
    // The ids 0 and 12 lie just outside the range and 1 and 11 are its ends, so four calls give
    // two clips.
    for (const int id : {0, 1, 11, 12}) SFXManager::Instance()->PlaySoundZombieInit(id);
    SFXManager::Instance()->PlaySound("DZ_10");
    // One past the last fall voice: the list below ends with zombie_fall_10, so this call plays
    // nothing.
    SFXManager::Instance()->PlaySound("DZ_11");
    EXPECT_THAT(heard, ElementsAre("zombie_arrive_1", "zombie_arrive_11", "zombie_fall_10"));
}

TEST_F(SoundTest, ALoopOnTheLastSourceBlocksNothingAndAFinishedClipStopsNothing) {
    // Loads the sounds without entering the menu, so no menu track takes up a source.
    Sounds().LoadResources();
    const auto playToTheEnd = [this](int times) {
        for (int i = 0; i < times; ++i) {
            Sounds().PlayMusic("coin", 1, false);
            // A failed ASSERT leaves just this lambda, and the test goes on after it.
            ASSERT_THAT(Playing(), Contains("coin"));
            Wait(AudioClip::Get("coin").length + 0.1F);
        }
    };
    // With sources taken in turn, one coin fewer than the pool holds puts the next clip, the loop,
    // on the last source.
    playToTheEnd(SimpleSoundManager::m_numSourcePool - 1);
    Sounds().PlayMusic(bgMusic, false, true);
    // One more than the pool holds goes right round and past the looping source, and each coin
    // must still sound.
    playToTheEnd(SimpleSoundManager::m_numSourcePool + 1);
    Sounds().PlayMusic(igMusic, false, true);
    // The coins have ended by now, so these calls have nothing to stop and must leave both loops
    // playing, which are the 2 counted below.
    for (int i = 0; i < 2 * SimpleSoundManager::m_numSourcePool; ++i) Sounds().StopMusic("coin");
    EXPECT_EQ(Playing().size(), 2);
}

TEST_F(SoundTest, ASequenceWaitsForEachClipOnGameTime) {
    SetResource("Config/SoundConfig.json", R"({"dataArray": [{"sound_event": "GainCoin", "sound_type": "SOUND",
        "sound_list": ["countdown", "coin"], "sound_play_type": "SEQUENCE", "volume": 1}]})");
    // The table has to be replaced before this call, which reads it.
    Sounds().LoadResources();
    Listen();
    Sounds().PlayMusic(GainCoin);
    Sounds().PlayMusic(GainBonus);  // it has no row
    Wait(AudioClip::Get("countdown").length - 0.1F);
    // The countdown has 0.1 seconds left when game time stops. A sequence timed by the real clock
    // would start the coin during the next second.
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("countdown"));
    Time::SetScale(1);
    // 0.2 seconds of game time is more than the 0.1 that was left, so the coin follows now.
    Wait(0.2F);
    EXPECT_THAT(heard, ElementsAre("countdown", "coin"));
}

TEST_F(SoundTest, AMissingTableOrABadRowSilencesOnlyWhatItCannotSay) {
    // Rows 0 and 3 are complete. Row 1 has no volume and row 2 names an unknown event, so those
    // two are reported and left out.
    constexpr auto table = R"({"dataArray": [
        {"sound_event": "GainCoin", "sound_type": "SOUND", "sound_list": ["coin"], "sound_play_type": "PARALLEL",
         "volume": 1},
        {"sound_event": "GainBonus", "sound_type": "SOUND", "sound_list": ["bonus"], "sound_play_type": "PARALLEL"},
        {"sound_event": "NoSuchEvent", "sound_type": "SOUND", "sound_list": ["jump"], "sound_play_type": "PARALLEL",
         "volume": 1},
        {"sound_event": "bgMusic", "sound_type": "MUSIC", "sound_list": ["music_menu"], "sound_play_type": "PARALLEL",
         "volume": 1}]})";
    struct Case {
        std::optional<std::string> table;
        // Parts of the expected log lines, in order, one for each line that mentions SoundConfig.
        std::vector<std::string> problems;
        bool hasMusic;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {std::nullopt, {"SoundConfig.json is missing"}, false, {}},
        {"[1, 2]", {"SoundConfig.json"}, false, {}},
        {table, {"dataArray[1] is left out: ", "dataArray[2] is left out: \"NoSuchEvent\""}, true, {"coin"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.table.value_or("none"));
        each.table ? SetResource("Config/SoundConfig.json", *each.table) : RemoveResource("Config/SoundConfig.json");
        // Captures just what entering the menu writes, since that is when the table is read.
        testing::internal::CaptureStderr();
        EnterMenu();
        std::istringstream log(testing::internal::GetCapturedStderr());
        std::vector<std::string> problems;
        for (std::string line; std::getline(log, line);) {
            if (line.find("SoundConfig") != std::string::npos) problems.push_back(line);
        }
        // The loop below indexes both lists by one count, so unequal sizes must end the test here.
        ASSERT_EQ(problems.size(), each.problems.size());
        for (size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], testing::HasSubstr(each.problems[i]));

        EXPECT_EQ(Sounds().IsLoopMusicPlay(bgMusic), each.hasMusic);
        Listen();
        // GainBonus lost its row and ZombieJumpNormal never had one, so even the third table
        // yields a single coin.
        for (const auto event : {GainCoin, GainBonus, ZombieJumpNormal}) Sounds().PlayMusic(event);
        Sounds().StopMusic(GainBonus);
        EXPECT_EQ(heard, each.heard);
        BeginRun();
        EXPECT_TRUE(run().IsPlaying());
    }
}

TEST_F(SoundTest, TheSlideSwitchChangesOnceWhenItsKnobArrives) {
    Object& toggle = Make(R"({"size": [120, 48], "Image": {}, "Button": {}, "UIToogleController": {"controlOffsetX": 4},
                              "/control": {"size": 40}, "/lblOn": {}, "/lblOFF": {}})");
    Frames();
    // Half of the width left beside the knob, less the offset: (120 - 40) / 2 - 4 = 36. The
    // positive side means on.
    EXPECT_EQ(toggle.At("control").position.x, 36);
    driver.Click("Made");
    // The second click comes while the knob is still sliding and must not count, as two changes
    // would end at on again.
    driver.Click("Made");
    EXPECT_TRUE(Player().SoundStatus());
    Wait(2.5F);
    EXPECT_FALSE(Player().SoundStatus());
    toggle.size.x = 200;
    Frames();
    // The knob follows the new width without a click: (200 - 40) / 2 - 4 = 76, negative because
    // the switch is off.
    EXPECT_EQ(toggle.At("control").position.x, -76);
    EXPECT_TRUE(toggle.At("lblOFF").IsActive() && !Player().SoundStatus());
}

TEST_F(SoundTest, EachKindOfHapticHasItsOwnPause) {
    struct Motor : platform::Vibrator {
        void Haptic(HapticTypes kind) override { felt.push_back(kind); }
        std::vector<HapticTypes> felt;
    };
    const Motor& motor = platform::InstallSdk<platform::Vibrator, Motor>();
    using enum HapticTypes;
    // The light ones come two frames apart and the second is dropped, so their pause is longer
    // than two frames but not longer than four. The heavy one comes two frames after a light one
    // that was felt, and passes because its pause is separate.
    for (const HapticTypes kind : {LightImpact, LightImpact, LightImpact, HeavyImpact}) {
        HapticManager::Instance()->DoHaptic(kind);
        if (kind == LightImpact) Frames(2);
    }
    EXPECT_THAT(motor.felt, ElementsAre(LightImpact, LightImpact, HeavyImpact));
}

}  // namespace
