#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/audio/TypeSound.h"

namespace engine {
class AudioSource;
struct AudioClip;
struct Picture;
}  // namespace engine

/// One clip of `SFXManager`'s list, reached by its kind or by its id.
class SoundSingle : public engine::Component {
public:
    std::string id;
    /// Only for whoever edits the list.
    std::string name;
    const engine::Picture* icon = nullptr;
    const engine::AudioClip* audioClip = nullptr;
    float volumn = 1;
    engine::AudioSource* audioSource = nullptr;
    TypeSound typeSound{};

    static void Describe(engine::TypeInfo& type);
    /// Silent while the player's sound switch is off.
    void PlaySound() const;
};
