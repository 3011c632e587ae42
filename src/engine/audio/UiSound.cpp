#include "engine/audio/UiSound.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace engine::UiSound {
namespace {

struct State {
    float volume = 1;
    const AudioClip* last = nullptr;
    std::int64_t lastFrame = 0;
};

}  // namespace

void Play(std::string_view name) {
    auto& state = Shared<State>();
    const AudioClip* clip = AudioClip::Find(name);
    // A button and its handler may ask for the same sound; twice at once it would only be louder.
    if (!clip || state.volume <= 0 || (clip == state.last && state.lastFrame == Time::FrameCount())) return;
    state.last = clip;
    state.lastFrame = Time::FrameCount();
    Shared<Mixer>().Play(*clip, /*loop=*/false, state.volume);
}

void SetVolume(float volume) {
    Shared<State>().volume = volume;
}

float Volume() {
    return Shared<State>().volume;
}

}  // namespace engine::UiSound
