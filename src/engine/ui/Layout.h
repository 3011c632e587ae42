#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// Lines up the active children of its object in rows, as one block. The children keep their sizes. It acts whenever
/// the object is drawn or touched; call `Arrange` to read the places sooner.
class Layout : public Visual {
public:
    /// Children to a row: 1 makes a column, and 0 puts them all in one row.
    int columns = 0;
    Vec2 spacing{0};
    Margins padding;
    /// Where the block lies in the rectangle, and a child in its row, as shares from the bottom left.
    Vec2 align{0.5F};
    /// Gives the object the size of the block, on the axes on which it does not stretch.
    bool fitContent = false;

    static void Describe(TypeInfo& type);
    void Arrange() override;

private:
    struct Row {
        /// The index of the first child after it.
        int end;
        Vec2 size;
    };

    Row MeasureRow(int first) const;
    Vec2 MeasureBlock() const;
};

}  // namespace engine
