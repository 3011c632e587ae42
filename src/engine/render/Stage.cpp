/*
 * Turns the scene tree into a sorted list of visuals and paints that list. Visit goes down from
 * the root, handing each child a copy of its parent's presentation, so siblings cannot affect each
 * other. Gather sorts what was found, and Paint converts world space to pixels and draws what is
 * left after culling.
 */
#include "engine/render/Stage.h"

#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {

std::span<const Stage::Entry> Stage::Gather() {
    m_entries.clear();
    Visit(World::Root(), {}, {});
    std::ranges::sort(m_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.presentation.layer, entry.presentation.order, entry.treeOrder);
    });
    return m_entries;
}

void Stage::Visit(Object& object, const Rect& parentRect, Presentation presentation) {
    const size_t first = m_entries.size();
    for (const auto& component : object.Components()) {
        Visual* visual = component->AsVisual();
        if (!visual || !visual->TakesPart()) continue;
        visual->Arrange();
        // The index before sorting is the place in the tree, which breaks ties between equal
        // layers and orders.
        m_entries.push_back({visual, {}, static_cast<int>(m_entries.size())});
    }
    presentation.matrix = presentation.matrix * object.MatrixIn(parentRect);
    const auto own = std::span(m_entries).subspan(first);
    // All of the object's visuals have their say before any entry gets the result, so their order
    // on the object does not decide which of them is affected.
    for (const Entry& entry : own) entry.visual->Modify(presentation);
    if (!presentation.visible) {
        m_entries.resize(first);
        return;
    }
    for (Entry& entry : own) entry.presentation = presentation;

    const Rect rect = object.RectIn(parentRect);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.ChildAt(i).IsActiveSelf()) Visit(object.ChildAt(i), rect, presentation);
    }
}

void Stage::Paint(DrawList& list, const Rect& view, Vec2 viewport) {
    // World y points up and pixel y down: the view's lower left corner lands on (0, viewport.y),
    // its upper left on (0, 0).
    const Affine toPixels =
        Affine::From({0, viewport.y}, 0, viewport / view.Size() * Vec2{1, -1}) * Affine::From(-view.min);
    list.Clear();
    for (const auto& [visual, presentation, treeOrder] : Gather()) {
        if (presentation.alpha <= 0 || !presentation.clip.Overlaps(view)) continue;
        const Rect clip = toPixels.Bounds(presentation.clip.Intersection(view));
        list.BeginVisual();
        visual->Draw(Painter(list, toPixels * presentation.matrix, clip, presentation.alpha));
    }
}

}  // namespace engine
