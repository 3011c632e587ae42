/*
 * Reads the sound table from JSON and tells which row belongs to an event and whether a clip is
 * music. Trouble with the file or its outer fields gives an empty table, while trouble within a
 * row costs only that row.
 */
#include "shell/audio/SoundConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/util/EnumName.h"

using namespace engine;

namespace {

template <class Enum>
Enum ReadEnum(const Json& row, const char* key) {
    const auto name = row.at(key).get<std::string>();
    // Tries the numbers from 0 up to the last until one has this name. An empty name skips the
    // search and ends in the error, whatever EnumName gives for a number without a name.
    for (int number = 0; number <= ENUM_LAST<Enum> && !name.empty(); ++number) {
        if (EnumName(static_cast<Enum>(number)) == name) return static_cast<Enum>(number);
    }
    throw Error("\"{}\" is no {}", name, key);
}

SoundConfigData ReadRow(const Json& row) {
    // Only sound_list may be missing and is then empty; without any of the other four keys the row
    // is refused.
    return {ReadEnum<GameDefine::SOUND_EVENT>(row, "sound_event"), row.value("sound_list", std::vector<std::string>()),
            ReadEnum<GameDefine::SOUND_TYPE>(row, "sound_type"),
            ReadEnum<GameDefine::SOUND_PLAY_TYPE>(row, "sound_play_type"), row.at("volume").get<float>()};
}

bool IsMusic(GameDefine::SOUND_EVENT event) {
    using enum GameDefine::SOUND_EVENT;
    // Depends on the order of the enum: an event inserted between these two becomes music unless
    // it is excluded here too.
    return event >= wavelornSound && event <= fortuneMusic && event != sfxInitZombie;
}

}  // namespace

SoundConfig SoundConfig::Load(std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    const auto unread = [](std::string_view why) {
        Log::Problem(fmt::format("{}; no event makes a sound", why));
        return SoundConfig{};
    };
    Json json;
    try {
        json = Resources::ReadJson(file);
    } catch (const std::exception& error) {
        return unread(error.what());
    }
    SoundConfig config;
    Json rows;
    try {
        config.SheetName = json.value("SheetName", "");
        config.WorksheetName = json.value("WorksheetName", "");
        rows = json.value("dataArray", Json::array());
        if (!rows.is_array()) throw Error("dataArray is no list");
    } catch (const std::exception& error) {
        return unread(fmt::format("{}: {}", file, error.what()));
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        // Caught row by row: if the second of three is bad, the log names dataArray[1] and the
        // other two are kept.
        try {
            config.dataArray.push_back(ReadRow(rows[index]));
        } catch (const std::exception& error) {
            Log::Problem(fmt::format("{}: dataArray[{}] is left out: {}", file, index, error.what()));
        }
    }
    return config;
}

const SoundConfigData* SoundConfig::GetSoundConfig(GameDefine::SOUND_EVENT eventId) const {
    const auto row = std::ranges::find(dataArray, eventId, &SoundConfigData::sound_event);
    // The pointer leads into dataArray and holds only until the table is changed or replaced.
    return row == dataArray.end() ? nullptr : &*row;
}

bool SoundConfig::IsBGMusic(std::string_view soundName) const {
    return std::ranges::any_of(dataArray, [&](const SoundConfigData& row) {
        // A clip listed by both a music event and an effect counts as music.
        return IsMusic(row.sound_event) && std::ranges::find(row.sound_list, soundName) != row.sound_list.end();
    });
}
