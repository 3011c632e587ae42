#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// A list or grid that scrolls down, of any length, made of only as many cells as can be seen at once. It makes its own
/// content, and puts each row in the middle.
class RecyclingGrid : public ScrollView {
public:
    /// Its size is that of a cell.
    const Template* cell = nullptr;
    int columns = 1;
    Vec2 spacing{0};
    /// Above the first row and below the last.
    float padding = 0;

    /// Once for each cell, after it was made.
    std::function<void(Object& cell)> onCreateCell;
    /// Whenever a cell comes to show another entry, and on `Refresh`.
    std::function<void(Object& cell, int index)> onBindCell;

    static void Describe(TypeInfo& type);

    int Count() const { return m_count; }
    /// Also refreshes.
    void SetCount(int count);
    /// Binds every cell in use again.
    void Refresh();
    /// Scrolls that entry's row to the top, as far as the list allows.
    void ScrollToIndex(int index);
    /// The cell that shows the entry now, or null.
    Object* CellOf(int index) const;

private:
    struct Slot {
        Object* object = nullptr;
        int index = -1;
    };

    void OnScrolled() override;
    Vec2 Pitch() const { return cell->Sample().size + spacing; }
    void Bind(Slot& slot, int index);

    int m_count = 0;
    /// Entry i is always shown by slot i modulo their number.
    std::vector<Slot> m_slots;
};

}  // namespace engine
