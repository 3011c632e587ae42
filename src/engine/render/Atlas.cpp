/*
 * Turns the baked index into textures, pictures and rigs while the atlas is built. Pages come
 * first, then pictures, which point to a page's texture, then rigs, whose parts point to pictures.
 * Each stage thus needs the one before it complete, and those entries must stay in place
 * afterwards.
 */
#include "engine/render/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

Vec2 PairAt(const Json& list, int first = 0) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

// The rect is left, top, width and height in pixels, y down; the uv swaps the two y so that `min`
// is the bottom left. On a page of 100 by 200, a rect of 10, 20, 30, 40 gives {0.1, 0.3} to {0.4,
// 0.1}.
Picture ReadPicture(const std::string& name, const Json& json, const Texture& page) {
    const Vec2 pageSize{page.Width(), page.Height()};
    const Vec2 topLeft = PairAt(json.at("rect")) / pageSize;
    const Vec2 bottomRight = topLeft + PairAt(json.at("rect"), 2) / pageSize;
    const Json& border = json.at("border");
    return {name,
            &page,
            {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            PairAt(json.at("size")),
            PairAt(json.at("pivot")),
            {border.at(0), border.at(1), border.at(2), border.at(3)}};
}

Rig ReadRig(const std::string& name, const Json& parts, const NameMap<Picture>& pictures) {
    Rig rig;
    for (const Json& part : parts) {
        const std::string partName = part.at("name");
        const auto picture = pictures.find(fmt::format("{}/{}", name, partName));
        rig.parts.push_back({partName, 0, PairAt(part.at("position")),
                             picture == pictures.end() ? nullptr : &picture->second, part.at("hidden")});
    }
    // A second pass, since a parent may be listed after its child. The root holds index 0, so part
    // i is entry i - 1 of the JSON. An unknown parent gives -1, which becomes the root.
    for (size_t i = 1; i < rig.parts.size(); ++i) {
        rig.parts[i].parent = std::max(0, rig.IndexOf(parts[i - 1].at("parent").get<std::string>()));
    }
    const auto addCarriedBy = [&](int carrier) {
        for (int i = 1; i < std::ssize(rig.parts); ++i) {
            if (rig.parts[i].parent == carrier) rig.parentsFirst.push_back(i);
        }
    };
    addCarriedBy(0);
    // Breadth first: the list grows while it is walked, which would invalidate an iterator but not
    // an index.
    for (size_t i = 0; i < rig.parentsFirst.size(); ++i) addCarriedBy(rig.parentsFirst[i]);
    return rig;
}

}  // namespace

Atlas::Atlas() {
    const Json index = Resources::ReadJson("Atlas/index.json");
    const Json preloaded = Resources::ReadJson("Config/Engine.json").at("preloadedAtlases");
    for (const Json& page : index.at("pages")) {
        const auto file = Resources::Folder() / page.at("file").get<std::string>();
        pages.push_back({std::count(preloaded.begin(), preloaded.end(), page.at("atlas")) > 0,
                         std::make_unique<Texture>(file, page.at("size")[0], page.at("size")[1])});
    }
    for (const auto& [name, picture] : index.at("pictures").items()) {
        pictures[name] = ReadPicture(name, picture, *pages.at(picture.at("page")).texture);
    }
    for (const auto& [name, parts] : index.at("rigs").items()) rigs[name] = ReadRig(name, parts, pictures);
}

const Rig& Rig::Get(std::string_view name) {
    const auto& rigs = Shared<Atlas>().rigs;
    const auto found = rigs.find(name);
    if (found == rigs.end()) throw Error("there is no rig \"{}\"", name);
    return found->second;
}

}  // namespace engine
