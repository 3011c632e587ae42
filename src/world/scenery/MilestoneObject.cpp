/*
 * Keeps a text label and a size for an object on the map, and switches the object off in its game
 * step once its map x is below -24. The label must be assigned before its text is read or set.
 */
#include "world/scenery/MilestoneObject.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/defines/GameDefines.h"

using namespace engine;

namespace {

constexpr float GONE_X = -24;

}  // namespace

void MilestoneObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("m_valueText", &MilestoneObject::m_valueText);
}

const std::string& MilestoneObject::valueText() const {
    return m_valueText->text;
}

void MilestoneObject::SetValueText(std::string text) {
    m_valueText->text = std::move(text);
}

void MilestoneObject::SetSize(Vec2 size) {
    m_mapSize = size;
    Owner().size = size * GameDefines::GAME_UNIT;
    // The sprite is scaled by the map size itself, without GAME_UNIT: 2 by 3 gives a scale of 2 by
    // 3.
    if (const Sprite* sprite = spriteRenderer()) sprite->Owner().scale = size;
}

void MilestoneObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (mapPos().x < GONE_X) Owner().SetActive(false);
}
