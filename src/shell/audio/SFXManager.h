#pragma once

#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "shell/audio/TypeSound.h"

namespace engine {
class AudioSource;
}
class SoundSingle;

/// Owns the player's sound switch, gives zombies and humans their voices, and plays the clips of its `SoundSingle`
/// children.
class SFXManager : public Singleton_Template<SFXManager> {
public:
    /// Above this many members, the horde thins out its jump sounds.
    int maxMultiSoundJump = 6;

    static void Describe(engine::TypeInfo& type);

    /// What is not listed plays nothing.
    void PlaySound(TypeSound soundIndex) const;
    void PlaySound(std::string_view soundID) const;
    /// Zombies count from 1 to 11 and humans from 1 to 10; other numbers play nothing.
    void PlaySoundZombieInit(int idZombie) const;
    void PlaySoundEatHuman(int idHuman) const;
    void PlaySoundHelpHuman(int idHuman) const;

    void OffSound();
    void OnSound();

    /// Appends an empty entry, as a new child.
    SoundSingle& AddSoundSingle();
    void ClearAllSound();

private:
    void OnCreate() override;

    engine::AudioSource* sfxAudio = nullptr;
    std::vector<SoundSingle*> sounds;
};
