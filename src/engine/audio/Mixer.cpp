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
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 48;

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
    m_decoder = {};
    Mix_HaltChannel(-1);
    m_decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!m_hasDevice) return;
    Mix_AllocateChannels(CHANNEL_COUNT);
    m_decoder = std::jthread([this](const std::stop_token& stop) {
        for (const auto& [name, clip] : m_clips) {
            if (!stop.stop_requested()) Decoded(clip);
        }
    });
}

const AudioClip* Mixer::Find(std::string_view name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : &found->second;
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
    const std::scoped_lock lock(m_decodedMutex);
    const auto [entry, isNew] = m_decoded.try_emplace(&clip);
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
        if (m_hasDevice) Sound(*voice, held);
        if (!held) voice->played += seconds;
        // The device is left to finish the clip, which it began a moment later.
        if (!voice->loop && voice->played >= voice->clip->length) voice->ended = true;
    }
    std::erase_if(m_voices, [](const auto& voice) { return voice->ended; });
}

void Mixer::Sound(Voice& voice, bool held) {
    const int volume = static_cast<int>(Clamp01(voice.volume) * MIX_MAX_VOLUME);
    if (voice.channel < 0 && voice.played == 0 && !held && !voice.ended) {
        const int channel = Mix_GroupAvailable(-1);
        Mix_Chunk* chunk = Decoded(*voice.clip);
        if (channel < 0 || !chunk) return;
        for (const auto& other : m_voices) {
            if (other->channel == channel) other->channel = -1;
        }
        Mix_Volume(channel, volume);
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
