/*
 * Connects the members that a Describe function names with the JSON of templates and with cloning.
 * Field, Choice and Handler wrap typed members in functions on untyped pointers or on Component,
 * which TypeInfo keeps by name. ReadField and CopyField then pick the treatment from the member's
 * type at compile time, and call themselves for the elements of lists. Records go back through
 * TypeInfo, so nested data takes the same path.
 */
#pragma once

// What a `Describe` function needs. A field can be:
//   bool, a number, an enum (as its number), std::string, Vec2, Margins or Color;
//   `Object*`, a pointer to a component, or a `Weak` of either: a path in the template, re-targeted in clones;
//   a `const T*` to a resource that has `static const T& Get(name)`: Picture, Template, Rig, ClipSet, AudioClip;
//   a `BindableEvent`; a plain record with a `Describe` of its own; a std::vector or std::array of any of these.

#include <array>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/scene/BindableEvent.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace detail {

template <class T>
constexpr bool IS_WEAK = false;
template <class T>
constexpr bool IS_WEAK<Weak<T>> = true;

// Text has a size and an index too, so it is shut out by name; otherwise it would count as a list
// of characters.
template <class T>
concept ListField = !std::same_as<T, std::string> && requires(T list) {
    list.size();
    list[0];
};

template <class T>
concept RecordField = requires(TypeInfo& type) {
    T::Describe(type);
};

// The pointed-to type decides what the text means: a path to an object, a path to an object that
// must have this component, or the name of a resource. JSON null clears the pointer in each case.
template <class T>
T* ReadPointer(const FieldValue& value) {
    if (value.IsNull()) return nullptr;
    if constexpr (std::same_as<T, Object>) {
        return &value.AsObject();
    } else if constexpr (std::derived_from<T, Component>) {
        return &value.AsObject().Require<T>();
    } else {
        return &T::Get(value.AsText());
    }
}

template <class T>
void ReadField(const FieldValue& value, T& field) {
    if constexpr (std::same_as<T, bool>) {
        field = value.AsBool();
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        field = static_cast<T>(value.AsInt());
    } else if constexpr (std::floating_point<T>) {
        field = static_cast<T>(value.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        field = value.AsText();
    } else if constexpr (std::same_as<T, Vec2>) {
        field = value.AsVec2();
    } else if constexpr (std::same_as<T, Margins>) {
        field = value.AsMargins();
    } else if constexpr (std::same_as<T, Color>) {
        field = value.AsColor();
    } else if constexpr (std::same_as<T, BindableEvent>) {
        field.Bind(value);
    } else if constexpr (std::is_pointer_v<T> || IS_WEAK<T>) {
        field = ReadPointer<std::remove_reference_t<decltype(*field)>>(value);
    } else if constexpr (ListField<T>) {
        const auto items = value.Items();
        // A growable list is replaced by fresh elements, so nothing of its former content shows
        // through where a record leaves out a field. A std::array has no clear and keeps its
        // length: three items for an array of four throw below.
        if constexpr (requires { field.clear(); }) field = T(items.size());
        if (items.size() != field.size()) throw Error("expected a list of {}", field.size());
        for (size_t i = 0; i < items.size(); ++i) ReadField(items[i], field[i]);
    } else {
        TypeInfo::Of<T>().Read(&field, value);
    }
}

// Pointers to tracked things must be tested before the plain assignment at the end, or a clone
// would go on pointing into its source. Resource pointers do reach that assignment, so source and
// clone share the resource.
template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (IS_WEAK<T>) {
        to = clones.Map(from.Get());
    } else if constexpr (std::is_convertible_v<T, const Tracked*>) {
        to = clones.Map(from);
    } else if constexpr (std::same_as<T, BindableEvent>) {
        // Takes over only what a template bound; listeners added in code stay with the source.
        to.CopyBindings(from, clones);
    } else if constexpr (ListField<T>) {
        if constexpr (requires { to.clear(); }) to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], clones);
    } else if constexpr (RecordField<T>) {
        TypeInfo::Of<T>().Copy(&from, &to, clones);
    } else {
        to = from;
    }
}

// The untyped pointer to a component must have been made from a Component pointer, and one to a
// record from exactly that record type. Going back through the same type first lets the second
// cast adjust the address where Component is not at the start of Class.
template <class Class>
Class& As(const void* target) {
    using Passed = std::conditional_t<std::derived_from<Class, Component>, Component, Class>;
    return *static_cast<Class*>(static_cast<Passed*>(const_cast<void*>(target)));
}

// The value is built here and lives until the handler returns, which lets a handler take its
// parameter by const reference.
template <class T>
T ReadArgument(const FieldValue& value) {
    T argument{};
    ReadField(value, argument);
    return argument;
}

}  // namespace detail

template <class Class, class T>
TypeInfo& TypeInfo::Field(std::string name, T Class::*member) {
    m_fields.push_back({std::move(name),
                        [member](void* target, const FieldValue& value) {
                            detail::ReadField(value, detail::As<Class>(target).*member);
                        },
                        [member](const void* from, void* to, const CloneMap& clones) {
                            detail::CopyField(detail::As<Class>(from).*member, detail::As<Class>(to).*member, clones);
                        }});
    return *this;
}

// The position in the list becomes the enum's value: with the names "Left" and "Right", the text
// "Right" gives 1. The names must therefore follow the enumerators in order, from 0 and without
// gaps.
template <class Class, class Enum>
TypeInfo& TypeInfo::Choice(std::string name, Enum Class::*member, std::vector<std::string_view> names) {
    Field(std::move(name), member);
    // Field has just added the entry at the back, with a reader that wants a number. Only that
    // reader is replaced; copying stays as it is.
    m_fields.back().read = [member, names = std::move(names)](void* target, const FieldValue& value) {
        detail::As<Class>(target).*member = static_cast<Enum>(value.AsChoice(names));
    };
    return *this;
}

template <class Class, class Result, class... Args>
TypeInfo& TypeInfo::Handler(std::string name, Result (Class::*method)(Args...)) {
    static_assert(sizeof...(Args) <= 1);
    // The cast relies on the handler being looked up in the target's own TypeInfo, as Bind does.
    // Without a parameter the pack is empty and the argument is not read.
    const auto call = [method](Component& target, [[maybe_unused]] const FieldValue& argument) {
        (static_cast<Class&>(target).*method)(detail::ReadArgument<std::decay_t<Args>>(argument)...);
    };
    m_handlers.push_back({std::move(name), sizeof...(Args) == 1, call});
    return *this;
}

}  // namespace engine
