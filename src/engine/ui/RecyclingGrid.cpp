/*
 * Shows a long list through a fixed set of slots, whose cells are bound to other entries as it
 * scrolls. The first `SetCount` makes the content and the slots; until then scrolling does
 * nothing. Every move ends in `OnScrolled`, which finds the first row in view and gives the
 * entries from there on to the slots, and `Bind` fills and places a cell.
 */
#include "engine/ui/RecyclingGrid.h"

#include "engine/scene/Fields.h"

namespace engine {

void RecyclingGrid::Describe(TypeInfo& type) {
    Touchable::Describe(type);  // NOLINT(bugprone-parent-virtual-call): the content is not the template's to give
    type.Field("cell", &RecyclingGrid::cell).Field("columns", &RecyclingGrid::columns);
    type.Field("spacing", &RecyclingGrid::spacing).Field("padding", &RecyclingGrid::padding);
}

void RecyclingGrid::SetCount(int count) {
    if (!content) {
        content = &Object::Create("Content", &Owner());
        content->anchorMin = content->anchorMax = content->pivot = {0.5F, 1};
        // One row more than fits, since a scrolled view can cut a row at both ends: a height of
        // 500 at a pitch of 120 gives 6. This is worked out once, so `cell`, `columns` and
        // `spacing` must be set before.
        const auto rowsInView = static_cast<size_t>(std::ceil(Owner().LocalRect().Height() / Pitch().y)) + 1;
        m_slots.resize(rowsInView * columns);
    }
    m_count = count;
    // Rounds up: 7 entries in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    content->size = Pitch() * Vec2{columns, rows} - spacing + Vec2{0, 2 * padding};
    Refresh();
}

void RecyclingGrid::Refresh() {
    // `OnScrolled` binds only slots whose index differs, so -1 forces them all.
    for (Slot& slot : m_slots) slot.index = -1;
    ScrollTo(Offset());
}

void RecyclingGrid::ScrollToIndex(int index) {
    const int row = index / columns;
    // Leaves out `padding`, which therefore stays as a gap above the row.
    ScrollTo(Pitch().y * static_cast<float>(row));
}

Object* RecyclingGrid::CellOf(int index) const {
    const auto slot = std::ranges::find(m_slots, index, &Slot::index);
    return slot == m_slots.end() ? nullptr : slot->object;
}

void RecyclingGrid::OnScrolled() {
    // With a padding of 10 and a pitch of 120, an offset of 250 starts at row 2.
    const int first = static_cast<int>(std::max(0.0F, Offset() - padding) / Pitch().y) * columns;
    for (int index = first; index < first + std::ssize(m_slots); ++index) {
        // The range is as long as the slot list, so each slot comes up once, and an entry still in
        // range keeps its cell.
        Slot& slot = m_slots[index % m_slots.size()];
        if (index >= m_count) {
            slot.index = -1;
            if (slot.object) slot.object->SetActive(false);
        } else if (slot.index != index) {
            Bind(slot, index);
        }
    }
}

void RecyclingGrid::Bind(Slot& slot, int index) {
    if (!slot.object) {
        slot.object = &cell->Instantiate(content);
        if (onCreateCell) onCreateCell(*slot.object);
    }
    Object& object = *slot.object;
    slot.index = index;
    object.name = fmt::format("{}{}", cell->Name(), index);
    object.anchorMin = object.anchorMax = {0, 1};
    // Entry 7 in 3 columns lies one pitch to the right and two down; y grows upwards, hence the
    // minus.
    const Vec2 topLeft = Pitch() * Vec2{index % columns, -(index / columns)} - Vec2{0, padding};
    // Moves from the cell's top left corner to its pivot.
    object.position = topLeft + object.size * (object.pivot - Vec2{0, 1});
    object.SetActive(true);
    if (onBindCell) onBindCell(object, index);
}

}  // namespace engine
