/*
 * Plays effects by two routes: a kind or an id leads to a SoundSingle child with its own clip,
 * while a zombie's or human's number leads to an event that SimpleSoundManager plays. The list of
 * children is gathered on creation and afterwards changed by AddSoundSingle and ClearAllSound. The
 * sound switch is passed on to three places together: the sound manager, the player's profile and
 * the volume of the UI sounds.
 */
#include "shell/audio/SFXManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/audio/SoundSingle.h"

using namespace engine;

namespace {

using SOUND_EVENT = GameDefine::SOUND_EVENT;

/// Plays the event that is number `variant`, counted from 1, of those from `first` to `last`.
void PlayVariant(SOUND_EVENT first, SOUND_EVENT last, int variant) {
    // Comparing offsets keeps a huge number from overflowing. For InitZombie1 to InitZombie11, 11
    // gives the offset 10 and passes, 12 gives 11 and is dropped. The events must be numbered in
    // order and without gaps.
    if (variant < 1 || variant - 1 > static_cast<int>(last) - static_cast<int>(first)) return;
    const auto event = static_cast<SOUND_EVENT>(static_cast<int>(first) + variant - 1);
    SimpleSoundManager::Instance()->PlayMusic(event, true, false);
}

}  // namespace

void SFXManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("sfxAudio", &SFXManager::sfxAudio).Field("maxMultiSoundJump", &SFXManager::maxMultiSoundJump);
}

void SFXManager::OnCreate() {
    sounds = Owner().GetAllInChildren<SoundSingle>();
}

void SFXManager::PlaySound(TypeSound soundIndex) const {
    const auto entry = std::ranges::find(sounds, soundIndex, &SoundSingle::typeSound);
    if (entry == sounds.end()) return LoggerUtils::LogFormat("Sound Index:{0}", EnumName(soundIndex));
    (*entry)->PlaySound();
}

void SFXManager::PlaySound(std::string_view soundID) const {
    const auto entry = std::ranges::find(sounds, soundID, &SoundSingle::id);
    if (entry == sounds.end()) return LoggerUtils::LogErrorFormat("Missing sound: {0}", soundID);
    (*entry)->PlaySound();
}

void SFXManager::PlaySoundZombieInit(int idZombie) const {
    PlayVariant(SOUND_EVENT::InitZombie1, SOUND_EVENT::InitZombie11, idZombie);
}

void SFXManager::PlaySoundEatHuman(int idHuman) const {
    PlayVariant(SOUND_EVENT::Eat_Human_1, SOUND_EVENT::Eat_Human_10, idHuman);
}

void SFXManager::PlaySoundHelpHuman(int idHuman) const {
    PlayVariant(SOUND_EVENT::HelpHuman1, SOUND_EVENT::HelpHuman10, idHuman);
}

void SFXManager::OffSound() {
    // This also cuts off the effects that are playing; OnSound does not bring them back.
    SimpleSoundManager::Instance()->TurnOffSFX();
    LocalPlayerProfile::Instance()->gameData().SetSoundStatus(false);
    UiSound::SetVolume(0);
}

void SFXManager::OnSound() {
    SimpleSoundManager::Instance()->TurnOnSFX();
    LocalPlayerProfile::Instance()->gameData().SetSoundStatus(true);
    UiSound::SetVolume(1);
}

SoundSingle& SFXManager::AddSoundSingle() {
    // The name takes the count before the entry is added, so an empty list gives Sound_0.
    auto& entry = Object::Create(fmt::format("Sound_{}", sounds.size()), &Owner()).Add<SoundSingle>();
    entry.audioSource = sfxAudio;
    sounds.push_back(&entry);
    return entry;
}

void SFXManager::ClearAllSound() {
    // The list is emptied before the first child is destroyed, so it holds no pointer to a
    // destroyed one.
    for (const SoundSingle* entry : std::exchange(sounds, {})) entry->Owner().Destroy();
}
