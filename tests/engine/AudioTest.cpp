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
    Shared<Mixer>().SetPaused(true);
    Wait(source.clip->length + 1);
    Shared<Mixer>().SetPaused(false);
    Wait(source.clip->length - 0.05F);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AHundredEqualOneShotsInAFrameSoundOnce) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    int voices = 0;
    Shared<Mixer>().onPlay.Add([&](const AudioClip&) { ++voices; });
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 100; ++i) source.PlayOneShot(AudioClip::Get("buttonClick"));
        Frames();
    }
    EXPECT_EQ(voices, 2);
}
