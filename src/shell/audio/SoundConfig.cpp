#include "shell/audio/SoundConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "foundation/util/EnumName.h"

using namespace engine;

namespace {

template <class Enum>
Enum ReadEnum(const Json& row, const char* key) {
    const auto name = row.at(key).get<std::string>();
    for (int number = 0; number <= ENUM_LAST<Enum> && !name.empty(); ++number) {
        if (EnumName(static_cast<Enum>(number)) == name) return static_cast<Enum>(number);
    }
    throw Error("\"{}\" is no {}", name, key);
}

bool IsMusic(GameDefine::SOUND_EVENT event) {
    using enum GameDefine::SOUND_EVENT;
    return event >= wavelornSound && event <= fortuneMusic && event != sfxInitZombie;
}

}  // namespace

SoundConfig SoundConfig::Load(std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    const Json json = Resources::ReadJson(file);
    try {
        SoundConfig config{json.value("SheetName", ""), json.value("WorksheetName", ""), {}};
        for (const Json& row : json.value("dataArray", Json::array())) {
            config.dataArray.push_back({ReadEnum<GameDefine::SOUND_EVENT>(row, "sound_event"),
                                        row.value("sound_list", std::vector<std::string>()),
                                        ReadEnum<GameDefine::SOUND_TYPE>(row, "sound_type"),
                                        ReadEnum<GameDefine::SOUND_PLAY_TYPE>(row, "sound_play_type"),
                                        row.at("volume").get<float>()});
        }
        return config;
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
}

const SoundConfigData* SoundConfig::GetSoundConfig(GameDefine::SOUND_EVENT eventId) const {
    const auto row = std::ranges::find(dataArray, eventId, &SoundConfigData::sound_event);
    return row == dataArray.end() ? nullptr : &*row;
}

bool SoundConfig::IsBGMusic(std::string_view soundName) const {
    return std::ranges::any_of(dataArray, [&](const SoundConfigData& row) {
        return IsMusic(row.sound_event) && std::ranges::find(row.sound_list, soundName) != row.sound_list.end();
    });
}
