#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class Template;
class Text;

/// A button that shows one of several options, and unfolds the list of them when it is clicked.
class Dropdown : public Button {
public:
    /// When the player has chosen another option.
    BindableEvent onValueChanged;

    static void Describe(TypeInfo& type);

    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return m_value; }
    /// Fires nothing.
    void SetValue(int index);

    void OnClick(const Touch& touch) override;

private:
    void OnCreate() override { SetValue(m_value); }
    void OnSwitchedOff() override { Fold(); }
    void Fold();
    void Choose(int index);

    std::vector<std::string> m_options;
    int m_value = 0;
    Text* m_label = nullptr;
    /// It has a button "outside" that folds it, and a `RecyclingGrid` "list" whose cells are buttons with a text.
    const Template* m_listTemplate = nullptr;
    Weak<Object> m_list;
};

}  // namespace engine
