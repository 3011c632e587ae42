/*
 * Simulates and draws a list of particles. Play clears the list and throws the burst; Animate then
 * moves and ages what is there, drops the expired and emits what the rate has earned. Draw derives
 * scale, turn and colour from a particle's age alone, so it changes no state.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

float Pick(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void ParticleEmitter::Describe(TypeInfo& type) {
    Graphic::Describe(type);
    using Self = ParticleEmitter;
    type.Field("pictures", &Self::pictures).Field("burst", &Self::burst).Field("rate", &Self::rate);
    type.Field("duration", &Self::duration).Field("area", &Self::area).Field("life", &Self::life);
    type.Field("speed", &Self::speed).Field("direction", &Self::direction).Field("gravity", &Self::gravity);
    type.Field("spin", &Self::spin).Field("startScale", &Self::startScale).Field("growth", &Self::growth);
    type.Field("endColor", &Self::endColor).Handler("Play", &Self::Play).Handler("Stop", &Self::Stop);
}

void ParticleEmitter::Play() {
    m_particles.clear();
    // Room for the burst, for what the rate adds within the longest life, and a little for
    // rounding: burst 10, rate 20 and lives up to 1.5 s give 10 + 30 + 2 = 42.
    m_particles.reserve(burst + static_cast<size_t>(rate * life.y) + 2);
    m_emitting = true;
    m_time = 0;
    m_owed = 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleEmitter::Emit() {
    if (pictures.empty()) return;
    const Picture* picture = pictures[Random::Range(0, static_cast<int>(pictures.size()))];
    const Vec2 place = area * Vec2{Random::Value() - 0.5F, Random::Value() - 0.5F};
    const Vec2 heading = Affine::From({}, Pick(direction)).x;
    m_particles.push_back({picture, place, heading * Pick(speed), Pick(spin), Pick(startScale), Pick(life), 0});
}

void ParticleEmitter::Animate() {
    const float delta = Time::Delta();
    for (Particle& particle : m_particles) {
        particle.age += delta;
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    m_time += delta;
    if (!m_emitting || (duration > 0 && m_time > duration)) return;
    // The fraction is carried over, so the rate holds at any frame length: 25 a second over 0.1 s
    // owes 2.5, which emits 2 and keeps 0.5.
    for (m_owed += rate * delta; m_owed >= 1; --m_owed) Emit();
}

void ParticleEmitter::Draw(const Painter& painter) {
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        const Vec2 scale{particle.scale * Lerp(1.0F, growth, share)};
        // Squaring the share holds the starting colour for longer: at half a life the default fade
        // has gone a quarter of the way, to an opacity of 0.75.
        painter.Draw(*particle.picture, color * Lerp(Color{}, endColor, share * share),
                     Affine::From(particle.position, particle.spin * particle.age, scale));
    }
}

}  // namespace engine
