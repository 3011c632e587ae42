/*
 * Keeps a list of voices timed by the app and makes SDL_mixer follow it. Play merely adds a voice;
 * the next Advance that does not hold it starts it on the device, through Stream for long clips
 * and Sound for the others. Advance then ages the voices and drops the ended ones. A background
 * thread fills the cache of decoded clips, which it shares with Sound under a mutex.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// The clips are baked in mono, and are kept decoded in the format of the output.
constexpr int OUTPUT_CHANNELS = 1;
// At 44100 samples a second this is about 23 ms of sound to a buffer.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 48;
/// In place of a channel: the voice is the one that is streamed.
constexpr int STREAM = -2;

/// A tune is too large to keep decoded, so it is streamed from its file.
bool IsTune(const AudioClip& clip) {
    constexpr float LONGEST_EFFECT = 20;
    return clip.length > LONGEST_EFFECT;
}

int VolumeOf(const Mixer::Voice& voice) {
    // Half volume gives 64 of SDL_mixer's 128; anything above 1 is no louder than 1.
    return static_cast<int>(Clamp01(voice.volume) * MIX_MAX_VOLUME);
}

}  // namespace

const AudioClip& AudioClip::Get(std::string_view name) {
    const AudioClip* clip = Find(name);
    if (!clip) throw Error("there is no sound \"{}\"", name);
    return *clip;
}

const AudioClip* AudioClip::Find(std::string_view name) {
    return Shared<Mixer>().Find(name);
}

Mixer::Mixer() {
    const Json index = Resources::ReadJson("Sound/index.json");
    for (const auto& [name, entry] : index.items()) {
        m_clips[name] = {name, Resources::Folder() / entry.at("file").get<std::string>(), entry.at("length")};
    }
}

Mixer::~Mixer() {
    if (!m_hasDevice) return;
    // Assigning an empty thread asks the old one to stop and joins it, so nothing is decoding when
    // the cache is cleared. Channels are halted before their chunks are freed, and chunks and tune
    // are freed before the device closes.
    m_decoder = {};
    Mix_HaltChannel(-1);
    m_decoded.clear();
    m_tune.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    // Must come before SDL starts, or SDL installs its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!m_hasDevice) return;
    Mix_AllocateChannels(CHANNEL_COUNT);
    m_decoder = std::jthread([this](const std::stop_token& stop) {
        for (const auto& [name, clip] : m_clips) {
            // After a stop request the loop runs through the remaining clips without decoding
            // them; a clip already begun is finished first.
            if (!stop.stop_requested() && !IsTune(clip)) Decoded(clip);
        }
    });
}

const AudioClip* Mixer::Find(std::string_view name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : &found->second;
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
    // Held during the decoding too, so a clip wanted by both threads is decoded once. The price is
    // that Sound may wait here for another clip to finish.
    const std::scoped_lock lock(m_decodedMutex);
    const auto [entry, isNew] = m_decoded.try_emplace(&clip);
    // A failed load leaves a null entry, so it is not tried again and Sound skips the clip.
    if (isNew) entry->second.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    return entry->second.get();
}

std::shared_ptr<Mixer::Voice> Mixer::Play(const AudioClip& clip, bool loop, float volume) {
    onPlay.Invoke(clip);
    return m_voices.emplace_back(std::make_shared<Voice>(Voice{&clip, loop, volume}));
}

void Mixer::Advance(float seconds, bool suspended) {
    for (const auto& voice : m_voices) {
        const bool held = suspended || m_paused || voice->paused;
        // The device comes before the ageing, because IsDue needs `played` to be still 0.
        if (m_hasDevice) IsTune(*voice->clip) ? Stream(*voice, held) : Sound(*voice, held);
        if (!held) voice->played += seconds;
        // The device is left to finish the clip, which it began a moment later.
        if (!voice->loop && voice->played >= voice->clip->length) voice->ended = true;
    }
    std::erase_if(m_voices, [](const auto& voice) { return voice->ended; });
}

// The device may finish a clip and hand its channel on while the old voice is still in the list.
// Without this, that voice would go on setting the volume and pause of the new sound. Once aged, a
// voice reset to -1 is not due, so it does not start again.
void Mixer::Vacate(int channel) {
    for (const auto& voice : m_voices) {
        if (voice->channel == channel) voice->channel = -1;
    }
}

void Mixer::Stream(Voice& voice, bool held) {
    if (voice.IsDue() && !held) {
        Vacate(STREAM);
        m_tune.reset();
        m_tune = std::shared_ptr<Mix_Music>(Mix_LoadMUS(voice.clip->file.c_str()), Mix_FreeMusic);
        Mix_VolumeMusic(VolumeOf(voice));
        if (m_tune && Mix_PlayMusic(static_cast<Mix_Music*>(m_tune.get()), voice.loop ? -1 : 1) == 0)
            voice.channel = STREAM;
    }
    // A tune that was displaced, or failed to load, stops here: it goes on ageing in silence.
    if (voice.channel != STREAM) return;
    Mix_VolumeMusic(VolumeOf(voice));
    if (voice.ended) {
        Mix_HaltMusic();
    } else if (held != (Mix_PausedMusic() != 0)) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void Mixer::Sound(Voice& voice, bool held) {
    const int volume = VolumeOf(voice);
    if (voice.IsDue() && !held) {
        const int channel = Mix_GroupAvailable(-1);
        Mix_Chunk* chunk = Decoded(*voice.clip);
        // With all channels busy the voice is unheard, yet Advance still ages it.
        if (channel < 0 || !chunk) return;
        Vacate(channel);
        // A channel keeps the volume of its previous sound, so the new one is set before playing
        // starts.
        Mix_Volume(channel, volume);
        // Here 0 means no repeats, whereas Mix_PlayMusic takes 1 for a single play.
        voice.channel = Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
    }
    if (voice.channel < 0) return;
    Mix_Volume(voice.channel, volume);
    if (voice.ended) {
        Mix_HaltChannel(voice.channel);
    } else if (held != (Mix_Paused(voice.channel) != 0)) {
        held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    }
}

}  // namespace engine
