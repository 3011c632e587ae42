/*
 * Flattens template files into one JSON tree. `Expand` takes a file, fills in its parameters and
 * has `Apply` lay the result over an empty object. `Apply` calls `Expand` again for a "base" and
 * puts the node's own keys on top, handing children to `ApplyChild`. Later layers win, and null
 * removes what a lower layer set. Parsed files are kept and shared, and `where` grows on the way
 * down to name the spot in errors.
 */
#include "engine/scene/TemplateSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

constexpr int MAX_BASE_DEPTH = 16;

struct Sources {
    NameMap<Json> files;
};

const Json& Source(const std::string& path) {
    auto& files = Shared<Sources>().files;
    if (!files.contains(path)) files.emplace(path, Resources::ReadJson(path + ".json"));
    return files.at(path);
}

std::string FillText(std::string text, const Json& values) {
    for (const auto& [name, value] : values.items()) {
        const std::string mark = "${" + name + "}";
        const std::string filling = value.is_string() ? value.get<std::string>() : value.dump();
        // The search goes on behind the inserted value, so one that contains its own mark cannot
        // loop forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size())) {
            text.replace(at, mark.size(), filling);
        }
    }
    return text;
}

/// Replaces each "${name}". A text that is nothing else takes the value as it is, so that it can be a number or a list.
Json Fill(const Json& json, const Json& values) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text.find("${") == std::string::npos) return json;
        // "${w}" has 4 characters, so the name is the 1 after the first 2. In "${a}/${b}" the cut
        // gives "a}/${b", which matches no parameter, and the marks are filled as text. Marks
        // without a value stay, which keeps "${i}" for a later repeat.
        const auto whole = text.starts_with("${") ? values.find(text.substr(2, text.size() - 3)) : values.end();
        return whole != values.end() && text.ends_with('}') ? *whole : Json(FillText(text, values));
    }
    if (!json.is_structured()) return json;
    Json filled(json.type());
    for (const auto& [key, value] : json.items()) {
        if (json.is_array()) {
            filled.push_back(Fill(value, values));
        } else {
            filled[FillText(key, values)] = Fill(value, values);
        }
    }
    return filled;
}

void Apply(Json& target, const Json& node, const std::string& where, int depth);

Json Expand(const std::string& path, const Json& arguments, const std::string& where, int depth) {
    // `depth` counts the bases on the way here, not the nesting of children; the template itself
    // is 0, and level 17 throws.
    if (depth > MAX_BASE_DEPTH) throw Error("{}: {} builds on itself", where, path);
    if (!Resources::Exists(path + ".json")) throw Error("{}: there is no template \"{}\"", where, path);
    const Json& source = Source(path);
    if (!source.is_object()) throw Error("{}: {} does not hold an object", where, path);
    Json values = source.value("params", Json::object());
    for (const auto& [name, value] : arguments.items()) {
        if (!values.contains(name)) throw Error("{}: {} has no parameter \"{}\"", where, path, name);
        values[name] = value;
    }
    Json expanded = Json::object();
    Apply(expanded, values.empty() ? source : Fill(source, values), where, depth + 1);
    return expanded;
}

/// The values of each copy that "repeat" asks for: a count, or a list of parameter sets.
std::vector<Json> Repeats(const Json& repeat) {
    std::vector<Json> copies(repeat.is_array() ? repeat.size() : repeat.get<size_t>(), Json::object());
    for (size_t i = 0; i < copies.size(); ++i) {
        if (repeat.is_array()) copies[i] = repeat[i];
        // For a count of 3, `i` runs from 0 to 2 and `n` from 1 to 3; both replace entries of the
        // same name in a given set.
        copies[i]["i"] = i;
        copies[i]["n"] = i + 1;
    }
    return copies;
}

void ApplyChild(Json& parent, const std::string& key, const Json& node, const std::string& where, int depth) {
    // "/Frame/lblScore" goes down into "/Frame" with "/lblScore" left over. The child must exist
    // already, from the base or an earlier key, so a wrong path is not silently created.
    if (const auto slash = key.find('/', 1); slash != std::string::npos) {
        const std::string first = key.substr(0, slash);
        if (!parent.contains(first)) throw Error("{}: there is no child \"{}\" to change", where, first.substr(1));
        ApplyChild(parent[first], key.substr(slash), node, where + first, depth);
    } else if (node.is_null()) {
        parent.erase(key);
    } else if (node.contains("repeat")) {
        Json single = node;
        // Without this, each copy would repeat again without end.
        single.erase("repeat");
        for (const Json& values : Repeats(node["repeat"])) {
            const std::string name = FillText(key, values);
            // "/Star" becomes "/Star#0", "/Star#1" and so on, because equal keys would merge into
            // one child; "/Star${n}" is unique already.
            const std::string unique = name == key ? key + "#" + values["i"].dump() : name;
            ApplyChild(parent, unique, Fill(single, values), where, depth);
        }
    } else {
        if (!parent.contains(key)) parent[key] = Json::object();
        Apply(parent[key], node, where + key, depth);
    }
}

void Apply(Json& target, const Json& node, const std::string& where, int depth) {
    if (!node.is_object()) throw Error("{}: expected an object, not {}", where, node.dump());
    // The base comes first and replaces the whole target, so that the node's own keys can override
    // it.
    if (node.contains("base")) {
        target = Expand(node["base"].get<std::string>(), node.value("with", Json::object()), where, depth);
    }
    for (const auto& [key, value] : node.items()) {
        if (key == "base" || key == "params" || key == "note" || (key == "with" && node.contains("base"))) continue;
        if (IsChildKey(key)) {
            ApplyChild(target, key, value, where, depth);
        } else if (value.is_null()) {
            target.erase(key);
        } else if (IsComponentKey(key) && target.contains(key) && value.is_object()) {
            // Merges field by field: {b: 3} over {a: 1, b: 2} gives {a: 1, b: 3}. A field that
            // holds an object is replaced whole.
            target[key].update(value);
        } else {
            target[key] = value;
        }
    }
}

}  // namespace

Json ExpandTemplate(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    try {
        return Expand(std::string(path), Json::object(), file + " at .", 0);
    } catch (const Json::exception& error) {
        // Errors of the JSON library, such as a wrong type, do not name the file, so it is added
        // here.
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace engine
