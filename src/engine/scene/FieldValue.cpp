/*
 * Reads template values as engine types and turns paths into objects. A value only points at its
 * JSON and its object, so both must outlive it, as well as the values that Items and Members take
 * from it. Readings of a wrong kind end in Expect, whose error quotes the value.
 */
#include "engine/scene/FieldValue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/scene/Object.h"

namespace engine {

bool FieldValue::IsNull() const {
    return m_json->is_null();
}

bool FieldValue::IsText() const {
    return m_json->is_string();
}

bool FieldValue::IsList() const {
    return m_json->is_array();
}

bool FieldValue::AsBool() const {
    Expect(m_json->is_boolean(), "true or false");
    return m_json->get<bool>();
}

int FieldValue::AsInt() const {
    // A number written as 2.0 is stored as floating point and is refused here.
    Expect(m_json->is_number_integer(), "a whole number");
    return m_json->get<int>();
}

double FieldValue::AsNumber() const {
    Expect(m_json->is_number(), "a number");
    return m_json->get<double>();
}

std::string FieldValue::AsText() const {
    // Lets a template give a number where a text is wanted: 12 becomes "12".
    if (m_json->is_number()) return m_json->dump();
    Expect(IsText(), "a text");
    return m_json->get<std::string>();
}

Vec2 FieldValue::AsVec2() const {
    if (m_json->is_number()) return Vec2{m_json->get<float>()};
    Expect(IsList() && m_json->size() == 2, "[x, y]");
    const auto items = Items();
    return {items[0].AsNumber(), items[1].AsNumber()};
}

Margins FieldValue::AsMargins() const {
    Expect(m_json->is_number() || (IsList() && m_json->size() == 4), "[left, top, right, bottom]");
    // A single number serves all four sides, since the index counts only for a list.
    const auto side = [&](int i) { return static_cast<float>(IsList() ? Items()[i].AsNumber() : AsNumber()); };
    return {side(0), side(1), side(2), side(3)};
}

Color FieldValue::AsColor() const {
    const auto color = Color::Parse(AsText());
    Expect(color.has_value(), "a colour such as \"#ffd23f\"");
    return *color;
}

int FieldValue::AsChoice(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, AsText());
    if (found == names.end()) throw Error("\"{}\" is not one of {}", AsText(), fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

std::vector<FieldValue> FieldValue::Items() const {
    Expect(IsList(), "a list");
    std::vector<FieldValue> items;
    for (const Json& item : *m_json) items.emplace_back(item, *m_owner);
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    Expect(m_json->is_object(), "an object");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [name, value] : m_json->items()) members.emplace_back(name, FieldValue(value, *m_owner));
    return members;
}

Object& FieldValue::Resolve(std::string_view path) const {
    // A path that can be followed step by step wins, even if other objects end in the same way.
    if (Object* direct = m_owner->Find(path)) return *direct;
    // The search widens by one ancestor at a time and stops at the first scope with a match. With
    // "Bar/Fill", one match under the owner's parent is taken without a look further up; two in
    // that scope throw, because neither is nearer.
    for (Object* scope = m_owner; scope; scope = scope->Parent()) {
        std::vector<Object*> matches;
        scope->Visit(Include::Inactive, [&](Object& object) {
            if (object.PathEndsWith(path)) matches.push_back(&object);
        });
        if (matches.size() == 1) return *matches[0];
        if (!matches.empty()) throw Error("\"{}\" may be {} or {}", path, matches[0]->Path(), matches[1]->Path());
    }
    throw Error("there is no object \"{}\"", path);
}

void FieldValue::Expect(bool holds, std::string_view kind) const {
    if (!holds) throw Error("expected {}, not {}", kind, m_json->dump());
}

}  // namespace engine
