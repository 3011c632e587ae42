#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class CloneMap;
class FieldValue;

/// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

/// What templates can do with a class: make it, set its fields and call its handlers. A class fills it in its static
/// `Describe`, in a source file that includes "engine/scene/Fields.h".
class TypeInfo {
public:
    struct HandlerInfo {
        std::string name;
        bool takesArgument;
        std::function<void(Component&, const FieldValue& argument)> call;
    };

    template <class T>
    static const TypeInfo& Of() {
        static const TypeInfo info = [] {
            TypeInfo type;
            type.m_name = ClassName(typeid(T));
            if constexpr (std::derived_from<T, Component>) {
                type.m_make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
            T::Describe(type);
            return type;
        }();
        return info;
    }

    /// A member that templates set and clones copy; Fields.h lists the types that it can have.
    template <class Class, class T>
    TypeInfo& Field(std::string name, T Class::*member);

    /// An enum member that templates give by name; `names` are those of the values 0, 1, 2 and so on.
    template <class Class, class Enum>
    TypeInfo& Choice(std::string name, Enum Class::*member, std::vector<std::string_view> names);

    /// A method of no or one argument that a template's events and a clip's events can call.
    template <class Class, class Result, class... Args>
    TypeInfo& Handler(std::string name, Result (Class::*method)(Args...));

    const std::string& Name() const { return m_name; }
    std::unique_ptr<Component> Make() const { return m_make(); }
    const HandlerInfo* FindHandler(std::string_view name) const;
    /// Does nothing when the type has no handler of that name without an argument.
    void Call(Component& component, std::string_view handlerName) const;

    /// `target` is the `Component`, or the record when the class is not one. Throws on an unknown field or a bad value.
    void Read(void* target, const FieldValue& members) const;
    void Copy(const void* from, void* to, const CloneMap& clones) const;

private:
    struct FieldInfo {
        std::string name;
        std::function<void(void*, const FieldValue&)> read;
        std::function<void(const void*, void*, const CloneMap&)> copy;
    };

    std::string m_name;
    std::unique_ptr<Component> (*m_make)() = nullptr;
    std::vector<FieldInfo> m_fields;
    std::vector<HandlerInfo> m_handlers;
};

}  // namespace engine
