#pragma once

#include "engine/scene/Component.h"

class CollectableGroups;
class FormSwitcher;
class GameStep;
class Gameplay;
class GroundQueries;
class LevelLoader;
class LevelStreamer;
class ObjectPlacer;
class RunLoadout;
class RunScore;
class RunSpeed;
class RunThemes;
class RunTutorial;
class TransformShow;
class WorldScroll;

/// The classes among which `Gameplay` shares out its work. All are components of its object.
struct RunParts {
    Gameplay& run;
    GameStep& step;
    WorldScroll& scroll;
    RunSpeed& speed;
    GroundQueries& ground;
    LevelStreamer& streamer;
    LevelLoader& loader;
    ObjectPlacer& placer;
    CollectableGroups& groups;
    RunTutorial& tutorial;
    FormSwitcher& forms;
    TransformShow& show;
    RunScore& score;
    RunLoadout& loadout;
    RunThemes& themes;

    /// Finds them on that object and introduces them to each other. Throws when one is missing.
    static std::unique_ptr<RunParts> Gather(engine::Object& owner);
};

/// The base of each of them.
class RunPart : public engine::Component {
protected:
    RunParts& Parts() const { return *m_parts; }
    Gameplay& Run() const { return m_parts->run; }

private:
    friend struct RunParts;
    RunParts* m_parts = nullptr;
};
