/*
 * Scrolls a row of tiles without a seam. Start picks the tiles and lines them up; each Update then
 * places the whole row afresh from a base position, the speed and the time since that base, so
 * rounding does not open gaps between tiles.
 */
#include "world/scenery/ScrollingBGTile.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"

using namespace engine;

namespace {

/// A tile whose right edge is at most this far from x 0 has passed.
constexpr float PASSED = 0.01F;

}  // namespace

void ScrollingBGTile::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("scrollBG", &ScrollingBGTile::scrollBG).Field("speedOffset", &ScrollingBGTile::speedOffset);
}

void ScrollingBGTile::Start() {
    scrollTiles = scrollBG.empty() ? Owner().Children() : scrollBG;
    if (scrollTiles.empty()) return;
    lastIndex = static_cast<int>(scrollTiles.size()) - 1;
    LineUpFrom(0);
    Rebase();
    hasInit = true;
}

void ScrollingBGTile::Update() {
    const Gameplay* run = Gameplay::Instance();
    if (!run || !hasInit) return;

    const float speed = run->GetCurrenMoveXSpeed() * GameDefines::GAME_UNIT * speedOffset;
    esplapedTime += Time::Delta();
    // One speed is applied to all the time since the base, so a new speed needs a new base or the
    // row would jump. After the run's end this happens in each frame, which keeps the row still.
    if (run->m_bEnded || speed != lastSpeed) {
        lastSpeed = speed;
        hasChangeSpeed = true;
        Rebase();
    }
    LineUpFrom(startPos.x - speed * esplapedTime);

    const Object& first = *scrollTiles.front();
    if (first.position.x + first.size.x <= PASSED) {
        // The second tile becomes the base, and the passed one joins the right end at the next
        // update.
        std::rotate(scrollTiles.begin(), scrollTiles.begin() + 1, scrollTiles.end());
        Rebase();
    }
}

void ScrollingBGTile::Rebase() {
    startPos = scrollTiles.front()->position;
    esplapedTime = 0;
}

void ScrollingBGTile::LineUpFrom(float x) {
    for (Object* tile : scrollTiles) {
        tile->position.x = x;
        x += tile->size.x;
    }
}
