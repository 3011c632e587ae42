#pragma once

#include "engine/scene/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// A labelled input field of the level editor.
class EditFieldEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    engine::Text& nameText() const { return *m_nameText; }
    engine::InputField& valueText() const { return *m_valueText; }

    // A text that is no such number reads as 0.
    int ReadInt() const;
    float ReadFloat() const;
    void Show(int value) const;
    void Show(float value) const;

private:
    engine::Text* m_nameText = nullptr;
    engine::InputField* m_valueText = nullptr;
};
