/*
 * Lets buttons play a clip through a handler bound by name, asking the sound switch at each call
 * instead of keeping a copy of its state.
 */
#include "shell/audio/SFXUIManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "shell/settings/SoundSwitch.h"

void SFXUIManager::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("audioSource", &SFXUIManager::audioSource).Handler("PlaySound", &SFXUIManager::PlaySound);
}

void SFXUIManager::OnCreate() {
    SoundSwitch::Set(/*isBGM=*/false, SoundSwitch::IsOn(/*isBGM=*/false));
}

void SFXUIManager::PlaySound(const engine::AudioClip* sound) {
    if (sound && SoundSwitch::IsOn(/*isBGM=*/false)) audioSource->PlayOneShot(*sound);
}
