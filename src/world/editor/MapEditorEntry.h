#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A row in one of the level editor's lists. The rows of a list lie in a `Layout` inside a `ScrollView`.
class MapEditorEntry : public engine::Component {
public:
    using List = std::vector<MapEditorEntry*>;

    static void Describe(engine::TypeInfo& type);

    /// Shows a row for each name. A click passes the row's index.
    static void Fill(List& rows, const std::vector<std::string>& names, const std::function<void(int)>& onClick);
    /// Highlights that row alone and scrolls to it; -1 highlights none.
    static void HighlightOnly(const List& rows, int index);

    engine::Button& button() const { return *m_button; }
    void SetHighlight(bool highlighted);

private:
    void ScrollIntoView() const;

    engine::Text* m_nameText = nullptr;
    engine::Button* m_button = nullptr;
    engine::Image* m_bgImage = nullptr;
};
