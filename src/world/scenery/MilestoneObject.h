#pragma once

#include <string>

#include "run/BaseObject.h"

namespace engine {
class Text;
}

/// A labelled marker beside the street. No level places one.
class MilestoneObject : public BaseObject {
public:
    bool m_hasReachTunnel = false;

    static void Describe(engine::TypeInfo& type);

    const std::string& valueText() const;
    void SetValueText(std::string text);
    engine::Vec2 mapSize() const { return m_mapSize; }
    /// In map units.
    void SetSize(engine::Vec2 size);
    void ResetTrigger() { m_hasReachTunnel = false; }
    void OnGameStep(float dtTime) override;

private:
    engine::Text* m_valueText = nullptr;
    engine::Vec2 m_mapSize{0};
};
