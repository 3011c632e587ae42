/*
 * Stretches a box collider and a row of pictures over one rectangle, and switches the object off
 * once its right end is out of sight.
 */
#include "world/ground/SegmentObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "foundation/defines/GameDefines.h"
#include "world/Sight.h"

using namespace engine;

void SegmentObject::SetSize(float size_x, float size_y) {
    m_mapSize = {size_x, size_y};
    const Vec2 size = Owner().size = m_mapSize * GameDefines::GAME_UNIT;

    if (!m_boxCollider2D) m_boxCollider2D = &Owner().Require<BoxCollider>();
    m_boxCollider2D->size = size;
    // The origin is the top left corner, so the box's centre lies to the right and below.
    m_boxCollider2D->offset = {size.x / 2, -size.y / 2};

    if (m_tileList.empty()) m_tileList = Owner().GetAllInChildren<Image>();
    float x = 0;
    for (const Image* tile : m_tileList) {
        // Equal shares of the width, whatever each picture's own size.
        tile->Owner().size = {size.x / static_cast<float>(m_tileList.size()), size.y};
        tile->Owner().SetLocalPosition({x, 0});
        x += tile->Owner().size.x;
    }
}

void SegmentObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (mapPos().x < Sight::BEHIND - m_mapSize.x) Owner().SetActive(false);
}
