#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    /// In pixels from the viewport's top left.
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// A frame's quads, gathered into as few draw calls as their order allows. It keeps its memory from frame to frame.
class DrawList {
public:
    /// One draw call: four vertices to a quad.
    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;
        std::vector<Vertex> vertices;
        /// What each of its visuals covers.
        std::vector<Rect> areas;
        int lastVisual = -1;
    };

    void Clear() { m_used = 0; }
    /// The quads that follow belong together, and lie close together.
    void BeginVisual() { ++m_visual; }
    /// Drops a quad that lies outside `clip`.
    void Add(const Texture* texture, const Rect& clip, const std::array<Vertex, 4>& quad);

    std::span<const Batch> Batches() const { return std::span(m_batches).first(m_used); }

private:
    /// A quad may join an earlier batch when nothing drawn since lies under it.
    Batch& BatchFor(const Texture* texture, const Rect& clip, const Rect& area);

    std::vector<Batch> m_batches;
    size_t m_used = 0;
    int m_visual = 0;
};

}  // namespace engine
