/*
 * Registers the engine's own component types with the given registry, grouped by the area they
 * belong to. App calls this at the end of its set-up, before it becomes the current app. Add takes
 * the types as template arguments, so a new component needs both its header above and its name in
 * one of these lists to be registered here.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Lifetime.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace engine {

void AddEngineComponents(Registry& registry) {
    registry.Add<Camera, SortingGroup, Sprite>();
    registry.Add<Animator, Lifetime, ParticleEmitter>();
    registry.Add<AudioSource>();
    registry.Add<BoxCollider, CapsuleCollider, CircleCollider, EdgeCollider, RigidBody>();
    registry.Add<Canvas, CanvasGroup, Image, Layout, Text, UIElement>();
    registry.Add<Button, Dropdown, InputField, PageScroller, RecyclingGrid, ScrollView, Touchable>();
}

}  // namespace engine
