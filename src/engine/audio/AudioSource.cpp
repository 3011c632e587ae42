/*
 * Keeps handles on the voices it has started in the shared mixer and steers them through their
 * flags. An ended voice is marked here and dropped by the mixer, while LateUpdate forgets it and
 * gives the others the current loudness.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"

namespace engine {

void AudioSource::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop).Field("volume", &AudioSource::volume);
}

void AudioSource::Play() {
    for (const Playing& playing : m_playing) {
        // The old voice is just marked, and leaves the list in LateUpdate; one-shots play on.
        if (!playing.isOneShot) playing.voice->ended = true;
    }
    if (clip) Begin(*clip, 1, /*isOneShot=*/false);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    // A voice keeps `played` at 0 until the mixer first ages it, which is what "this frame" rests
    // on. While voices are held they do not age, so the limit then spans several frames.
    const auto hasJustBegun = [&](const Playing& each) { return each.voice->clip == &shot && each.voice->played == 0; };
    if (std::ranges::count_if(m_playing, hasJustBegun) < MOST_EQUAL_SHOTS_A_FRAME) {
        Begin(shot, volumeScale, /*isOneShot=*/true);
    }
}

void AudioSource::Begin(const AudioClip& sound, float volumeScale, bool isOneShot) {
    if (!IsRunning()) return;
    m_playing.push_back(
        {Shared<Mixer>().Play(sound, loop && !isOneShot, Loudness() * volumeScale), volumeScale, isOneShot});
}

void AudioSource::Stop() {
    for (const Playing& playing : m_playing) playing.voice->ended = true;
    m_playing.clear();
}

void AudioSource::SetPaused(bool paused) {
    for (const Playing& playing : m_playing) playing.voice->paused = paused;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_playing,
                               [](const Playing& each) { return !each.voice->ended && !each.voice->paused; });
}

void AudioSource::LateUpdate() {
    std::erase_if(m_playing, [](const Playing& playing) { return playing.voice->ended; });
    for (const Playing& playing : m_playing) playing.voice->volume = Loudness() * playing.volumeScale;
}

}  // namespace engine
