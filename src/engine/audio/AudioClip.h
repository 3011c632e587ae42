#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A baked sound, as listed in Sound/index.json. Valid as long as the app.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    /// Seconds.
    float length = 0;

    /// By its name without "Sound/". `Get` throws when there is none.
    static const AudioClip& Get(std::string_view name);
    static const AudioClip* Find(std::string_view name);
};

}  // namespace engine
