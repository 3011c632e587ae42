#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/render/Visual.h"

namespace engine {

/// A picture at its own size, with its pivot on the object's. `Image` is the one that fills a rectangle.
class Sprite : public Graphic {
public:
    const Picture* picture = nullptr;
    /// When set, the animator on the parent object draws it at the rig's part of this name.
    std::string part;

    static void Describe(TypeInfo& type);
    void Draw(const Painter& painter) override;
};

}  // namespace engine
