/*
 * Combines its settings with those already in the presentation: alphas multiply, and a flag that
 * is false stays false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void CanvasGroup::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksTouches", &CanvasGroup::blocksTouches).Field("clips", &CanvasGroup::clips);
}

void CanvasGroup::Modify(Presentation& presentation) const {
    presentation.alpha *= alpha;
    presentation.interactable = presentation.interactable && interactable;
    presentation.blocksTouches = presentation.blocksTouches && blocksTouches;
    // The clip can only shrink. It is an upright rectangle, so a turned object clips to the box
    // around it.
    if (clips) presentation.clip = presentation.clip.Intersection(presentation.matrix.Bounds(Owner().LocalRect()));
}

}  // namespace engine
