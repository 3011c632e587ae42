#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// An event that a template can bind handlers to: "Type.Handler", "Type.Handler(2)", or a list of such. The component
/// is sought on the event's object and then on its ancestors; "path:Type.Handler" names another object. Bound handlers
/// run first, and `RemoveAllListeners` leaves them.
class BindableEvent : private Event<> {
public:
    using Event::Add;
    using Event::Remove;
    using Event::RemoveAllListeners;

    void Invoke() const;

    void Bind(const FieldValue& value);
    void CopyBindings(const BindableEvent& source, const CloneMap& clones);

private:
    struct Binding {
        Weak<Component> target;
        const TypeInfo::HandlerInfo* handler;
        std::shared_ptr<const Json> argument;
    };

    std::vector<Binding> m_bindings;
};

}  // namespace engine
