#pragma once

#include <span>
#include <vector>

#include "engine/render/Visual.h"

namespace engine {

class DrawList;

/// What is on show, from back to front. The app has one: `Shared<Stage>()`.
class Stage {
public:
    struct Entry {
        Visual* visual;
        Presentation presentation;
        int treeOrder;
    };

    /// Walks the scene. The answer is valid until the next call, or until the scene changes.
    std::span<const Entry> Gather();
    /// Gathers, and draws the part `view` of the world into a viewport of that many pixels.
    void Paint(DrawList& list, const Rect& view, Vec2 viewport);

private:
    void Visit(Object& object, const Rect& parentRect, Presentation presentation);

    std::vector<Entry> m_entries;
};

}  // namespace engine
