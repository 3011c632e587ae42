/*
 * Gathers quads into batches that share a texture and a clip. A quad joins the newest batch that
 * matches, unless it overlaps something in a batch after that one; then it opens a new batch, so
 * that it still lands on top.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Add(const Texture* texture, const Rect& clip, const std::array<Vertex, 4>& quad) {
    Rect area{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) area = area.Union({vertex.position, vertex.position});
    if (!area.Overlaps(clip)) return;

    Batch& batch = BatchFor(texture, clip, area);
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
    // Quads of one visual share one growing area, which keeps the overlap test short.
    if (std::exchange(batch.lastVisual, m_visual) == m_visual) {
        batch.areas.back() = batch.areas.back().Union(area);
    } else {
        batch.areas.push_back(area);
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Rect& clip, const Rect& area) {
    for (size_t i = m_used; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.texture == texture && batch.clip == clip) return batch;
        // Tested after the match, since a quad may overlap its own batch: it is appended behind
        // what is there.
        if (std::ranges::any_of(batch.areas, [&](const Rect& drawn) { return drawn.Overlaps(area); })) break;
    }
    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.texture = texture;
    batch.clip = clip;
    batch.vertices.clear();
    batch.areas.clear();
    batch.lastVisual = -1;
    return batch;
}

}  // namespace engine
