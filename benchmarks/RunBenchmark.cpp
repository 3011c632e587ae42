#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "Harness.h"
#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "playtest/GameState.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/level/LevelLoader.h"
#include "run/level/LevelStreamer.h"
#include "shell/dialogs/DialogManager.h"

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

/// Plays into a run whose first level is an empty street.
void StartSteadyRun(Driver& driver, int zombies) {
    Player().SetHasDoneTutorial(true);
    Scenes::LoadNow(FIRST_SCENE);
    driver.Until("MainMenu");
    driver.Wait(1);
    DialogManager::Instance()->HideAllDialog();
    driver.Wait(1);
    driver.Click("btnRun");
    driver.WaitFor([] { return Gameplay::Instance()->IsPlaying(); }, "the run's start");

    LevelConfig street;
    street.HeightMap.assign(STREET_COLUMNS, '0');
    LevelLoader::LoadGroundInfoFromHeightMap(street, 1);
    Gameplay::Instance()->Parts().streamer.m_workingLevelConfig = street;
    GrowHorde(zombies);
    driver.Wait(15);
}

template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A frame of the real game, all but the drawing, with a horde of that size. Each is followed by a bare physics step,
/// so that both see the same machine.
void RunFrame(benchmark::State& state) {
    const int zombies = static_cast<int>(state.range(0));
    Harness harness;
    StartSteadyRun(harness.driver, zombies);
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
    if (!Gameplay::Instance()->IsPlaying() || Gameplay::Instance()->CountZombie() != zombies) {
        return state.SkipWithError("the run was not steady");
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["bare_step_us"] = bareSeconds / FRAMES * 1e6;
    state.counters["times_bare_step"] = frameSeconds / bareSeconds;
}
BENCHMARK(RunFrame)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Iterations(FRAMES)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
