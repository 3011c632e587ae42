/*
 * Measures the active children row by row, then places them as one aligned block. `Arrange` works
 * from the inside out: nested layouts that fit their content go first, then the block is measured,
 * then the owner may take its size, and only then are places given out. Measuring and placing both
 * split rows with `MeasureRow`, so they agree on where each row ends.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The child's rectangle about its pivot, in the parent's units.
Rect Extent(const Object& child) {
    // Only the scale is applied, so a turned child takes the room it would take upright.
    return Affine::From({}, 0, child.scale).Bounds(child.LocalRect());
}

}  // namespace

void Layout::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("columns", &Layout::columns).Field("spacing", &Layout::spacing).Field("padding", &Layout::padding);
    type.Field("align", &Layout::align).Field("fitContent", &Layout::fitContent);
}

Layout::Row Layout::MeasureRow(int first) const {
    Row row{first, Vec2{0}};
    for (int count = 0; row.end < Owner().ChildCount(); ++row.end) {
        const Object& child = Owner().ChildAt(row.end);
        if (!child.IsActiveSelf()) continue;
        // Tested only at an active child, so inactive ones after a full row still belong to it and
        // open no row of their own. With 2 columns, a spacing of 10 and widths 30, 40 and 50, the
        // first row is 80 wide and ends at index 2.
        if (columns > 0 && count == columns) break;
        const Vec2 size = Extent(child).Size();
        row.size = {row.size.x + (count++ > 0 ? spacing.x : 0) + size.x, std::max(row.size.y, size.y)};
    }
    return row;
}

Vec2 Layout::MeasureBlock() const {
    Vec2 block{0};
    for (int first = 0; first < Owner().ChildCount();) {
        const Row row = MeasureRow(first);
        block = {std::max(block.x, row.size.x), block.y + (first > 0 ? spacing.y : 0) + row.size.y};
        first = row.end;
    }
    return block;
}

void Layout::Arrange() {
    Object& owner = Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        if (auto* inner = owner.ChildAt(i).Get<Layout>(); inner && inner->fitContent) inner->Arrange();
    }
    const Vec2 block = MeasureBlock();
    const Vec2 low{padding.left, padding.bottom};
    const Vec2 high{padding.right, padding.top};
    for (int axis = 0; fitContent && axis < 2; ++axis) {
        if (owner.anchorMin[axis] == owner.anchorMax[axis]) owner.size[axis] = (block + low + high)[axis];
    }
    // Taken after the fit above, which may have changed the owner's rectangle.
    const Rect room{owner.LocalRect().min + low, owner.LocalRect().max - high};

    // The block's top edge: with `align.y` at 0.5 and a block 100 high, it lies 50 above the
    // middle of the room.
    float top = room.At(align).y + block.y * (1 - align.y);
    for (int i = 0; i < owner.ChildCount();) {
        const Row row = MeasureRow(i);
        float left = room.At(align).x - row.size.x * align.x;
        for (; i < row.end; ++i) {
            Object& child = owner.ChildAt(i);
            if (!child.IsActiveSelf()) continue;
            const Rect extent = Extent(child);
            // A child 20 high in a row 40 high is raised by 10 when `align.y` is 0.5.
            const float bottom = top - row.size.y + (row.size.y - extent.Height()) * align.y;
            // A position is that of the pivot, so the corner's distance from the pivot is taken
            // off.
            child.SetLocalPosition(Vec2{left, bottom} - extent.min);
            left += extent.Width() + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace engine
