#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Dropdown;
class Image;
}  // namespace engine

struct LevelConfig;

/// An overlay for developers that a run may have: a bar for the speed of the scroll, and a mode in which every level
/// holds one chosen object.
class DebugLayer : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Folds the layer out, or in.
    void OnMaximiumSwitch();
    /// Choosing the present mode again leaves none.
    void OnChangeDebugMode(int idx);
    /// From -1 to 1.
    void SetChopX(float v) const;

    /// Below 0: the starting horde keeps its size.
    int GetInitZom() const { return -1; }
    bool isFullMapActive() const { return true; }
    bool isGodMode() const { return false; }

    /// In mode 0 it replaces the level, and answers true.
    bool LoadDebugMap(LevelConfig& levelConfig) const;
    void LoadSingleObjectMap(LevelConfig& levelConfig) const;

private:
    static constexpr int NO_MODE = -1;

    void Start() override;
    void Refresh() const;

    /// The template binds it to `OnMaximiumSwitch`.
    engine::Button* m_debugButton = nullptr;
    std::vector<engine::Button*> m_debugModes;
    engine::Dropdown* m_objectTypeDropDown = nullptr;
    engine::Dropdown* m_objectCountDropDown = nullptr;
    engine::Object* m_maximiumLayer = nullptr;
    engine::Image* m_chopXFill = nullptr;

    int m_debugMode = NO_MODE;
    bool m_bMaximium = false;
};
