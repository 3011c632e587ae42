#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "Harness.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Stage.h"
#include "foundation/util/EnumName.h"
#include "playtest/Autopilot.h"
#include "playtest/GameState.h"
#include "run/Gameplay.h"
#include "run/RunParts.h"
#include "run/forms/FormSwitcher.h"
#include "run/level/LevelLoader.h"
#include "run/level/LevelStreamer.h"

using namespace engine;

namespace {

constexpr int FRAMES = 3000;
constexpr int STREET_COLUMNS = 400;
constexpr float SPEED = 3;

/// The horde's bodies and the street's outline in Box2D alone, with the settings that the engine uses.
class BareWorld {
public:
    explicit BareWorld(int zombies) {
        m_world.SetAllowSleeping(false);
        m_world.SetContinuousPhysics(false);
        b2BodyDef body;
        b2EdgeShape street;
        street.SetTwoSided({-10, 0}, {STREET_COLUMNS, 0});
        m_world.CreateBody(&body)->CreateFixture(&street, 0);

        b2CircleShape circle;
        circle.m_radius = 0.25F;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.friction = 0;
        fixture.filter.groupIndex = -1;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.linearVelocity = {SPEED, 0};
        for (int i = 0; i < zombies; ++i) {
            body.position = {-2.0F * static_cast<float>(i) / static_cast<float>(zombies), circle.m_radius};
            m_world.CreateBody(&body)->CreateFixture(&fixture);
        }
    }

    void Step() { m_world.Step(Time::FRAME, 8, 0); }

private:
    b2World m_world{{0, -9.81F}};
};

/// Starts a run whose first level is an empty street, and lets the horde settle in that form.
void StartSteadyRun(Harness& harness, int zombies, BonusType form) {
    harness.StartRun();
    RunParts& parts = Gameplay::Instance()->Parts();
    LevelConfig street;
    street.HeightMap.assign(STREET_COLUMNS, '0');
    LevelLoader::LoadGroundInfoFromHeightMap(street, 1);
    parts.streamer.m_workingLevelConfig = street;
    GrowHorde(zombies);
    harness.driver.Wait(5);
    if (form != BonusType::None) Gameplay::Instance()->OnGainBonus(form);
    harness.driver.Wait(4);
    parts.forms.m_bonusDuration = 1000;
    harness.driver.Wait(6);
}

/// A frame of the real game, all but the drawing, with a horde of that size and form. Each is followed by a bare
/// physics step, so that both see the same machine.
void RunFrame(benchmark::State& state) {
    const int zombies = static_cast<int>(state.range(0));
    const auto form = static_cast<BonusType>(state.range(1));
    Harness harness;
    StartSteadyRun(harness, zombies, form);
    BareWorld bare(zombies);

    double frameSeconds = 0;
    double bareSeconds = 0;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto before = AllocationCount();
        const double seconds = SecondsFor([&] { harness.app.Frame(); });
        allocations += AllocationCount() - before;
        state.SetIterationTime(seconds);
        frameSeconds += seconds;
        bareSeconds += SecondsFor([&] { bare.Step(); });
    }
    const Gameplay& run = *Gameplay::Instance();
    if (!run.IsPlaying() || run.CountZombie() != zombies || run.currentBonusType() != form) {
        return state.SkipWithError("the run was not steady");
    }
    state.SetLabel(std::string(EnumName(form)));
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["bare_step_us"] = bareSeconds / FRAMES * 1e6;
    state.counters["times_bare_step"] = frameSeconds / bareSeconds;
    state.counters["draw_calls"] = harness.driver.Draw();
}

void EverySizeAndForm(benchmark::internal::Benchmark* family) {
    for (const int zombies : {10, 25, 50, 100}) family->Args({zombies, static_cast<int>(BonusType::None)});
    for (const BonusType form : FORMS) family->Args({100, static_cast<int>(form)});
}
BENCHMARK(RunFrame)->Apply(EverySizeAndForm)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Five minutes of a real run, with its zone changes, saves and forms, played by the autopilot. The horde is filled up
/// every few seconds. What matters is the worst frame.
void LongRun(benchmark::State& state) {
    constexpr int REFILL_FRAMES = 180;
    Harness harness(static_cast<std::uint32_t>(state.range(0)));
    harness.StartRun();
    const Gameplay& run = *Gameplay::Instance();
    Autopilot autopilot;
    autopilot.Attach(harness.driver);
    autopilot.SetEnabled(true);

    DrawList list;
    double worstSeconds = 0;
    size_t mostDrawCalls = 0;
    int formFrames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!run.IsPlaying()) return state.SkipWithError("the run ended early");
        if (Time::FrameCount() % REFILL_FRAMES == 0 && run.CountZombie() < 100 && run.GetHeadZombie() &&
            !run.IsBusing()) {
            GrowHorde(100);
        }
        harness.driver.beforeFrame.Invoke();
        const double seconds = SecondsFor([&] { harness.app.Frame(); });
        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
        formFrames += run.currentBonusType() == BonusType::None ? 0 : 1;
        Shared<Stage>().Paint(list, Screen::View(), Screen::Size());
        Font::MakeRoomForGlyphs();
        mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
    }
    state.counters["worst_ms"] = worstSeconds * 1000;
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
    state.counters["seconds_in_a_form"] = static_cast<float>(formFrames) * Time::FRAME;
}
BENCHMARK(LongRun)->DenseRange(1, 3)->Iterations(5 * 60 * 60)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A whole frame with a hundred zombies, drawn by whatever OpenGL the machine has.
void DrawnFrame(benchmark::State& state) {
    Harness harness;
    StartSteadyRun(harness, 100, BonusType::None);
    Window window("benchmark", /*offscreen=*/true);
    const Action draw = [&] {
        window.Draw();
        window.Finish();
    };
    harness.app.Frame(Time::FRAME, draw);
    for ([[maybe_unused]] const auto iteration : state) harness.app.Frame(Time::FRAME, draw);
}
BENCHMARK(DrawnFrame)->Iterations(600)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
