#pragma once

#include <memory>
#include <vector>

#include "engine/core/NameMap.h"
#include "engine/render/Picture.h"
#include "engine/render/Rig.h"
#include "engine/render/Texture.h"

namespace engine {

/// What the baker made of the drawings, as listed in Atlas/index.json. The app has one: `Shared<Atlas>()`.
struct Atlas {
    struct Page {
        /// It stays with the renderer from the start. The others are there only while they are in use.
        bool preloaded;
        std::unique_ptr<Texture> texture;
    };

    Atlas();

    std::vector<Page> pages;
    NameMap<Picture> pictures;
    NameMap<Rig> rigs;
};

}  // namespace engine
