#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

/// Applies the saved sound switch when it is created, and plays the clips that buttons are bound to.
class SFXUIManager : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    /// Silent while the sound switch is off.
    void PlaySound(const engine::AudioClip* sound);

private:
    void OnCreate() override;

    engine::AudioSource* audioSource = nullptr;
};
