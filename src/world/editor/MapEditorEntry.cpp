/*
 * Fills the rows of a scrolling list, marks one of them and brings it into view. Fill() gives each
 * row its text and click handler, and the index that a click reports is the one that
 * HighlightOnly() takes.
 */
#include "world/editor/MapEditorEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/widgets/UIHelper.h"

using namespace engine;

void MapEditorEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_nameText", &MapEditorEntry::m_nameText).Field("m_button", &MapEditorEntry::m_button);
}

void MapEditorEntry::Fill(List& rows, const std::vector<std::string>& names, const std::function<void(int)>& onClick) {
    UIHelper::ResizeListEntries(rows, static_cast<int>(names.size()));
    for (int i = 0; i < std::ssize(names); ++i) {
        rows[i]->m_nameText->text = names[i];
        // A row kept from an earlier fill would otherwise run its former handler as well.
        rows[i]->m_button->onClick.RemoveAllListeners();
        // The handler holds its own copy of the callback, since the parameter need not outlive
        // this call.
        rows[i]->m_button->onClick.Add([onClick, i] { onClick(i); });
    }
    // A list that has shrunk must not stay scrolled past its end.
    ScrollView& view = *rows.front()->Owner().GetInParent<ScrollView>();
    view.content->Require<Layout>().Arrange();
    view.ScrollTo(view.Offset());
}

void MapEditorEntry::HighlightOnly(const List& rows, int index) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i]->SetHighlight(i == index);
        if (i == index && rows[i]->Owner().IsActiveSelf()) rows[i]->ScrollIntoView();
    }
}

void MapEditorEntry::SetHighlight(bool highlighted) {
    constexpr Color GREEN = Color::Hex(0x8be05a);
    if (!m_bgImage) m_bgImage = &Owner().Require<Image>();
    m_bgImage->color = highlighted ? GREEN : Color{};
}

void MapEditorEntry::ScrollIntoView() const {
    ScrollView& view = *Owner().GetInParent<ScrollView>();
    // Both rectangles are in the view's own space, with y growing upwards. In a view from 0 to
    // 300, a row from -40 to 10 adds 40 to the offset, one from 280 to 320 takes off 20, and one
    // wholly inside changes nothing.
    const Rect row = view.Owner().WorldMatrix().Inverse().Bounds(Owner().WorldRect());
    const Rect shown = view.Owner().LocalRect();
    view.ScrollTo(view.Offset() + std::max(0.0F, shown.min.y - row.min.y) - std::max(0.0F, row.max.y - shown.max.y));
}
