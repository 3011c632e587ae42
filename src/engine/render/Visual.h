#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// How an object is shown and touched; its children start from the same.
struct Presentation {
    /// From the object's own space to the world.
    Affine matrix;
    int layer = 0;
    int order = 0;
    float alpha = 1;
    /// In the world.
    Rect clip = Rect::Everywhere();
    /// When false, the object and its children are neither drawn nor touched.
    bool visible = true;
    bool interactable = true;
    bool blocksTouches = true;
};

/// A component that has a say in what is seen. These calls come whenever the stage is gathered, which is not in every
/// frame.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// Whether the stage makes the other calls.
    virtual bool TakesPart() const { return IsEnabled(); }
    /// Places the object or its children; comes before anything is measured.
    virtual void Arrange() {}
    virtual void Modify(Presentation& /*presentation*/) const {}
    virtual void Draw(const Painter& /*painter*/) {}
};

/// A visual that is drawn in one colour, which multiplies its picture's.
class Graphic : public Visual {
public:
    Color color;

    static void Describe(TypeInfo& type);
};

}  // namespace engine
