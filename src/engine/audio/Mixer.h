#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/NameMap.h"

struct Mix_Chunk;

namespace engine {

/// Plays the app's sounds. Voices are timed by the app's clock, so they begin and end alike with and without a sound
/// device. The app has one: `Shared<Mixer>()`.
class Mixer {
public:
    struct Voice {
        const AudioClip* clip;
        bool loop;
        float volume;
        bool paused = false;
        /// Set it to end the voice.
        bool ended = false;
        float played = 0;
        int channel = -1;

        /// It has yet to begin on the device.
        bool IsDue() const { return channel == -1 && played == 0 && !ended; }
    };

    /// Fires for every voice that begins.
    Event<const AudioClip&> onPlay;

    Mixer();
    ~Mixer();

    /// Without this call, or without a device, all is silent.
    void OpenDevice();
    const AudioClip* Find(std::string_view name) const;
    /// Changes to the voice are heard from the end of the frame on.
    std::shared_ptr<Voice> Play(const AudioClip& clip, bool loop, float volume);

    /// Holds every voice, those that begin meanwhile too. It is a flag: two pauses need one resume.
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

    /// For the `App`: ages the voices and brings the device in line with them; `suspended` is the app's own pause.
    void Advance(float seconds, bool suspended);

private:
    Mix_Chunk* Decoded(const AudioClip& clip);
    /// Takes the channel from the voice that had it.
    void Vacate(int channel);
    void Sound(Voice& voice, bool held);
    /// Of several tunes only the newest is heard.
    void Stream(Voice& voice, bool held);

    NameMap<AudioClip> m_clips;
    std::vector<std::shared_ptr<Voice>> m_voices;
    bool m_paused = false;
    bool m_hasDevice = false;

    std::shared_ptr<void> m_tune;
    std::mutex m_decodedMutex;
    std::map<const AudioClip*, std::shared_ptr<Mix_Chunk>> m_decoded;
    /// Decodes every clip but the tunes ahead of need.
    std::jthread m_decoder;
};

}  // namespace engine
