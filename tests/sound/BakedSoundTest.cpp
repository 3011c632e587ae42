// Measures the baked clips as the player's mixer decodes them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Sound = std::span<const float>;

constexpr int kSampleRate = 44100;
const std::filesystem::path kResources = RESOURCE_DIR;

json ReadJson(const std::string& path) {
    return json::parse(std::ifstream(kResources / path));
}

// Full scale, 1, gives 0 dB and half of it about -6. Silence gives minus infinity, which fails
// every lower limit.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double Seconds(Sound sound) {
    return static_cast<double>(sound.size()) / kSampleRate;
}

// The lowest sample is negated so that both directions count: samples from -0.5 to 0.3 peak at
// 0.5. The sound must not be empty.
double Peak(Sound sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return std::max(-lowest, highest);
}

double Rms(Sound sound) {
    // The start value 0.0 makes the sum a double; an integer 0 would cut off each step of it.
    const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(sound.size()));
}

/// The level of the loudest tenth of a second, in dBFS.
double Loudness(Sound sound) {
    // A window is 4410 samples, or the whole sound if that is shorter. Windows overlap by half, so
    // 10000 samples are measured from 0, 2205 and 4410, and a short burst is not split between two
    // of them.
    const std::size_t window = std::min<std::size_t>(kSampleRate / 10, sound.size());
    double loudest = 0;
    for (std::size_t start = 0; start + window <= sound.size(); start += window / 2) {
        loudest = std::max(loudest, Rms(sound.subspan(start, window)));
    }
    return Decibels(loudest);
}

// Gives the steepest change between neighbouring samples, the measure for whether a loop's join
// stands out from the sound around it.
double LargestStep(Sound sound) {
    float largest = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    return largest;
}

class BakedSound : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy driver lets the device open on a machine without sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Loaded clips are converted to the format of the open device, and the final 0 forbids any
        // other than this one. Decode relies on it when it reads mono floats.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    static void TearDownTestSuite() { Mix_CloseAudio(); }

    std::vector<float> Decode(const std::string& name) const {
        const std::filesystem::path file = kResources / m_index.at(name).at("file").get<std::string>();
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // The length is in bytes, so 8820 bytes are 2205 samples. They are copied before the chunk
        // that owns them is freed.
        std::vector<float> samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }

    // Decodes only the first clip of the event and throws if the event has no row.
    std::vector<float> DecodeEvent(const std::string& event) const {
        for (const json& row : m_rows) {
            if (row.at("sound_event") == event) return Decode(row.at("sound_list").at(0));
        }
        throw std::runtime_error("no row for " + event);
    }

    const json m_index = ReadJson("Sound/index.json");
    const json m_rows = ReadJson("Config/SoundConfig.json").at("dataArray");
};

// Clips are stopped, and told to be music, by name: a shared one would tie two events together.
TEST_F(BakedSound, EveryEventHasClipsOfItsOwn) {
    std::set<std::string> events;
    std::set<std::string> clips;
    for (const json& row : m_rows) {
        events.insert(row.at("sound_event").get<std::string>());
        EXPECT_FALSE(row.at("sound_list").empty()) << row;
        for (const json& clip : row.at("sound_list")) {
            EXPECT_TRUE(m_index.contains(clip)) << clip;
            // The set spans all rows, so a clip fails here whether it is repeated within one event
            // or used by two.
            EXPECT_TRUE(clips.insert(clip.get<std::string>()).second) << clip;
        }
    }
    EXPECT_EQ(events.size(), 96u);
}

TEST_F(BakedSound, EveryUiSoundIsShortAndStartsAtOnce) {
    for (const char* name : {"buttonClick", "sfxChange", "sfxChest", "sfxClaim", "sfxClose", "sfxOpenChest", "sfxPopUp",
                             "sfxPurchase", "sfxReward", "sfxSelect", "sfxTab", "sfxTab1", "sfxTab2", "sfxTab3",
                             "sfxTab4", "sfxTab5", "sfxTab6", "sfxTimer", "sfxToogle"}) {
        const std::vector<float> sound = Decode(name);
        EXPECT_LT(Seconds(sound), 2.5) << name;
        // The first twentieth of a second, 2205 samples, must already rise above -35 dBFS; the
        // clip has to be at least that long.
        EXPECT_GT(Decibels(Peak(Sound(sound).first(kSampleRate / 20))), -35) << name;
    }
}

