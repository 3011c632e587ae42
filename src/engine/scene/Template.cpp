/*
 * Loads a template on first use and keeps it in a shared library. `Find` and `InFolder` both end
 * in `Get`, which expands the JSON, builds the sample tree and stores it. A failed load stores
 * nothing, so it can be tried again.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateSource.h"

namespace engine {
namespace {

struct Library {
    NameMap<Template> loaded;
    std::set<std::string> loading;
};

}  // namespace

const Template& Template::Get(std::string_view path) {
    auto& [loaded, loading] = Shared<Library>();
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::string key(path);
    // A path still in this set is being built further up the call stack.
    if (!loading.insert(key).second) throw Error("{}.json refers to itself", path);
    try {
        loaded.emplace(key, TemplateBuilder::Build(key, ExpandTemplate(key)));
    } catch (...) {
        // Without this, the next attempt would wrongly report a template that refers to itself.
        loading.erase(key);
        throw;
    }
    loading.erase(key);
    return loaded.at(key);
}

const Template* Template::Find(std::string_view path) {
    const bool exists = Shared<Library>().loaded.contains(path) || Resources::Exists(std::string(path) + ".json");
    return exists ? &Get(path) : nullptr;
}

std::vector<const Template*> Template::InFolder(std::string_view folder) {
    std::vector<const Template*> templates;
    for (const std::string& path : Resources::List(folder, ".json")) {
        // Leaves out paths such as "walk.anim", whose files share the extension.
        if (!path.ends_with(".anim")) templates.push_back(&Get(path));
    }
    return templates;
}

}  // namespace engine
