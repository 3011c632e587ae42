/*
 * Holds the settings as one JSON object in shared state. Load replaces it with the file's content
 * and then applies the overrides in order, so the last one for a key wins. The getters and
 * Override look keys up through At; before Load the object is empty and every key throws.
 */
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine::Settings {
namespace {

struct Values {
    Json json = Json::object();
};

Json& At(std::string_view key) {
    Json& values = Shared<Values>().json;
    const auto found = values.find(std::string(key));
    if (found == values.end()) throw Error("there is no setting \"{}\"", key);
    return *found;
}

void Override(const std::string& assignment) {
    // Only the first equals sign splits: "A=b=c" sets A to "b=c".
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) throw Error("the setting \"{}\" is not of the form KEY=VALUE", assignment);
    const std::string key = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    Json& setting = At(key);
    // A string setting takes the text as it stands, so 123 needs no quotes and stays text.
    // Anything else is parsed as JSON; malformed text gives a discarded value, whose type name
    // matches no setting and so fails the check below.
    Json value = setting.is_string() ? Json(text) : Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Compares names because whole, negative and fractional numbers are distinct JSON types that
    // all answer "number"; -1 may thus replace 1.
    if (std::string_view(value.type_name()) != setting.type_name()) {
        throw Error("the setting \"{}\" takes a value of type {}", key, setting.type_name());
    }
    setting = std::move(value);
}

}  // namespace

void Load(const std::vector<std::string>& overrides) {
    Shared<Values>().json = Resources::ReadJson("Config/AppSettings.json");
    for (const auto& assignment : overrides) Override(assignment);
}

std::string Text(std::string_view key) {
    return At(key).get<std::string>();
}

bool Flag(std::string_view key) {
    return At(key).get<bool>();
}

int Integer(std::string_view key) {
    return At(key).get<int>();
}

// Refers into the shared object, so another Load ends the reference.
const Json& Value(std::string_view key) {
    return At(key);
}

}  // namespace engine::Settings
