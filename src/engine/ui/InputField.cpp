/*
 * Edits one line of text from the keyboard while the field holds the focus. The focus is one
 * shared weak reference, so at most one field has it: a press takes it over, and `Update` does
 * nothing in a field without it. Each change of value or focus ends in `Refresh`, which writes the
 * label anew with or without the cursor bar.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Focus {
    Weak<InputField> field;
};

// Continuation bytes, of the form 10xxxxxx, go first and then their lead byte: for "é", C3 A9, the
// loop drops A9 and the last line C3.
void DropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::Describe(TypeInfo& type) {
    Touchable::Describe(type);
    type.Field("label", &InputField::m_label).Field("value", &InputField::m_value);
    type.Field("onValueChanged", &InputField::onValueChanged).Field("onEndEdit", &InputField::onEndEdit);
}

bool InputField::IsAnyFocused() {
    return Shared<Focus>().field != nullptr;
}

bool InputField::IsFocused() const {
    return Shared<Focus>().field == this;
}

void InputField::SetValue(std::string value) {
    m_value = std::move(value);
    Refresh();
}

void InputField::OnPress(const Touch& /*touch*/) {
    // This must come before the focus moves: `EndEdit` returns at once in a field without focus,
    // and the other's `onEndEdit` would not fire.
    if (InputField* other = Shared<Focus>().field; other && other != this) other->EndEdit();
    Shared<Focus>().field = this;
    Refresh();
}

void InputField::Update() {
    if (!IsFocused()) return;
    const std::string before = m_value;
    m_value += Input::TypedText();
    if (Input::WentDown(Key::Backspace)) DropLastCharacter(m_value);
    if (m_value != before) {
        Refresh();
        onValueChanged.Invoke();
    }
    const auto touch = Input::GetTouch();
    const bool touchedElsewhere =
        touch && touch->phase == Touch::Phase::Began && !Owner().LocalRect().Contains(ToLocal(touch->position));
    if (touchedElsewhere || Input::WentDown(Key::Enter)) EndEdit();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared first, so that `Refresh` leaves out the bar and a listener that causes another
    // `EndEdit` does not fire the event twice.
    Shared<Focus>().field = nullptr;
    Refresh();
    onEndEdit.Invoke();
}

void InputField::Refresh() const {
    m_label->text = m_value + (IsFocused() ? "|" : "");
}

}  // namespace engine
