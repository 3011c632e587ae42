/*
 * Applies a class's described fields and handlers by name. `Read` sets members from JSON values,
 * `Copy` passes each field to its copier along with the clone map, and `Call` runs a handler that
 * takes no argument. The field functions receive untyped pointers, so the caller must pass an
 * object of the described class.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/scene/FieldValue.h"

namespace engine {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; when it fails it gives null, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // Searches only before the first '<': in "engine::List<game::Item>" it finds the colon at 7,
    // giving "List<game::Item>".
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

const TypeInfo::HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(m_handlers, name, &HandlerInfo::name);
    return found == m_handlers.end() ? nullptr : &*found;
}

void TypeInfo::Call(Component& component, std::string_view handlerName) const {
    static const Json none;
    const HandlerInfo* handler = FindHandler(handlerName);
    if (handler && !handler->takesArgument) handler->call(component, FieldValue(none, component.Owner()));
}

void TypeInfo::Read(void* target, const FieldValue& members) const {
    // Fields that the JSON leaves out keep the values they have.
    for (const auto& [name, value] : members.Members()) {
        const auto field = std::ranges::find(m_fields, name, &FieldInfo::name);
        if (field == m_fields.end()) throw Error("{} has no field \"{}\"", m_name, name);
        try {
            field->read(target, value);
        } catch (const std::exception& error) {
            throw Error("{}.{}: {}", m_name, name, error.what());
        }
    }
}

void TypeInfo::Copy(const void* from, void* to, const CloneMap& clones) const {
    for (const FieldInfo& field : m_fields) field.copy(from, to, clones);
}

}  // namespace engine
