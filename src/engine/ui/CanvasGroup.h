#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// Fades its object and the children together, and can keep touches from them.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    /// When false, buttons do not answer but still keep touches from what lies beneath.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksTouches = true;
    /// Cuts off what lies outside the object's rectangle.
    bool clips = false;

    static void Describe(TypeInfo& type);
    void Modify(Presentation& presentation) const override;
};

}  // namespace engine
