/*
 * Finds and reads files below one folder, which is kept in shared state. SetFolder comes first,
 * since the other Resources functions build their paths on Folder. Reading passes from ReadJson
 * through ReadText to ReadTextFile: a missing file is an empty optional in the lower two and
 * becomes an Error only in ReadJson.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceFolder {
    fs::path path;
};

}  // namespace

std::optional<std::string> ReadTextFile(const fs::path& file) {
    // With an error code a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    std::string text = std::move(buffer).str();
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

void Resources::SetFolder(const fs::path& folder) {
    std::error_code error;
    // Throws before the assignment, so a failed call keeps the earlier folder.
    if (!fs::is_directory(folder, error)) throw Error("there is no resource folder at {}", folder.string());
    Shared<ResourceFolder>().path = folder;
}

const fs::path& Resources::Folder() {
    return Shared<ResourceFolder>().path;
}

bool Resources::Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(Folder() / path, error);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    return ReadTextFile(Folder() / path);
}

Json Resources::ReadJson(std::string_view path) {
    const auto text = ReadText(path);
    if (!text) throw Error("{} is missing from {}", path, Folder().string());
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        // The parser's message knows only the position in the text, so the path is put in front.
        throw Error("{}: {}", path, error.what());
    }
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, and the list comes back empty.
    for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, error)) {
        // Relative to the resource folder and with forward slashes on every platform, so a listed
        // path plus its extension can go straight into ReadText.
        const std::string path = entry.path().lexically_relative(Folder()).generic_string();
        if (path.ends_with(extension)) paths.push_back(path.substr(0, path.size() - extension.size()));
    }
    // Directory iteration has no fixed order; sorting gives every machine the same list.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
