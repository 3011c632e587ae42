#include <benchmark/benchmark.h>

#include "Harness.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/util/EnumName.h"
#include "playtest/GameState.h"
#include "run/Gameplay.h"

namespace {

double MillisecondsToTransform(BonusType form) {
    return SecondsFor([&] { Gameplay::Instance()->OnGainBonus(form); }) * 1000;
}

/// A full horde takes a form. It must fit half a frame, also the first time, when the pool is empty and every member
/// has to be made.
void TransformFullHorde(benchmark::State& state) {
    const auto form = static_cast<BonusType>(state.range(0));
    Harness harness;
    harness.StartRun();
    harness.driver.Wait(1);
    GrowHorde(GameDefines::MAX_ZOMBIES);
    harness.driver.Frame();

    state.SetLabel(std::string(EnumName(form)));
    state.counters["first_ms"] = MillisecondsToTransform(form);
    for ([[maybe_unused]] const auto iteration : state) {
        Gameplay::Instance()->OnGainBonus(BonusType::None);
        state.SetIterationTime(MillisecondsToTransform(form) / 1000);
    }
}

void EveryForm(benchmark::internal::Benchmark* family) {
    for (const BonusType form : FORMS) family->Arg(static_cast<int>(form));
}
BENCHMARK(TransformFullHorde)->Apply(EveryForm)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