TEST_F(BakedSound, EveryClipIsAudibleDistinctUnclippedAndAsLongAsListed) {
    // Keyed by the samples themselves: a clip identical to an earlier one finds that entry in
    // place, and the names then differ.
    std::map<std::vector<float>, std::string> heard;
    for (const auto& [name, entry] : m_index.items()) {
        SCOPED_TRACE(name);
        const std::vector<float> sound = Decode(name);
        ASSERT_FALSE(sound.empty());
        // Half a sample of tolerance allows for rounding in the listed length, but not for a
        // missing sample.
        EXPECT_NEAR(Seconds(sound), entry.at("length").get<double>(), 0.5 / kSampleRate);
        EXPECT_LT(Decibels(Peak(sound)), -3);
        EXPECT_GT(Loudness(sound), -31);
        EXPECT_EQ(heard.emplace(sound, name).first->second, name);
    }
}

TEST_F(BakedSound, OneShotsStartAndEndWithoutAClick) {
    for (const json& row : m_rows) {
        // Music is left out, as its ends are judged by how they join.
        if (row.at("sound_type") == "MUSIC") continue;
        const std::vector<float> sound = Decode(row.at("sound_list").at(0));
        // A clip that begins or ends away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::max(std::abs(sound.front()), std::abs(sound.back())), 0.005) << row;
    }
}

TEST_F(BakedSound, LoopsJoinWithoutAClickOrAGap) {
    const std::map<std::string, double> shortest{{"bgMusic", 30},        {"igMusic", 30},       {"fortuneMusic", 30},
                                                 {"wavelornSound", 2},   {"fireGiantSound", 2}, {"riderExistSound", 2},
                                                 {"GaintMovingSound", 2}};
    // 88 samples, or two milliseconds, on each side of the join.
    constexpr std::size_t kBesideJoin = kSampleRate / 500;
    constexpr double kInaudibleStep = 0.001;
    for (const auto& [event, seconds] : shortest) {
        SCOPED_TRACE(event);
        const std::vector<float> loop = DecodeEvent(event);
        ASSERT_GE(Seconds(loop), seconds);
        const Sound end = Sound(loop).last(kBesideJoin);
        const Sound start = Sound(loop).first(kBesideJoin);
        // The jump from the last sample to the first may be 1.5 times the steepest step nearby:
        // where that is 0.02, up to 0.03 passes. The fixed floor keeps very quiet joins from
        // failing over steps that cannot be heard.
        EXPECT_LE(std::abs(start.front() - end.back()),
                  std::max({1.5 * LargestStep(end), 1.5 * LargestStep(start), kInaudibleStep}));
        // A loop that fades out would leave a gap at each turn, so its last quarter second may lie
        // at most 20 dB below the level of the whole.
        EXPECT_GT(Decibels(Rms(Sound(loop).last(kSampleRate / 4))), Decibels(Rms(loop)) - 20);
    }
}

TEST_F(BakedSound, MusicLiesWellUnderTheActionAndLeavesRoomForAJumpingHorde) {
    const std::vector<float> music = DecodeEvent("igMusic");
    for (const char* event : {"Bomb_Exp", "Flip_Car_4", "Eat_Human_1", "GainBonus"}) {
        // Compares the loudest tenth of a second of each effect with the average level of the
        // music, and asks for more than 6 dB, about twice the amplitude.
        EXPECT_GT(Loudness(DecodeEvent(event)), Decibels(Rms(music)) + 6) << event;
    }

    // However large the horde, about this many members are heard; at worst they take off in the same frame.
    constexpr int kVoices = 6;
    for (const char* event : {"ZombieJumpNormal", "Ninja_Jump", "Quaterback_Jump", "Gold_Jump", "Rider_Jump"}) {
        // The peaks are simply added, as if all voices reached them at once. With music at 0.1,
        // each jump must peak below 0.15 to stay under full scale.
        EXPECT_LT(kVoices * Peak(DecodeEvent(event)) + Rms(music), 1) << event;
    }
}

}  // namespace
