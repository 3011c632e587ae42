#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

namespace engine {
struct DateTime;
}

/// Reads and writes a stored record through the one list of members that the record gives:
///
///     struct Score {
///         std::string name;
///         std::vector<int> laps;
///         void Describe(JsonRecord& json) { json("name", name)("laps", laps); }
///     };
///     std::string text = JsonRecord::Write(score);
///     std::optional<Score> back = JsonRecord::Read<Score>(text);
///
/// A member can be a bool, int, float, char, string, DateTime, an enum (stored as its number), another record, or a
/// vector or optional of these (an empty optional is null).
///
/// Reading is tolerant: a missing member keeps its default, an unknown one is ignored, and null reads as an empty
/// text, list or optional and as a new record. Only a value of the wrong type rejects the text, and then all of it.
class JsonRecord {
public:
    enum class Layout { Compact, Indented };

    /// The record that `text` holds, or nothing when it is no JSON object or a member has the wrong type.
    template <class Record>
    static std::optional<Record> Read(std::string_view text) {
        Record record{};
        if (!Parse(text, [&](JsonRecord& json) { record.Describe(json); })) return std::nullopt;
        return record;
    }

    /// One JSON object with the members in the order of Describe.
    template <class Record>
    static std::string Write(const Record& record, Layout layout = Layout::Compact) {
        // Describe serves both directions and so cannot be const; writing changes nothing.
        return Print([&](JsonRecord& json) { const_cast<Record&>(record).Describe(json); }, layout);
    }

    /// Names one member. Calls can be chained.
    template <class T>
    JsonRecord& operator()(const char* name, T& value) {
        if (std::optional<JsonRecord> member = Member(name)) member->Transfer(value);
        return *this;
    }

private:
    using Visit = std::function<void(JsonRecord&)>;

    JsonRecord(engine::Json& node, bool reading) : m_node(&node), m_bReading(reading) {}

    static bool Parse(std::string_view text, const Visit& visit);
    static std::string Print(const Visit& visit, Layout layout);

    bool IsNull() const;
    void OpenObject();
    std::optional<JsonRecord> Member(const char* name);
    /// Starts a list of `size` elements when writing; answers the list's length in both directions.
    size_t OpenArray(size_t size);
    JsonRecord Element(size_t index);

    void Transfer(bool& value);
    void Transfer(char& value);
    void Transfer(int& value);
    void Transfer(float& value);
    void Transfer(std::string& value);
    void Transfer(engine::DateTime& value);
    void Transfer(std::vector<bool>& values);

    template <class T>
    void Transfer(std::vector<T>& values) {
        if (m_bReading) values.clear();
        values.resize(OpenArray(values.size()));
        for (size_t i = 0; i < values.size(); ++i) Element(i).Transfer(values[i]);
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (m_bReading) value = IsNull() ? std::nullopt : std::make_optional<T>();
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Transfer(number);
            if (m_bReading) value = static_cast<T>(number);
        } else if (m_bReading && IsNull()) {
            value = T{};
        } else {
            OpenObject();
            value.Describe(*this);
        }
    }

    engine::Json* m_node;
    bool m_bReading;
};
