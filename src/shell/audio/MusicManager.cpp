/*
 * Chooses which music track plays and keeps the others silent. Starting a tune stops the rest of
 * TRACKS, while the loops in FORM_LOOPS are stopped separately. The player's stored music setting
 * is checked before a tune starts, and OffSound and OnSound change that setting together with the
 * playback.
 */
#include "shell/audio/MusicManager.h"

#include "foundation/player/LocalPlayerProfile.h"
#include "run/PlayerRecord.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/views/ViewManager.h"

namespace {

using enum GameDefine::SOUND_EVENT;

constexpr std::array TRACKS{resultMusic, fortuneMusic, igMusic, bgMusic};
constexpr std::array FORM_LOOPS{wavelornSound, fireGiantSound, riderExistSound, GaintMovingSound};

SimpleSoundManager& Sounds() {
    return *SimpleSoundManager::Instance();
}

}  // namespace

void MusicManager::Start() {
    if (!Player().BGMStatus()) return Sounds().TurnOffBGMusic();
    Sounds().TurnOnBGMusic();
    RunSoundBG();
}

void MusicManager::RunTune(SOUND_EVENT tune) {
    if (!Player().BGMStatus()) return;
    // A tune that is already looping is left alone, so asking for it again does not restart it.
    if (!Sounds().IsLoopMusicPlay(tune)) Sounds().PlayMusic(tune, false, true);
    StopAllBut(tune);
}

void MusicManager::RunSoundResult() {
    // Depends on the sound setting and not on the music setting, so the result tune can play with
    // the music off.
    if (!Player().SoundStatus()) return;
    Sounds().PlayMusic(resultMusic, false, false);
    StopAllBut(resultMusic);
}

void MusicManager::StopAllBut(SOUND_EVENT kept) {
    for (const SOUND_EVENT track : TRACKS) {
        if (track != kept) StopSound(track);
    }
}

void MusicManager::MuteAll() {
    for (const SOUND_EVENT track : TRACKS) StopSound(track);
}

void MusicManager::PlaySound(SOUND_EVENT soundEvent, bool isLoop) {
    if (Player().BGMStatus()) Sounds().PlayMusic(soundEvent, false, isLoop);
}

void MusicManager::StopSound(SOUND_EVENT soundEvent) {
    // The forms stop their loops as they are destroyed, which at quit may be after the sound manager.
    if (SimpleSoundManager* sounds = SimpleSoundManager::Instance()) sounds->StopMusic(soundEvent);
}

void MusicManager::StopSoundBonus() {
    for (const SOUND_EVENT loop : FORM_LOOPS) StopSound(loop);
}

void MusicManager::OffSound() {
    Sounds().TurnOffBGMusic();
    // The form loops are not in TRACKS, so MuteAll alone would leave them playing.
    StopSoundBonus();
    MuteAll();
    Player().SetBGMStatus(false);
}

void MusicManager::OnSound() {
    if (Sounds().isPauseBGMusic()) {
        Sounds().TurnOnBGMusic();
        StopSoundBonus();  // what that replayed may be the loop of a form that has ended
    }
    // Clears the tracks first, so that the tune chosen below plays alone.
    MuteAll();
    const bool inMenu = ViewManager::Instance()->IsVisible(ViewIndex::MainMenu);
    const bool inRun = ViewManager::Instance()->IsVisible(ViewIndex::InGame);
    const SOUND_EVENT tune = inRun ? igMusic : bgMusic;
    // While the menu and the run both show, no tune is started. Otherwise a visible run gets
    // igMusic, and everything else bgMusic.
    if (!(inMenu && inRun) && !Sounds().IsLoopMusicPlay(tune)) Sounds().PlayMusic(tune, false, false);
    Player().SetBGMStatus(true);
}
