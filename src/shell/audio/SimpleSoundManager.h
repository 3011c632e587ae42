#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameMap.h"
#include "foundation/core/Singleton.h"
#include "shell/audio/SoundConfig.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

/// Plays the sound table's events, on a pool of sources or on one shared source for short effects. It has one switch
/// for the music and one for all else, and saves neither.
class SimpleSoundManager : public Singleton_Template<SimpleSoundManager> {
public:
    using SOUND_EVENT = GameDefine::SOUND_EVENT;
    static constexpr int m_numSourcePool = 20;

    /// Reads the table and makes the sources. Until then, events play nothing.
    void LoadResources();

    /// Effects are asked for with (true, false), music with (false, true).
    void PlayMusic(SOUND_EVENT eventId, bool isUsingOneSource = true, bool isLoop = false);
    /// On a pooled source; nothing when none is free. Music always loops.
    void PlayMusic(const std::string& soundName, float volume, bool isLoop);
    /// After that much game time.
    void PlayMusic(const std::string& soundName, float delayTime, float volume, bool isLoop, bool isUsingOnSource);
    /// Once on the shared source, at full volume whatever is asked for. It refuses music.
    void PlayMusicWithOptimize(const std::string& soundName, float volume);

    /// Each stops only the oldest playing of a clip, and with it all else on the same source.
    void StopMusic(SOUND_EVENT eventId);
    void StopMusic(std::string_view soundName);
    void f_StopAllMusic();
    void StopAllLoopMusic();

    /// Whether the event's first clip is playing in a loop.
    bool IsLoopMusicPlay(SOUND_EVENT eventId) const;
    bool IsBGMusic(std::string_view soundName) const { return soundConfig.IsBGMusic(soundName); }

    bool isPauseBGMusic() const { return m_IsPauseBGMusic; }
    void TurnOffBGMusic();
    /// Also starts the music that was last asked for.
    void TurnOnBGMusic();
    void SwitchOnOffBGMusic() { m_IsPauseBGMusic ? TurnOnBGMusic() : TurnOffBGMusic(); }
    bool isStopSFX() const { return m_IsStopSFX; }
    void TurnOffSFX();
    void TurnOnSFX() { m_IsStopSFX = false; }
    void SwitchOnOffSFX() { m_IsStopSFX ? TurnOnSFX() : TurnOffSFX(); }

    /// Counts one more user of the clip; null when there is none of that name.
    const engine::AudioClip* GetAudioClip(const std::string& filename);
    void UnloadAudioClip(std::string_view filename);
    /// Buttons bring their own sounds, so there is nothing to set up.
    static void InitDefaultSoundForUI(engine::Object& /*ui*/) {}

private:
    struct AUDIOCLIP_STRUCT {
        int m_Count;
        const engine::AudioClip* m_Clip;
    };
    /// A clip that has been started, and has neither ended nor been stopped.
    struct ClipInfo {
        engine::Weak<engine::AudioSource> audioSource;
        const engine::AudioClip* clip;
        /// In game time; infinite for a loop.
        double endsAt;
    };
    struct DELAY_SOUND {
        double dueAt;
        std::string m_SoundName;
        float volume;
        bool playWithOneSource;
        bool m_isLoop;
    };

    void Update() override;
    /// The clip, if the name and the switches allow it to play.
    const engine::AudioClip* Admit(const std::string& soundName);
    /// A free pooled source, prepared and switched on, or null.
    engine::AudioSource* GetGameObjectOfClip(const engine::AudioClip& clip, float volume, bool isLoop);
    void Record(engine::AudioSource& source, const engine::AudioClip& clip);
    /// Drops the matching records; with `silence` also on the shared source, whose other sounds then end too.
    template <class Predicate>
    void Drop(bool silence, const Predicate& matches);

    engine::NameMap<AUDIOCLIP_STRUCT> m_AudioClipPool;
    std::vector<engine::AudioSource*> m_audioSourcePool;
    engine::AudioSource* m_rootAudioSource = nullptr;
    SoundConfig soundConfig;
    std::vector<ClipInfo> m_ClipInfoList;
    std::vector<DELAY_SOUND> m_DelaySoundList;
    bool m_IsPauseBGMusic = false;
    bool m_IsStopSFX = false;
    std::string m_PlayingBGMusic;
    size_t currentAudioCursorPool = 0;
};
