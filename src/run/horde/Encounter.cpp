/*
 * Sorts a collider by the exact text of its tag; one outside the five listed gives `Met::Other`.
 */
#include "run/horde/Encounter.h"

Met KindOf(const engine::Collider& collider) {
    const std::string_view tag = collider.Tag();
    if (tag == "Ground") return Met::Ground;
    if (tag == "Human") return Met::Human;
    if (tag == "Car") return Met::Parked;
    if (tag == "Moving") return Met::Racing;
    if (tag == "Bomb") return Met::Bomb;
    return Met::Other;
}
