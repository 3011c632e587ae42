/*
 * Shows the chosen option on its label and, when clicked, builds a list from a template under its
 * own object. Choosing a row folds the list, updates the label and fires the event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Describe(TypeInfo& type) {
    Button::Describe(type);
    type.Field("options", &Dropdown::m_options).Field("label", &Dropdown::m_label);
    type.Field("list", &Dropdown::m_listTemplate).Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Fold();
    m_options = std::move(options);
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // With three options an index of 5 becomes 2. With none the inner result is -1, which the
    // outer one lifts to 0.
    m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    m_label->text = m_options.empty() ? "" : m_options[m_value];
}

void Dropdown::OnClick(const Touch& touch) {
    Button::OnClick(touch);
    m_list = &m_listTemplate->Instantiate(&Owner());
    m_list->At<Button>("outside").onClick.Add(this, &Dropdown::Fold);

    auto& grid = m_list->At<RecyclingGrid>("list");
    Object& box = grid.Owner();
    const float rowHeight = grid.cell->Sample().size.y + grid.spacing.y;
    // Three rows of 40 with a padding of 5 need 130; a longer list keeps the template's height.
    box.size.y = std::min(box.size.y, rowHeight * static_cast<float>(m_options.size()) + 2 * grid.padding);
    // A list that would reach below the view opens above the button instead. This needs the final
    // height, so it follows the line above.
    if (box.WorldRect().min.y < Screen::View().min.y) box.position.y += box.size.y + Owner().LocalRect().Height();
    grid.onBindCell = [this, &box](Object& cell, int index) {
        cell.size.x = box.LocalRect().Width();
        cell.position.x = 0;
        cell.GetInChildren<Text>()->text = m_options[index];
        auto& chosen = cell.Require<Button>().onClick;
        // The grid uses its cells again for other rows, so the listener of the earlier row has to
        // go.
        chosen.RemoveAllListeners();
        chosen.Add([this, index] { Choose(index); });
    };
    grid.SetCount(static_cast<int>(m_options.size()));
    grid.ScrollToIndex(m_value);
}

void Dropdown::Fold() {
    // Does nothing when no list is open, so callers need not check.
    if (m_list) m_list->Destroy();
}

void Dropdown::Choose(int index) {
    Fold();
    if (index == m_value) return;
    SetValue(index);
    onValueChanged.Invoke();
}

}  // namespace engine
