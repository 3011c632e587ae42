/*
 * Times an app frame over 100 animated rigs, with the stage painted into a draw list but not drawn
 * by a graphics library. Sixty frames run before the timed loop, so the start of the animation is
 * not measured.
 */
#include <benchmark/benchmark.h>

#include "Harness.h"
#include "engine/animation/Animator.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

/// A frame of 100 running zombies, up to the vertices that the renderer is handed.
void AnimatedRigs(benchmark::State& state) {
    Harness harness;
    const Rig& rig = Rig::Get("Art/Cast/Zombie1");
    for (int i = 0; i < 100; ++i) {
        Object& object = Object::Create("Rig");
        // Lays out ten columns and ten rows. With i = 37 the cell is column 7, row 3, so (2.5, -2)
        // times (48, 88) gives (120, -176).
        object.position = Vec2{i % 10 - 4.5F, i / 10 - 5} * Vec2{48, 88};
        object.Add<Animator>().SetRig(&rig, &ClipSet::Get("Art/Cast/ZombieShow"));
    }
    DrawList list;
    const Action paint = [&] { Shared<Stage>().Paint(list, Screen::View(), Screen::Size()); };
    for (int i = 0; i < 60; ++i) harness.app.Frame(Time::FRAME, paint);

    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto before = AllocationCount();
        harness.app.Frame(Time::FRAME, paint);
        allocations += AllocationCount() - before;
    }
    // This is the sum over all iterations, not an average for one frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["parts_a_rig"] = static_cast<double>(rig.parts.size() - 1);
    state.counters["draw_calls"] = harness.driver.Draw();
}
BENCHMARK(AnimatedRigs)->Unit(benchmark::kMillisecond);

}  // namespace
