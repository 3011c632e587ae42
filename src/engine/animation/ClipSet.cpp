/*
 * Reads animation files into clip sets and keeps each set under its path, so that later requests
 * share it. A file is first merged over the files it builds on, then a Reader turns the JSON into
 * indices and bits. Its order is fixed: parameters come before the clips, which name them, and
 * clips before the entry and the transitions, which name clips. Whatever goes wrong on the way is
 * thrown again with the path of the requested file in front. During play, curves are evaluated
 * between their keys.
 */
#include "engine/animation/ClipSet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

constexpr int MAX_BASE_DEPTH = 16;

// Get hands out references into this map, so a set must not be removed or replaced once it is
// stored.
struct Library {
    NameMap<ClipSet> sets;
};

Json ReadWithBases(const std::string& path, int depth = 0) {
    if (depth > MAX_BASE_DEPTH) throw Error("it builds on itself");
    Json json = Resources::ReadJson(path + ".anim.json");
    if (!json.contains("base")) return json;
    Json merged = ReadWithBases(json["base"], depth + 1);
    // The file's own members win. A merge patch goes into objects member by member, but replaces
    // arrays whole and removes members set to null: a file with its own "transitions" loses all
    // those of its base.
    merged.merge_patch(json);
    return merged;
}

Json WithLikes(const Json& clips, const std::string& name, int depth = 0) {
    // The depth limit ends a ring of clips that are like each other, with the same error as a
    // missing name. Clips of a base file can be named too, since the files are merged before.
    if (!clips.contains(name) || depth > MAX_BASE_DEPTH) throw Error("there is no clip \"{}\" to be like", name);
    if (!clips[name].contains("like")) return clips[name];
    Json merged = WithLikes(clips, clips[name]["like"], depth + 1);
    merged.merge_patch(clips[name]);
    return merged;
}

template <class T>
T Named(const NameMap<T>& values, const std::string& name, std::string_view kind) {
    if (!values.contains(name)) throw Error("there is no {} \"{}\"", kind, name);
    return values.at(name);
}

std::vector<Clip::Key> ReadKeys(const Json& json) {
    static const NameMap<Ease> EASES{{"smooth", Ease::InOutSine}, {"linear", Ease::Linear}, {"step", Ease::Step},
                                     {"in", Ease::InQuad},        {"out", Ease::OutQuad},   {"back", Ease::OutBack},
                                     {"bounce", Ease::OutBounce}};
    // A bare number holds for the whole clip, as one key does for any time.
    if (json.is_number()) return {{0, json, Ease::Step}};
    std::vector<Clip::Key> keys;
    for (const Json& key : json) {
        // A key is time, value and, if given, the ease of the way that leads to it from the key
        // before.
        keys.push_back({key.at(0), key.at(1), Named(EASES, key.size() > 2 ? key[2] : "smooth", "ease")});
    }
    // ValueAt relies on both: it reads the first key unasked and searches by time. Two keys may
    // share a time, which makes a jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::time)) throw Error("bad keys {}", json.dump());
    return keys;
}

// Good for one file: Read moves the finished set out.
class Reader {
public:
    ClipSet Read(const Json& json) {
        // Triggers and bools share one row of bits; the mask of triggers tells which of them a
        // transition uses up.
        for (const std::string name : json.value("triggers", Json::array())) m_set.triggers |= Declare(name);
        for (const std::string name : json.value("bools", Json::array())) Declare(name);
        for (const auto& [name, clip] : json.at("clips").items()) ReadClip(name, WithLikes(json["clips"], name));
        m_set.entry = ClipIndex(json.at("entry"));
        for (const Json& transition : json.value("transitions", Json::array())) ReadTransition(transition);
        return std::move(m_set);
    }

private:
    std::uint64_t Declare(const std::string& name) {
        // Each parameter is one bit of a 64-bit mask.
        if (m_set.parameters.size() == 64) throw Error("more than 64 parameters");
        m_set.parameters.emplace_back(name);
        // A name declared twice gets the bit of its first place.
        return Bit(name);
    }

    std::uint64_t Bit(const std::string& name) const {
        const auto bit = m_set.BitOf(AnimKey(name));
        if (bit == 0) throw Error("there is no parameter \"{}\"", name);
        return bit;
    }

    int ClipIndex(const std::string& name) const {
        const int index = m_set.IndexOf(name);
        if (index < 0) throw Error("there is no clip \"{}\"", name);
        return index;
    }

