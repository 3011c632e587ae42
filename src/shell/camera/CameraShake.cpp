/*
 * Runs a shake as a routine that places the camera at a damped offset in each frame. PlayShake
 * stops the routine under way, lets the subclass prepare in Begin and starts a new one, which asks
 * OffsetAt for each place. Begin must come first, since it sets the state that the loop reads.
 */
#include "shell/camera/CameraShake.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

/// How far from the noise's origin a smooth shake may begin.
constexpr float NOISE_REACH = 1000;
constexpr float SMOOTH_FADING_SHARE = 0.5F;
constexpr float RANDOM_FADING_SHARE = 0.25F;

/// 1 until the last `share` of the shake, over which it falls to 0.
float Damper(float progress, float share) {
    // Progress can pass 1 in the last step, where the clamp gives 0. With a share of 0.25,
    // progress 0.5 gives 2, held to 1, and 0.9 gives 0.4.
    return Clamp01((1 - progress) / share);
}

}  // namespace

void CameraShake::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("duration", &CameraShake::duration).Field("magnitude", &CameraShake::magnitude);
    type.Field("test", &CameraShake::test).Handler("PlayShake", &CameraShake::PlayShake);
}

void CameraShake::PlayShake() {
    StopAllRoutines();
    Begin();
    if (Camera::Main()) StartRoutine(Shake());
}

void CameraShake::Update() {
    // The flag is cleared as it is read, so one setting starts one shake.
    if (std::exchange(test, false)) PlayShake();
}

Routine CameraShake::Shake() {
    const Weak<Object> camera = &Camera::Main()->Owner();
    const Vec2 start = camera->WorldPosition();
    // The camera may be destroyed between frames, hence the weak reference and the test in each
    // round. A duration of 0 skips the loop and so the division.
    for (float elapsed = 0; camera && elapsed < duration && !IsCutShort();) {
        elapsed += Time::Delta();
        camera->SetWorldPosition(OffsetAt(elapsed / duration) * magnitude);
        co_await NextFrame{};
    }
    if (camera) camera->SetWorldPosition(start);
}

void PerlinShake::Describe(TypeInfo& type) {
    CameraShake::Describe(type);
    type.Field("speed", &PerlinShake::speed);
}

void PerlinShake::Begin() {
    m_pathStart = Random::Range(-NOISE_REACH, NOISE_REACH);
}

Vec2 PerlinShake::OffsetAt(float progress) const {
    const float t = m_pathStart + progress * speed;
    // Each axis reads the noise along its own line, so the two don't move as one.
    const Vec2 noise{glm::perlin(glm::vec3{t, 0, 0}), glm::perlin(glm::vec3{0, t, 0})};
    return glm::clamp(noise, -1.0F, 1.0F) * Damper(progress, SMOOTH_FADING_SHARE);
}

void RandomShake::Describe(TypeInfo& type) {
    CameraShake::Describe(type);
    type.Handler("Reset", &RandomShake::Reset);
}

void RandomShake::Start() {
    beginCamPos = Owner().WorldPosition();
}

void RandomShake::Reset() {
    if (Camera::Main()) Camera::Main()->Owner().SetWorldPosition(beginCamPos);
    hasReset = true;
}

Vec2 RandomShake::OffsetAt(float progress) const {
    return Vec2{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)} * Damper(progress, RANDOM_FADING_SHARE);
}
