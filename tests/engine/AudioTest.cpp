/*
 * Checks playback without a sound device: a clip lasts its length in game time, and equal
 * one-shots are capped within a frame. The voices are counted through the mixer's onPlay event.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Shared.h"
#include "support/AppTest.h"

using namespace engine;

using AudioTest = AppTest;

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthAndThePauseIsAFlag) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    source.clip = &AudioClip::Get("sfxOpenChest");
    source.Play();
    Shared<Mixer>().SetPaused(true);
    // Pausing twice and resuming once must leave it running, which a counter of pauses would not.
    Shared<Mixer>().SetPaused(true);
    Wait(source.clip->length + 1);
    Shared<Mixer>().SetPaused(false);
    // The longer wait under pause used up nothing: the clip still plays 0.05 seconds before its
    // full length and is over 0.05 after it.
    Wait(source.clip->length - 0.05F);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1F);
    EXPECT_FALSE(source.IsPlaying());
}

// Two equal requests are both heard; a hundred add up to no more than two.
TEST_F(AudioTest, EqualOneShotsInAFrameMixUpToALimit) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    const AudioClip& click = AudioClip::Get("buttonClick");
    for (const auto& [requests, heard] : {std::pair{1, 1}, {2, 2}, {100, AudioSource::MOST_EQUAL_SHOTS_A_FRAME}}) {
        SCOPED_TRACE(requests);
        int voices = 0;
        const auto counting = Shared<Mixer>().onPlay.Add([&](const AudioClip&) { ++voices; });
        // A second frame shows that the limit starts afresh: 100 requests in each give twice the
        // limit, not the limit once.
        for (int frame = 0; frame < 2; ++frame) {
            for (int i = 0; i < requests; ++i) source.PlayOneShot(click);
            Frames();
        }
        Shared<Mixer>().onPlay.Remove(counting);
        EXPECT_EQ(voices, 2 * heard);
    }
}
