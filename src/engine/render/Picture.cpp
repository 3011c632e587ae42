/*
 * Looks pictures up in the shared atlas, by name or by folder, and answers pointers or references
 * into it, not copies.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/render/Atlas.h"

namespace engine {

const Picture& Picture::Get(std::string_view name) {
    const Picture* picture = Find(name);
    if (!picture) throw Error("there is no picture \"{}\"", name);
    return *picture;
}

const Picture* Picture::Find(std::string_view name) {
    const auto& pictures = Shared<Atlas>().pictures;
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

std::vector<const Picture*> Picture::InFolder(std::string_view folder) {
    // The slash keeps "ui" from matching "uikit/knob"; a folder given as "ui/" already has it.
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<const Picture*> found;
    for (const auto& [name, picture] : Shared<Atlas>().pictures) {
        if (name.starts_with(prefix)) found.push_back(&picture);
    }
    return found;
}

Picture Picture::Of(const Texture& whole) {
    // The default uv spans the whole texture, which must outlive the picture that points to it.
    return {.texture = &whole, .size = {whole.Width(), whole.Height()}};
}

}  // namespace engine
