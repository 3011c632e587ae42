#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Json.h"

namespace engine {

/// The id of an animator's trigger or bool: the hash of its name.
struct AnimKey {
    std::uint32_t hash = 2166136261U;

    constexpr AnimKey(std::string_view name) {
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    constexpr AnimKey(const char* name) : AnimKey(std::string_view(name)) {}
    bool operator==(const AnimKey&) const = default;
};

/// How far a part is from its rest.
struct Pose {
    enum Channel { X, Y, ROTATION, SCALE, SCALE_X, SCALE_Y, ALPHA, BRIGHTNESS, CHANNEL_COUNT };
    std::array<float, CHANNEL_COUNT> values{0, 0, 0, 1, 1, 1, 1, 1};
};

/// One movement, and one state of the state machine.
struct Clip {
    struct Key {
        float time;
        float value;
        Ease ease;
    };
    struct Curve {
        /// An index into `ClipSet::targets`.
        int target;
        Pose::Channel channel;
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };
    struct Cue {
        float time;
        std::string handler;
    };
    /// Parameters are bits, in the order of `ClipSet::parameters`.
    struct Transition {
        int to;
        std::uint64_t mustBeSet;
        std::uint64_t mustBeClear;
        float exit;
        float blend;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    bool randomStart = false;
    std::uint64_t clears = 0;
    std::vector<Curve> curves;
    /// Sorted by time.
    std::vector<Cue> events;
    /// Those that leave this clip, in the order in which they are tried.
    std::vector<Transition> transitions;
};

/// The clips and the state machine of one ".anim.json" file; docs/art.md describes it. Valid as long as the app.
struct ClipSet {
    std::vector<Clip> clips;
    int entry = 0;
    /// The names of the parts and children that the clips move.
    std::vector<std::string> targets;
    std::vector<AnimKey> parameters;
    std::uint64_t triggers = 0;

    /// By its path without the extension. Throws, naming the file, when it is missing or malformed.
    static const ClipSet& Get(std::string_view path);

    /// -1 when there is no such clip.
    int IndexOf(std::string_view clip) const;
    /// 0 when there is no such parameter.
    std::uint64_t BitOf(AnimKey parameter) const;
};

}  // namespace engine
