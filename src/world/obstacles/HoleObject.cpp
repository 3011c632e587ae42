/*
 * Numbers each hole as it is placed, arms its jump area and switches it off once it has been
 * passed. SetSize keeps the size that OnGameStep later needs.
 */
#include "world/obstacles/HoleObject.h"

#include "engine/core/Shared.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "world/Sight.h"
#include "world/obstacles/JumpOverArea.h"

using namespace engine;

namespace {

struct HoleNumbers {
    int next = 0;
};

}  // namespace

void HoleObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("signalJumpOverCol", &HoleObject::signalJumpOverCol);
}

// Gives a reference, so that Setup can read and advance the number at once: with next at 5 the
// hole takes 5 and leaves 6.
int& HoleObject::s_lastSpawnId() {
    return Shared<HoleNumbers>().next;
}

void HoleObject::OnCreate() {
    BaseObject::OnCreate();
    Owner().tag = "Hole";
}

void HoleObject::SetSize(Vec2 size) {
    m_mapSize = size;
    Owner().size = size * GameDefines::GAME_UNIT;
    if (const Sprite* pit = spriteRenderer()) pit->Owner().scale = size;
}

void HoleObject::Setup() {
    m_spawnId = s_lastSpawnId()++;
    signalJumpOverCol->Arm();
}

void HoleObject::OnGameStep(float /*dtTime*/) {
    // Waits for the hole's own width too: one 3 units wide goes off below BEHIND - 3.
    if (mapPos().x < Sight::BEHIND - m_mapSize.x) Owner().SetActive(false);
}
