#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Visual.h"

namespace engine {

/// Throws out short-lived pictures, from each time that it begins to run. They move in its object's own space. A pair
/// of numbers is a range that each particle draws from.
class ParticleEmitter : public Graphic {
public:
    std::vector<const Picture*> pictures;
    /// How many come at once at the start, and how many a second from then on.
    int burst = 0;
    float rate = 0;
    /// Seconds of emitting; 0 goes on for ever.
    float duration = 0;
    /// The size of the rectangle about the pivot in which they appear.
    Vec2 area{0};
    Vec2 life{1};
    Vec2 speed{0};
    /// Degrees, counter-clockwise from the right.
    Vec2 direction{0, 360};
    Vec2 gravity{0};
    /// Degrees a second.
    Vec2 spin{0};
    Vec2 startScale{1};
    /// A factor on the scale, and a colour, that are reached at the end of a life. The default fades out.
    float growth = 1;
    Color endColor{1, 1, 1, 0};

    static void Describe(TypeInfo& type);

    /// Starts afresh.
    void Play();
    /// Those in the air live on.
    void Stop() { m_emitting = false; }
    void Draw(const Painter& painter) override;

private:
    struct Particle {
        const Picture* picture;
        Vec2 position;
        Vec2 velocity;
        float spin;
        float scale;
        float life;
        float age;
    };

    void OnEnable() override { Play(); }
    void Animate() override;
    void Emit();

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_time = 0;
    float m_owed = 0;
};

}  // namespace engine
