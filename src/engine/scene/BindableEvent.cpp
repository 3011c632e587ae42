/*
 * Turns the handler texts of a template into direct calls and makes them when the event fires.
 * Binding looks up the component and the handler once, so a wrong name throws there and not at the
 * first call. Clones take over the finished bindings with their targets exchanged.
 */
#include "engine/scene/BindableEvent.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Takes everything up to and including `separator` off the text; nothing when it holds none.
std::string TakeUntil(std::string& text, char separator) {
    const auto end = text.find(separator);
    // A separator behind the bracket belongs to the argument: the colon in Door.Say("a:b") starts
    // no path.
    if (end >= text.find('(')) return {};
    std::string head = text.substr(0, end);
    text.erase(0, end + 1);
    return head;
}

Component& FindUpwards(Object& start, std::string_view typeName) {
    for (const Object* object = &start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->Info().Name() == typeName) return *component;
        }
    }
    throw Error("there is no component \"{}\" on or above {}", typeName, start.Path());
}

}  // namespace

void BindableEvent::Invoke() const {
    for (const Binding& binding : m_bindings) {
        if (!binding.target) continue;
        // The argument is read against the target's object, so a path in it starts there and not
        // at the event.
        binding.handler->call(*binding.target, FieldValue(*binding.argument, binding.target->Owner()));
    }
    Event::Invoke();
}

void BindableEvent::Bind(const FieldValue& value) {
    if (value.IsList()) {
        for (const FieldValue& item : value.Items()) Bind(item);
        return;
    }
    std::string call = value.AsText();
    const std::string path = TakeUntil(call, ':');
    Component& target = FindUpwards(path.empty() ? value.Owner() : value.Resolve(path), TakeUntil(call, '.'));

    const auto open = call.find('(');
    const bool hasArgument = open != std::string::npos && call.ends_with(')');
    const auto* handler = target.Info().FindHandler(call.substr(0, open));
    if (!handler || handler->takesArgument != hasArgument) {
        throw Error("{} has no handler \"{}\"", target.Info().Name(), call);
    }
    // In "Open(2)" the bracket is at 4 and the length is 7, so one character from 5 on is parsed:
    // 2.
    Json argument = hasArgument ? Json::parse(call.substr(open + 1, call.size() - open - 2)) : Json();
    m_bindings.push_back({&target, handler, std::make_shared<const Json>(std::move(argument))});
}

void BindableEvent::CopyBindings(const BindableEvent& source, const CloneMap& clones) {
    m_bindings = source.m_bindings;
    for (Binding& binding : m_bindings) binding.target = clones.Map(binding.target.Get());
}

}  // namespace engine
