/*
 * Turns events of the sound table into playing clips. A name starts at once or waits in the delay
 * list until Update finds it due; then Admit checks the switches and counts a use of the clip, a
 * source plays it, and Record notes when it ends. Records leave through Drop, which gives the use
 * back and switches a pooled source off, so that it is free again. LoadResources has to come
 * first, since it fills both the table and the pool.
 */
#include "shell/audio/SimpleSoundManager.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr std::string_view soundConfigPath = "Config/SoundConfig";

// Due times and end times are both taken from this clock, so they must be compared with it and no
// other.
double Now() {
    return Time::Precise(/*real=*/false);
}

}  // namespace

void SimpleSoundManager::LoadResources() {
    soundConfig = SoundConfig::Load(soundConfigPath);
    // A second call reads the table anew but adds no sources. They start switched off because an
    // active source counts as taken.
    while (m_audioSourcePool.size() < m_numSourcePool) {
        Object& object = Object::Create("AudioSourceIns", &Owner());
        object.SetActive(false);
        m_audioSourcePool.push_back(&object.Add<AudioSource>());
    }
    if (!m_rootAudioSource) m_rootAudioSource = &Object::Create("RootAudioSource", &Owner()).Add<AudioSource>();
    currentAudioCursorPool = 0;
}

void SimpleSoundManager::PlayMusic(SOUND_EVENT eventId, bool isUsingOneSource, bool isLoop) {
    const SoundConfigData* row = soundConfig.GetSoundConfig(eventId);
    if (!row) return;
    // In a sequence each clip is due when those before it have run: lengths of 2, 3 and 1 seconds
    // give delays of 0, 2 and 5. A name without a clip adds nothing. Even the first one goes
    // through the delay list and so starts in Update.
    float delay = 0;
    for (const std::string& name : row->sound_list) {
        if (row->sound_play_type == GameDefine::SOUND_PLAY_TYPE::SEQUENCE) {
            PlayMusic(name, delay, row->volume, isLoop, isUsingOneSource);
            if (const AudioClip* clip = AudioClip::Find(name)) delay += clip->length;
        } else if (isUsingOneSource) {
            PlayMusicWithOptimize(name, row->volume);
        } else {
            PlayMusic(name, row->volume, isLoop);
        }
    }
}

void SimpleSoundManager::PlayMusic(const std::string& soundName, float volume, bool isLoop) {
    const AudioClip* clip = Admit(soundName);
    if (!clip) return;
    const bool isMusic = IsBGMusic(soundName);
    AudioSource* source = GetGameObjectOfClip(*clip, volume, isLoop || isMusic);
    // No record will be made, so the use that Admit counted is given back here.
    if (!source) return UnloadAudioClip(soundName);
    isMusic ? source->Play() : source->PlayOneShot(*clip);
    Record(*source, *clip);
}

void SimpleSoundManager::PlayMusic(const std::string& soundName, float delayTime, float volume, bool isLoop,
                                   bool isUsingOnSource) {
    m_DelaySoundList.push_back({Now() + delayTime, soundName, volume, isUsingOnSource, isLoop});
}

void SimpleSoundManager::PlayMusicWithOptimize(const std::string& soundName, float /*volume*/) {
    const AudioClip* clip = Admit(soundName);
    if (!clip) return;
    if (!m_rootAudioSource) return UnloadAudioClip(soundName);
    if (IsBGMusic(soundName)) {
        LoggerUtils::Log("Cannot optimized for bg music!!");
    } else {
        // Stopping a sound on the shared source switches the whole source off, so it has to be
        // switched on again before the next one.
        m_rootAudioSource->Owner().SetActive(true);
        m_rootAudioSource->PlayOneShot(*clip);
    }
    Record(*m_rootAudioSource, *clip);
}

const AudioClip* SimpleSoundManager::Admit(const std::string& soundName) {
    if (soundName.empty()) {
        LoggerUtils::Log("Sound empty");
        return nullptr;
    }
    LoggerUtils::LogFormat("Play Sound{0}", soundName);
    const bool isMusic = IsBGMusic(soundName);
    // Noted before the switch is checked, so that a tune asked for while the music is off is the
    // one TurnOnBGMusic starts.
    if (isMusic) m_PlayingBGMusic = soundName;
    if (isMusic ? m_IsPauseBGMusic : m_IsStopSFX) return nullptr;
    const AudioClip* clip = GetAudioClip(soundName);
    if (!clip) Log::Problem("Khong ton tai Audio Clip name = " + soundName);
    return clip;
}

AudioSource* SimpleSoundManager::GetGameObjectOfClip(const AudioClip& clip, float volume, bool isLoop) {
    const size_t count = m_audioSourcePool.size();
    for (size_t step = 0; step < count; ++step) {
        // The search wraps around: with 20 sources and the cursor at 18 it tries 18, 19, 0, 1 and
        // so on, each once.
        AudioSource* source = m_audioSourcePool[(currentAudioCursorPool + step) % count];
        if (source->Owner().IsActiveSelf()) continue;
        currentAudioCursorPool = (currentAudioCursorPool + 1) % count;
        source->clip = &clip;
        source->volume = volume;
        source->loop = isLoop;
        source->Owner().SetActive(true);
        return source;
    }
    return nullptr;
}

