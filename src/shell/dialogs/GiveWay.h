#pragma once

#include "engine/render/Visual.h"

namespace engine {
class UIElement;
}

/// Fades a dialog's panel out while a later dialog lies on it, so that their frames and titles do not pile up.
class GiveWay : public engine::Visual {
public:
    void Modify(engine::Presentation& presentation) const override;

private:
    void Start() override;
    void Update() override;
    bool IsCovered() const;

    engine::UIElement* m_dialog = nullptr;
    float m_alpha = 1;
};
