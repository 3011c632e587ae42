/*
 * Scrolls a strip of street in place until StopScroll(), then moves it by the distance run since.
 * Both phases compute the position from startPosition, which StopScroll() sets to wherever the
 * scrolling had got to, so the switch causes no jump. ResetScroll() returns to the position noted
 * in OnCreate().
 */
#include "world/ground/FirstGroundTiles.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "world/Sight.h"

using namespace engine;

namespace {

// The frame after the stop from which a strip moves.
constexpr int FIRST_STRIP_FRAME = 2;
constexpr int OTHER_STRIPS_FRAME = 3;

struct OtherStrips {
    int frames = 0;
};

}  // namespace

void FirstGroundTiles::Describe(TypeInfo& type) {
    GroundObject::Describe(type);
    type.Field("isFirstGround", &FirstGroundTiles::isFirstGround)
        .Field("scrollSpeed", &FirstGroundTiles::scrollSpeed)
        .Field("isRun", &FirstGroundTiles::isRun);
}

// One count shared by the strips other than the first, each adding to it. It is handed out by
// reference, and neither StopScroll() nor ResetScroll() touches it.
int& FirstGroundTiles::countFrameGround2() {
    return Shared<OtherStrips>().frames;
}

void FirstGroundTiles::OnCreate() {
    GroundObject::OnCreate();
    startPosition = initPosition = Owner().position;
    tileSizeZ = Owner().size.x;
}

void FirstGroundTiles::StopScroll() {
    isStoped = true;
    startPosition = Owner().position;
    eslapedTime = 0;
    countFrame = 0;
    m_stopWeight = Gameplay::Instance()->mapWeight();
}

void FirstGroundTiles::ResetScroll() {
    Owner().SetActive(true);
    Owner().position = startPosition = initPosition;
    isStoped = false;
    eslapedTime = 0;
}

void FirstGroundTiles::OnGameStep(float /*dtTime*/) {
    HideWhenLeftBehind();
}

void FirstGroundTiles::LateUpdate() {
    const Gameplay* run = Gameplay::Instance();
    if (!run) return;
    Object& strip = Owner();
    if (!isStoped) {
        eslapedTime += Time::Delta();
        const float scrolled = run->GetCurrenMoveXSpeed() * GameDefines::GAME_UNIT * eslapedTime;
        // Wraps at half the width: with a width of 2000, a scroll of 2300 shifts the strip by 300.
        // The two halves must look alike for the wrap to pass unnoticed.
        strip.position.x = startPosition.x - Repeat(scrolled, tileSizeZ / 2);
    } else if (CountFrameAndMayMove()) {
        // Uses the whole distance since the stop, so the strip makes up for the frames it waited.
        strip.position.x = startPosition.x - (run->mapWeight() - m_stopWeight) * GameDefines::GAME_UNIT;
        if (strip.position.x + tileSizeZ < Sight::BEHIND * GameDefines::GAME_UNIT) strip.SetActive(false);
    }
}

bool FirstGroundTiles::CountFrameAndMayMove() {
    return isFirstGround ? ++countFrame >= FIRST_STRIP_FRAME : ++countFrameGround2() >= OTHER_STRIPS_FRAME;
}
