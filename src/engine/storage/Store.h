#pragma once

#include <string>

/// Texts and numbers that last from one launch to the next, in the data folder's store.json. A key that is missing, or
/// holds another kind of value, answers the fallback.
namespace engine::Store {

bool Has(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Delete(const std::string& key);
void DeleteAll();

/// Starts writing the file when something has changed. The app does this after every frame.
void Save();

}  // namespace engine::Store
