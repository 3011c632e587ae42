/*
 * Runs one visit function in both directions: m_bReading decides whether a Transfer fills the
 * value from the JSON node or the node from the value. A mismatch throws WrongType through the
 * visit, and Parse turns it into false. Fields visited before the mismatch keep what was read, so
 * after false the record may be half filled.
 */
#include "foundation/json/JsonRecord.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace {

constexpr int INDENT = 2;

/// Unwinds the reading of a record; it never leaves this file.
struct WrongType {};

void Require(bool condition) {
    if (!condition) throw WrongType{};
}

template <class Number>
double NumberThatFits(const engine::Json& node) {
    Require(node.is_number());
    const double number = node.get<double>();
    // The range is tested before any cast, because casting a double that does not fit is
    // undefined. It uses lowest, since min of a float is its smallest positive value.
    Require(number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max());
    return number;
}

/// The double that prints as `value` does, so that 0.1f is stored as 0.1 and not as 0.10000000149011612.
double Widen(float value) {
    // The shortest text that reads back as the same float is parsed again as a double.
    const std::string text = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

bool JsonRecord::Parse(std::string_view text, const Visit& visit) {
    engine::Json root = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text gives a discarded value instead of an exception, and that is no object
    // either.
    if (!root.is_object()) return false;
    try {
        JsonRecord json(root, /*reading=*/true);
        visit(json);
        return true;
    } catch (const WrongType&) {
        return false;
    }
}

std::string JsonRecord::Print(const Visit& visit, Layout layout) {
    engine::Json root = engine::Json::object();
    JsonRecord json(root, /*reading=*/false);
    visit(json);
    // A player's name comes from outside and need not be valid UTF-8; that must not cost the whole record.
    return root.dump(layout == Layout::Indented ? INDENT : -1, ' ', false, engine::Json::error_handler_t::replace);
}

bool JsonRecord::IsNull() const {
    return m_node->is_null();
}

void JsonRecord::OpenObject() {
    // Writing starts from an empty object, to which Member then adds; in reading, a null is
    // refused here, though OpenArray accepts one.
    if (!m_bReading) *m_node = engine::Json::object();
    Require(m_node->is_object());
}

std::optional<JsonRecord> JsonRecord::Member(const char* name) {
    // The test comes first because indexing a missing name would insert a null, which would then
    // be read as if the file held it.
    if (m_bReading && !m_node->contains(name)) return std::nullopt;
    return JsonRecord((*m_node)[name], m_bReading);
}

size_t JsonRecord::OpenArray(size_t size) {
    // Creates that many nulls, so that Element has a cell to index for each entry.
    if (!m_bReading) *m_node = engine::Json::array_t(size);
    Require(m_node->is_array() || IsNull());
    return m_node->size();
}

JsonRecord JsonRecord::Element(size_t index) {
    return {(*m_node)[index], m_bReading};
}

void JsonRecord::Transfer(bool& value) {
    if (!m_bReading) {
        *m_node = value;
        return;
    }
    Require(m_node->is_boolean());
    value = m_node->get<bool>();
}

void JsonRecord::Transfer(char& value) {
    std::string text(1, value);
    Transfer(text);
    // Counts bytes: an empty text, a null or a letter of two UTF-8 bytes fails the record.
    Require(text.size() == 1);
    if (m_bReading) value = text.front();
}

void JsonRecord::Transfer(int& value) {
    if (!m_bReading) {
        *m_node = value;
        return;
    }
    const double number = NumberThatFits<int>(*m_node);
    // A whole number may be written as 3.0, but 3.5 is refused instead of being cut to 3.
    Require(number == std::trunc(number));
    value = static_cast<int>(number);
}

void JsonRecord::Transfer(float& value) {
    if (m_bReading) {
        value = static_cast<float>(NumberThatFits<float>(*m_node));
    } else {
        // JSON has no infinity, and the null written in its place would not read back.
        *m_node = std::isfinite(value) ? Widen(value) : 0.0;
    }
}

void JsonRecord::Transfer(std::string& value) {
    if (!m_bReading) {
        *m_node = value;
        return;
    }
    Require(m_node->is_string() || IsNull());
    value = IsNull() ? std::string() : m_node->get<std::string>();
}

void JsonRecord::Transfer(engine::DateTime& value) {
    std::string text = value.ToIso();
    Transfer(text);
    if (!m_bReading) return;
    const std::optional<engine::DateTime> date = engine::DateTime::ParseIso(text);
    // A date that does not parse fails the whole record, not just this field.
    Require(date.has_value());
    value = *date;
}

void JsonRecord::Transfer(std::vector<bool>& values) {
    // In reading, the list takes the length found in the file, whatever it had before; in writing,
    // the size stays as it is.
    values.resize(OpenArray(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        // A vector of bool packs its cells and has no bool& to hand out, so each one goes through
        // a local copy.
        bool cell = values[i];
        Element(i).Transfer(cell);
        if (m_bReading) values[i] = cell;
    }
}
