#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/defines/GameDefine.h"

/// Chooses which of the three tunes plays, starts and stops the forms' loops, and owns the player's music switch.
class MusicManager : public Singleton_Template<MusicManager> {
public:
    using SOUND_EVENT = GameDefine::SOUND_EVENT;

    /// The tunes of the menu, the run and the lucky spin. One that plays already goes on; the others stop.
    void RunSoundBG() { RunTune(SOUND_EVENT::bgMusic); }
    void RunSoundIG() { RunTune(SOUND_EVENT::igMusic); }
    void RunSoundFortune() { RunTune(SOUND_EVENT::fortuneMusic); }
    /// The jingle follows the sound switch, not the music switch.
    void RunSoundResult();
    /// Stops the tunes and the jingle.
    void MuteAll();

    /// For the forms' loops.
    void PlaySound(SOUND_EVENT soundEvent, bool isLoop);
    void StopSound(SOUND_EVENT soundEvent);
    void StopSoundBonus();
    /// The global pause holds the loops, so pausing and resuming a run need nothing more.
    void OffSFXBonus() {}
    void OnSFXBonus() {}

    void OffSound();
    /// Starts, from its beginning, the tune of the view that is on show.
    void OnSound();

private:
    void Start() override;
    void RunTune(SOUND_EVENT tune);
    void StopAllBut(SOUND_EVENT kept);
};
