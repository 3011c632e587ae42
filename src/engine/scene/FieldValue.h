#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

/// A value in a template, together with the object that it was written on. Each reading throws when the value is not of
/// that kind.
class FieldValue {
public:
    FieldValue(const Json& json, Object& owner) : m_json(&json), m_owner(&owner) {}

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;

    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    std::string AsText() const;
    /// [x, y], or one number for both.
    Vec2 AsVec2() const;
    /// [left, top, right, bottom], or one number for all.
    Margins AsMargins() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;
    /// The position of the text among `names`.
    int AsChoice(const std::vector<std::string_view>& names) const;
    /// The object of the template that the text names; see `Resolve`.
    Object& AsObject() const { return Resolve(AsText()); }
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;

    /// Follows `path` from the owner ("." is the owner, ".." its parent). Failing that, finds the one object whose path
    /// ends so below the owner, or else below the nearest ancestor that has one.
    Object& Resolve(std::string_view path) const;
    Object& Owner() const { return *m_owner; }

private:
    void Expect(bool holds, std::string_view kind) const;

    const Json* m_json;
    Object* m_owner;
};

}  // namespace engine
