#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"

namespace engine {

/// Turns an expanded template into a tree of objects outside the scene.
class TemplateBuilder {
public:
    /// Errors name the file and the object's path.
    static std::unique_ptr<Object> Build(const std::string& path, const Json& expanded);

private:
    struct PendingFields {
        Component* component;
        const Json* fields;
    };

    void Fill(Object& object, const Json& node);
    void AddComponent(Object& object, const std::string& key, const Json& fields);
    static void SetProperty(Object& object, const std::string& key, const Json& json);

    /// Fields are read last, when every object that they may refer to exists.
    std::vector<PendingFields> m_pending;
    const Object* m_current = nullptr;
};

}  // namespace engine
