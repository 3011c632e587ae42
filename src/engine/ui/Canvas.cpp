/*
 * Fits its object to the camera's view, on being enabled and again at each update.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

void Canvas::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("referenceResolution", &Canvas::referenceResolution);
}

void Canvas::Arrange() {
    const Rect view = Screen::View();
    Owner().size = referenceResolution;
    // The height alone decides: a view 10 high and a reference 1000 high give 0.01.
    Owner().scale = Vec2{view.Height() / referenceResolution.y};
    Owner().position = view.At(Owner().pivot);
}

}  // namespace engine