    int TargetIndex(const std::string& name) {
        // Targets are listed when first named and never reordered, so the indices in earlier
        // curves stay right.
        if (std::ranges::count(m_set.targets, name) == 0) m_set.targets.push_back(name);
        return static_cast<int>(std::ranges::find(m_set.targets, name) - m_set.targets.begin());
    }

    void ReadClip(const std::string& name, const Json& json) {
        static const NameMap<Pose::Channel> CHANNELS{{"x", Pose::X},
                                                     {"y", Pose::Y},
                                                     {"rotation", Pose::ROTATION},
                                                     {"scale", Pose::SCALE},
                                                     {"scaleX", Pose::SCALE_X},
                                                     {"scaleY", Pose::SCALE_Y},
                                                     {"alpha", Pose::ALPHA},
                                                     {"brightness", Pose::BRIGHTNESS}};
        Clip& clip = m_set.clips.emplace_back();
        clip.name = name;
        clip.length = json.at("length");
        // Progress and looping divide by the length.
        if (clip.length <= 0) throw Error("the clip \"{}\" has no length", name);
        clip.loop = json.value("loop", false);
        clip.randomStart = json.value("randomStart", false);
        // Kept in step with the clips, one entry for each, for ReadTransition to look up.
        m_isFinal.push_back(json.value("final", false));
        for (const std::string trigger : json.value("clears", Json::array())) clip.clears |= Bit(trigger);
        for (const Json& event : json.value("events", Json::array())) {
            // An event set past the end comes at the end: 1.2 in a clip of length 1 becomes 1.
            clip.events.push_back({std::min(event.at(0).get<float>(), clip.length), event.at(1)});
        }
        // Stable, so events at the same time keep their order in the file.
        std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
        const Json tracks = json.value("tracks", Json::object());
        for (const auto& [target, channels] : tracks.items()) {
            for (const auto& [channel, keys] : channels.items()) {
                clip.curves.push_back({TargetIndex(target), Named(CHANNELS, channel, "channel"), ReadKeys(keys)});
            }
        }
    }

    void ReadTransition(const Json& json) {
        Clip::Transition transition{ClipIndex(json.at("to")), 0, 0, json.value("exit", 0.0F),
                                    json.value("blend", 0.0F)};
        for (const std::string condition : json.value("when", Json::array())) {
            const bool negated = condition.starts_with('!');
            (negated ? transition.mustBeClear : transition.mustBeSet) |= Bit(condition.substr(negated ? 1 : 0));
        }
        const auto addTo = [&](int from) {
            // No transition leads out of a final clip, not even one from "*"; only a call such as
            // Play leaves it.
            if (!m_isFinal[from]) m_set.clips[from].transitions.push_back(transition);
        };
        const Json& from = json.at("from");
        if (from == "*") {
            for (int i = 0; i < std::ssize(m_set.clips); ++i) {
                // Else the clip would enter itself again in each frame in which the conditions
                // hold. A clip that names itself in "from" may do so.
                if (i != transition.to) addTo(i);
            }
        } else {
            for (const std::string name : from.is_array() ? from : Json::array({from})) addTo(ClipIndex(name));
        }
    }

    ClipSet m_set;
    std::vector<bool> m_isFinal;
};

}  // namespace

float Clip::Curve::ValueAt(float time) const {
    // Finds the first key after the time; before the first key and after the last, the nearest
    // value holds. With keys 0 at 0 s and 10 at 0.5 s, linear, the time 0.2 is 0.4 of the way and
    // gives 4. The key found is strictly later than the one before it, so the division is never by
    // zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

const ClipSet& ClipSet::Get(std::string_view path) {
    auto& sets = Shared<Library>().sets;
    if (const auto found = sets.find(path); found != sets.end()) return found->second;
    try {
        // The set is complete before it is stored, so a failed read leaves nothing behind and the
        // next call tries again.
        return sets.emplace(path, Reader().Read(ReadWithBases(std::string(path)))).first->second;
    } catch (const std::exception& error) {
        throw Error("{}.anim.json: {}", path, error.what());
    }
}

int ClipSet::IndexOf(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

std::uint64_t ClipSet::BitOf(AnimKey parameter) const {
    const auto found = std::ranges::find(parameters, parameter);
    // The place in the list gives the bit: the third parameter has 1 << 2, which is 4.
    return found == parameters.end() ? 0 : std::uint64_t{1} << (found - parameters.begin());
}

}  // namespace engine
