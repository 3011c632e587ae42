/*
 * Reads the two switches from the player's profile and passes changes to the manager of the music
 * or of the sounds.
 */
#include "shell/settings/SoundSwitch.h"

#include "foundation/player/LocalPlayerProfile.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SFXManager.h"

bool SoundSwitch::IsOn(bool isBGM) {
    const UserData& player = LocalPlayerProfile::Instance()->gameData();
    return isBGM ? player.BGMStatus() : player.SoundStatus();
}

void SoundSwitch::Set(bool isBGM, bool on) {
    // The lambda is generic because the two managers are different classes that share these method
    // names.
    const auto apply = [on](auto* manager) { on ? manager->OnSound() : manager->OffSound(); };
    isBGM ? apply(MusicManager::Instance()) : apply(SFXManager::Instance());
}
