#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The side of the group that the text is aligned to. With `Right` the icon follows the text.
enum class AlignTextIconDirection { Left, Right };

/// Lays a text and an icon side by side, as one centred group that is as wide as they need.
class AutoAlignTextIconGroup : public engine::Component {
public:
    engine::Text* text = nullptr;
    engine::Image* icon = nullptr;
    AlignTextIconDirection alignText = AlignTextIconDirection::Left;
    int padding = 0;
    /// The text as last laid out.
    std::string currentText;
    bool isPendingAlign = false;

    static void Describe(engine::TypeInfo& type);

    /// The layout follows a frame later, or a frame after the object is next switched on.
    void SetText(std::string content);
    /// Takes the first text and the first image below its object.
    void AutoFindUI();

private:
    void Start() override { Align(); }
    void OnEnable() override { StartRoutine(AlignInNextFrame()); }
    engine::Routine AlignInNextFrame();
    void Align();
};
