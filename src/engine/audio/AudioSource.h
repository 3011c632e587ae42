#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip of its own, and any number of one-shots over it. All of them stop when it stops running.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    /// Read by `Play`.
    bool loop = false;
    float volume = 1;
    bool mute = false;

    static void Describe(TypeInfo& type);

    /// From the start.
    void Play();
    /// Mixed over what it plays already. Equal copies that begin together add up, so a clip begins at most
    /// `MOST_EQUAL_SHOTS_A_FRAME` times in a frame: a flood of one event, a horde landing at once, stays within what
    /// the levels of the frequent effects leave room for.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    static constexpr int MOST_EQUAL_SHOTS_A_FRAME = 2;
    /// These three act on the one-shots too.
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Some voice of it has neither ended nor been paused.
    bool IsPlaying() const;

private:
    struct Playing {
        std::shared_ptr<Mixer::Voice> voice;
        float volumeScale;
        bool isOneShot;
    };

    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    void Begin(const AudioClip& sound, float volumeScale, bool isOneShot);
    void SetPaused(bool paused);
    float Loudness() const { return mute ? 0 : volume; }

    std::vector<Playing> m_playing;
};

}  // namespace engine
