#pragma once

namespace engine {
class Button;
class Text;
class TypeInfo;
}  // namespace engine

/// The widgets of the main menu's target frame, which `MissionTargetManager` fills.
struct UIMissionTarget {
    engine::Text* typeName = nullptr;
    engine::Text* description = nullptr;
    engine::Button* refreshBtn = nullptr;
    engine::Text* costRefresh = nullptr;

    static void Describe(engine::TypeInfo& type);
};