void SimpleSoundManager::Record(AudioSource& source, const AudioClip& clip) {
    // A loop's end time is never reached, so its record stays until it is stopped. A clip of 2
    // seconds started at 10 ends at 12.
    m_ClipInfoList.push_back(
        {&source, &clip, source.loop ? std::numeric_limits<double>::infinity() : Now() + clip.length});
}

template <class Predicate>
void SimpleSoundManager::Drop(bool silence, const Predicate& matches) {
    std::erase_if(m_ClipInfoList, [&](const ClipInfo& record) {
        AudioSource* source = record.audioSource;
        // A record whose source is gone is dropped without asking the predicate, so predicates may
        // use audioSource without a null check. When sounds merely end, the shared source stays
        // on, as others may still be playing on it.
        if (source && !matches(record)) return false;
        // Switching a source off stops it, and frees it if it is pooled.
        if (source && (silence || source != m_rootAudioSource)) source->Owner().SetActive(false);
        UnloadAudioClip(record.clip->name);
        return true;
    });
}

void SimpleSoundManager::Update() {
    // Ended sounds go first, so the sources they free can serve the sounds that fall due in the
    // same frame.
    Drop(/*silence=*/false, [now = Now()](const ClipInfo& record) { return now >= record.endsAt; });
    std::erase_if(m_DelaySoundList, [this](const DELAY_SOUND& sound) {
        if (Now() < sound.dueAt) return false;
        // What is called here must not add to m_DelaySoundList, which is being swept; the
        // overloads for an event or with a delay would do so.
        sound.playWithOneSource ? PlayMusicWithOptimize(sound.m_SoundName, sound.volume)
                                : PlayMusic(sound.m_SoundName, sound.volume, sound.m_isLoop);
        return true;
    });
}

void SimpleSoundManager::StopMusic(SOUND_EVENT eventId) {
    if (const SoundConfigData* row = soundConfig.GetSoundConfig(eventId)) {
        for (const std::string& name : row->sound_list) StopMusic(name);
    }
}

void SimpleSoundManager::StopMusic(std::string_view soundName) {
    // Records stand in the order of their start. The first match sets the flag and is dropped;
    // with three records of one clip the later two stay.
    bool found = false;
    Drop(/*silence=*/true,
         [&](const ClipInfo& record) { return record.clip->name == soundName && !std::exchange(found, true); });
}

void SimpleSoundManager::f_StopAllMusic() {
    Drop(/*silence=*/true, [](const ClipInfo&) { return true; });
}

void SimpleSoundManager::StopAllLoopMusic() {
    Drop(/*silence=*/true, [](const ClipInfo& record) { return record.audioSource->loop; });
}

bool SimpleSoundManager::IsLoopMusicPlay(SOUND_EVENT eventId) const {
    const SoundConfigData* row = soundConfig.GetSoundConfig(eventId);
    if (!row || row->sound_list.empty()) return false;
    for (const auto& [source, clip, endsAt] : m_ClipInfoList) {
        // The first looping record of the clip decides, and the source itself is asked, since a
        // record alone does not prove that it plays.
        if (source && source->loop && clip->name == row->sound_list.front()) return source->IsPlaying();
    }
    return false;
}

void SimpleSoundManager::TurnOffBGMusic() {
    Drop(/*silence=*/true, [this](const ClipInfo& record) { return IsBGMusic(record.clip->name); });
    m_IsPauseBGMusic = true;
}

void SimpleSoundManager::TurnOnBGMusic() {
    // The flag is cleared before the call, or Admit would refuse the tune. When the music is
    // already on, nothing is started a second time. Passing false for the loop changes nothing, as
    // PlayMusic loops music anyway.
    if (std::exchange(m_IsPauseBGMusic, false) && !m_PlayingBGMusic.empty()) PlayMusic(m_PlayingBGMusic, 1, false);
}

void SimpleSoundManager::TurnOffSFX() {
    Drop(/*silence=*/true, [this](const ClipInfo& record) { return !IsBGMusic(record.clip->name); });
    m_IsStopSFX = true;
}

const AudioClip* SimpleSoundManager::GetAudioClip(const std::string& filename) {
    const AudioClip* clip = AudioClip::Find(filename);
    // An entry that exists is left as it is and only counted up: the first use makes it 1, the
    // next 2.
    if (clip) ++m_AudioClipPool.try_emplace(filename, AUDIOCLIP_STRUCT{0, clip}).first->second.m_Count;
    return clip;
}

void SimpleSoundManager::UnloadAudioClip(std::string_view filename) {
    // The entry stays at a count of 0: the mixer keeps the samples, and the next use then allocates nothing.
    const auto entry = m_AudioClipPool.find(filename);
    if (entry != m_AudioClipPool.end() && entry->second.m_Count > 0) --entry->second.m_Count;
}
