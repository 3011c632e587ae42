/*
 * Holds the stored values in memory as one flat JSON object, which is read from the file when
 * `Values` is built. The getters look only at that object and check the kind of a value before
 * converting it. The setters change it and raise `changed`, and `Save` then queues the whole
 * object as text.
 */
#include "engine/storage/Store.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/storage/SaveFiles.h"

namespace engine::Store {
namespace {

constexpr const char* FILE_NAME = "store.json";

struct Values {
    Json json = Json::object();
    bool changed = false;

    Values() {
        auto text = SaveFiles::Read(FILE_NAME);
        if (!text) return;
        // The store is flat. Dropping what is nested keeps a hostile file from exhausting the stack later.
        const auto flatOnly = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
        // The outer object's own values have depth 1. In {"a": 1, "b": {"c": 2}} the 2 has depth 2
        // and is dropped. A text that does not parse gives no exception but a value that is no
        // object, and so is kept as bad.
        Json parsed = Json::parse(*text, flatOnly, /*allow_exceptions=*/false);
        if (parsed.is_object()) {
            json = std::move(parsed);
        } else {
            SaveFiles::KeepAsBad(FILE_NAME, std::move(*text));
        }
    }
};

const Json& Get(const std::string& key) {
    // A null stands for a missing key, so it fails each check of kind and leads to the fallback.
    static const Json missing;
    const Json& json = Shared<Values>().json;
    const auto found = json.find(key);
    return found == json.end() ? missing : *found;
}

void Set(const std::string& key, Json value) {
    // An equal value does not raise `changed`, which spares a write of the file.
    if (Get(key) == value) return;
    Shared<Values>().json[key] = std::move(value);
    Shared<Values>().changed = true;
}

}  // namespace

bool Has(const std::string& key) {
    return !Get(key).is_null();
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key).is_string() ? Get(key).get<std::string>() : fallback;
}

int GetInt(const std::string& key, int fallback) {
    const Json& value = Get(key);
    // A double holds every `int` exactly, so the comparison is sound at both ends. A stored
    // 3000000000 is too large and answers the fallback.
    const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                      value.get<double>() <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key).is_number() ? Get(key).get<float>() : fallback;
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Delete(const std::string& key) {
    if (Shared<Values>().json.erase(key) > 0) Shared<Values>().changed = true;
}

void DeleteAll() {
    Shared<Values>().json.clear();
    Shared<Values>().changed = true;
}

void Save() {
    auto& values = Shared<Values>();
    if (!std::exchange(values.changed, false)) return;
    // Bytes that are not valid UTF-8 are replaced, where the default would throw.
    SaveFiles::Write(FILE_NAME, values.json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

}  // namespace engine::Store
