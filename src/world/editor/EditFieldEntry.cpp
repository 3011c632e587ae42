/*
 * Pairs a label with an input field and turns the field's text into numbers and back, keeping no
 * number of its own.
 */
#include "world/editor/EditFieldEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/util/NumberText.h"

using namespace engine;

void EditFieldEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_nameText", &EditFieldEntry::m_nameText).Field("m_valueText", &EditFieldEntry::m_valueText);
}

int EditFieldEntry::ReadInt() const {
    return ParseInt(m_valueText->Value()).value_or(0);
}

float EditFieldEntry::ReadFloat() const {
    return ParseFloat(m_valueText->Value()).value_or(0);
}

void EditFieldEntry::Show(int value) const {
    m_valueText->SetValue(std::to_string(value));
}

void EditFieldEntry::Show(float value) const {
    // Gives the shortest text that reads back as the same float: 0.5 shows as "0.5", not
    // "0.500000".
    m_valueText->SetValue(fmt::format("{}", value));
}
