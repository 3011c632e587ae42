#pragma once

#include "world/ground/GroundObject.h"

/// The street under the menu. It scrolls in place, by half its width at a time, until a run starts, and then leaves
/// with the rest of the world. Its children are the tiles that the horde stands on.
class FirstGroundTiles : public GroundObject {
public:
    static void Describe(engine::TypeInfo& type);
    /// The frames that the strips other than the first have counted since they stopped; they move from the third on.
    static int& countFrameGround2();

    /// The run starts.
    void StopScroll();
    /// Back to the menu: switched on, and scrolling in place from where it began.
    void ResetScroll();
    void OnGameStep(float dtTime) override;

private:
    void OnCreate() override;
    /// After the game step, so that the strip and the ground that follows it have scrolled alike.
    void LateUpdate() override;
    bool CountFrameAndMayMove();

    engine::Vec2 startPosition{0};
    engine::Vec2 initPosition{0};
    float tileSizeZ = 0;
    float eslapedTime = 0;
    /// The run's distance when the strip stopped.
    float m_stopWeight = 0;
    bool isStoped = false;
    bool isFirstGround = false;
    int countFrame = 0;
    // A template may set these two, to no effect: the strip takes its pace from the run.
    float scrollSpeed = 0;
    bool isRun = false;
};
