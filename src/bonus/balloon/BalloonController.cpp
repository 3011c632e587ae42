/*
 * Steers the balloons sideways. Each step, every member that RunIn lets through is driven at the
 * run speed plus a pull towards its place, and the result is the head's advance, or 0 without a
 * head.
 */
#include "bonus/balloon/BalloonController.h"

float BalloonController::ChopX(float /*dtTime*/) {
    constexpr float RUN_IN_TOLERANCE = 24;
    const ZombieObject* head = Head();
    if (!head) return 0;
    const float speed = ZombieObject::RunSpeed();
    for (ZombieObject* balloon : Members()) {
        const float place = PlaceOf(*balloon, *head);
        if (!RunIn(*balloon, place, RUN_IN_TOLERANCE)) continue;
        // Half the run speed is the least: at speed 6 a pull of -5 gives 3, not 1, so a balloon
        // too far ahead falls back without stopping.
        balloon->Drive(std::max(speed + PullTowards(*balloon, place), speed / 2));
        FixZombieInGround(balloon->alignIdx());
    }
    return Advance(*head);
}
