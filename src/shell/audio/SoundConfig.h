#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/defines/GameDefine.h"

/// What one sound event plays.
struct SoundConfigData {
    GameDefine::SOUND_EVENT sound_event{};
    /// The names of clips under "Sound/".
    std::vector<std::string> sound_list;
    GameDefine::SOUND_TYPE sound_type{};
    GameDefine::SOUND_PLAY_TYPE sound_play_type{};
    /// Applies on the pooled sources only.
    float volume = 1;
};

/// The sound table.
struct SoundConfig {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<SoundConfigData> dataArray;

    /// By its resource path without ".json". A file that cannot be read gives an empty table, and a row that cannot be
    /// read is left out; either says so on the log, naming the file.
    static SoundConfig Load(std::string_view path);
    /// The event's first row, or null.
    const SoundConfigData* GetSoundConfig(GameDefine::SOUND_EVENT eventId) const;
    /// Whether the clip follows the music switch: it belongs to one of the three tunes, or to a form's loop.
    bool IsBGMusic(std::string_view soundName) const;
};
