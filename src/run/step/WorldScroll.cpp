/*
 * Scrolls the run by moving the objects under the holder to the left, while the holder itself
 * carries only the view's offset: its resting x, the drift and the shake. In each step Advance
 * updates the drift from the blocked time that TimeBlockage has gathered, chops the objects, and
 * places the holder last, when all its parts are known. The lists of active objects are rebuilt in
 * each chop and shared with GroundQueries, which picks its surfaces from them.
 */
#include "run/step/WorldScroll.h"

#include <array>
#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "run/Gameplay.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BaseController.h"
#include "run/level/LevelStreamer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/GroundQueries.h"
#include "shell/debug/DebugLayer.h"
#include "world/ground/GroundTransition.h"

using namespace engine;

namespace {

/// Shares of the largest chop by which the view drifts on, and comes back, in a step.
constexpr float DRIFT_SHARE = 0.25F;
constexpr float RETURN_SHARE = 0.6F;
/// Canvas pixels a second.
constexpr float CENTERING_SPEED = 240;
/// Canvas pixels, while at least a second of shaking is left.
constexpr float SHAKE_HEIGHT = 60;
/// The speed, in map units a second, that fills the debug overlay's bar.
constexpr float FULL_BAR_SPEED = 10;

// The array's size must match its entries: a spare one would be an empty view, and objects with an
// empty tag would then scroll.
bool Scrolls(std::string_view tag) {
    static constexpr std::array<std::string_view, 11> TAGS{"Player", "Diamond", "Human", "Ground",   "Car", "Bomb",
                                                           "Hole",   "Moving",  "Bonus", "Wavelorn", "UFO"};
    return std::ranges::find(TAGS, tag) != TAGS.end();
}

void MoveLeft(BaseObject& object, float distance) {
    object.SetMapPos(object.mapPos() - Vec2{distance, 0});
}

}  // namespace

void WorldScroll::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("listPreloadGround", &WorldScroll::listPreloadGround);
}

void WorldScroll::Reset() {
    m_mapWeight = 0;
    m_centerX = CENTER_X;
    Run().objectHolder().pivot = {0, 0.25F};
    Recentre();
}

// The distance run is kept, so this can also be used in the middle of a run.
void WorldScroll::Recentre() {
    m_stuckFactor = 0;
    m_stuckWeight = 0;
    m_shakeY = 0;
    m_shakeDuration = 0;
    PlaceHolder();
}

void WorldScroll::RefreshActiveObjects() {
    GameObjectPreloader::QueryAllActivated(m_activeObjects, m_activeGroundObjets);
    // The scene's own grounds join the first list only, so FixObjectInGround does not meet them in
    // the second.
    m_activeObjects.insert(m_activeObjects.end(), listPreloadGround.begin(), listPreloadGround.end());
    Parts().ground.PickSurfaces();
}

void WorldScroll::ForgetActiveObjects() {
    m_activeObjects.clear();
    m_activeGroundObjets.clear();
    // Picking from the empty list clears the surfaces too, which would otherwise still point to
    // the forgotten objects.
    Parts().ground.PickSurfaces();
}

void WorldScroll::Advance(float chopX, float dt) {
    Drift();
    m_mapWeight += chopX;
    QuerryAndChop(chopX);
    AdvanceShake(dt);
    m_centerX = MoveTowards(m_centerX, CENTER_X, CENTERING_SPEED * dt);
    PlaceHolder();
}

void WorldScroll::Drift() {
    // With a largest chop of 0.1 the view drifts on by 0.025 in a step and comes back by 0.06,
    // stopping at 0.
    if (m_stuckFactor >= STUCK_DELAY_TIME) {
        m_stuckWeight += DRIFT_SHARE * Run().MaxChop();
    } else {
        m_stuckWeight = MoveTowards(m_stuckWeight, 0, RETURN_SHARE * Run().MaxChop());
    }
}

void WorldScroll::QuerryAndChop(float chopX) {
    if (!Run().IsPlaying()) return;
    // A chop of 0.1 in 0.02 seconds is a speed of 5 and fills half the bar.
    if (DebugLayer* debug = Parts().step.m_debugLayer) debug->SetChopX(chopX / Run().dtGameTime() / FULL_BAR_SPEED);

    RefreshActiveObjects();
    const Object& holder = Run().objectHolder();
    for (BaseObject* object : m_activeObjects) {
        // An object under another parent is carried by that parent and is not moved by itself.
        if (object->Owner().Parent() != &holder) continue;
        if (Scrolls(object->Owner().tag)) MoveLeft(*object, chopX);
        if (Run().m_bTutorialMode) Parts().tutorial.OnScrolled(*object);
    }
    GroundTransition& transition = *Parts().streamer.m_groundTransition;
    if (transition.Owner().IsActiveSelf()) MoveLeft(transition, chopX);
}

void WorldScroll::TimeBlockage(bool isBlocked, float dt) {
    if (isBlocked) {
        m_stuckFactor += dt;
        // Sent in each blocked step, not just when the number changes: 0.7 seconds give 1, and 1.2
        // give 2.
        const int halfSeconds = static_cast<int>(m_stuckFactor * 2);
        Parts().forms.Controller().SignalStuck(halfSeconds);
    } else if (m_stuckFactor > 0) {
        // A horde that has not moved at all yet does not count as free.
        const float least = m_mapWeight > 0 ? 0 : STUCK_DELAY_TIME;
        // A tenth of a second of freedom takes 0.5 down to 0.3. Before the first chop the floor is
        // the delay itself, which Drift still counts as blocked.
        m_stuckFactor = std::max(m_stuckFactor - 2 * dt, least);
    }
}

void WorldScroll::AdvanceShake(float dt) {
    if (m_shakeDuration <= 0) return;
    m_shakeDuration -= dt;
    // The height fades during the last second: with 0.5 seconds left it is at most 30 pixels
    // either way. The step that uses up the time sets it to 0, since later ones return early.
    m_shakeY = m_shakeDuration > 0 ? Random::InsideUnitSphere().y * SHAKE_HEIGHT * std::min(m_shakeDuration, 1.0F) : 0;
}

void WorldScroll::PlaceHolder() const {
    Run().objectHolder().position = {m_centerX - m_stuckWeight * GameDefines::GAME_UNIT, m_shakeY};
}

Routine WorldScroll::Shake() {
    constexpr float SECONDS = 0.5F;
    constexpr float NOISE_SPEED = 20;
    const Vec2 amplitude{10, 20};
    const Vec2 rest = Owner().position;
    const auto seed = static_cast<float>(Random::Range(-1000, 1000));
    for (float time = 0; time < SECONDS; time += Time::Delta()) {
        const float along = seed + time * NOISE_SPEED;
        const Vec2 noise{glm::simplex(glm::vec3{along, 0, 0}), glm::simplex(glm::vec3{0, along, 0})};
        // Full strength for the first half, then a straight fade: 0.5 after 0.375 seconds.
        const float strength = Clamp01(2 - 2 * time / SECONDS);
        Owner().position = rest + noise * amplitude * strength;
        co_await NextFrame{};
    }
    Owner().position = Vec2{0};
}

void WorldScroll::RemovePreloadGround(GroundObject* groundObject) {
    // The ground has to leave this list before the refresh, which copies the list and so drops the
    // last pointers to the destroyed object.
    if (std::erase(listPreloadGround, groundObject) == 0) return;
    groundObject->Owner().Destroy();
    RefreshActiveObjects();
}
