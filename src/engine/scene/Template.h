#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// An object tree described in a resource file, ready to be copied into the scene. Loaded once, valid as long as the
/// app.
class Template {
public:
    explicit Template(std::unique_ptr<Object> sample) : m_sample(std::move(sample)) {}

    /// By its path without ".json". Throws when it is missing or malformed, naming the file and the object.
    static const Template& Get(std::string_view path);
    /// Null when there is no such file.
    static const Template* Find(std::string_view path);
    /// Every template in and below the folder, sorted by path.
    static std::vector<const Template*> InFolder(std::string_view folder);

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_sample->name; }
    /// The tree itself. It lies outside the scene, so its components never run.
    const Object& Sample() const { return *m_sample; }
    /// A copy in the scene; see `Object::Clone`.
    Object& Instantiate(Object* parent = nullptr) const { return m_sample->Clone(parent); }

private:
    std::unique_ptr<Object> m_sample;
};

}  // namespace engine
