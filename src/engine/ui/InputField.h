#pragma once

#include <string>

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Touchable.h"

namespace engine {

class Text;

/// A line of text that the player edits after clicking it, until Enter or a touch elsewhere.
class InputField : public Touchable {
public:
    /// After each change by the player.
    BindableEvent onValueChanged;
    BindableEvent onEndEdit;

    static void Describe(TypeInfo& type);
    /// Whether some field has the keyboard, so that keys should not act as shortcuts.
    static bool IsAnyFocused();

    const std::string& Value() const { return m_value; }
    /// Fires nothing.
    void SetValue(std::string value);
    bool IsFocused() const;

    void OnPress(const Touch& touch) override;

private:
    void OnCreate() override { Refresh(); }
    void OnDisable() override { EndEdit(); }
    void Update() override;
    void EndEdit();
    void Refresh() const;

    Text* m_label = nullptr;
    std::string m_value;
};

}  // namespace engine
