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
    /// One clip is not begun twice in a frame: the copies would add up, and clip.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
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
