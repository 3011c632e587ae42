/*
 * Takes a snapshot of screen and run as one JSON object, and checks or changes the run for a
 * script. `ExpectState` builds a fresh snapshot at each call, parses the wanted value and lets
 * `Holds` compare the two. Without a run, the members that depend on it are null, while gold and
 * gems are read from the player record either way.
 */
#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIElement.h"
#include "foundation/util/EnumName.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/RunScore.h"
#include "run/horde/BasePlayerObject.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

// Three decimals, worked out in double: a float of 0.1 would widen to 0.10000000149, and here
// gives 0.1.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json ShownDialogs() {
    Json shown = Json::array();
    const DialogManager* dialogs = DialogManager::Existing();
    // Without a manager the loop ends at once and the list is empty.
    for (int i = 0; dialogs && i < static_cast<int>(DialogIndex::COUNT); ++i) {
        const UIElement* dialog = dialogs->FindDialog(DialogIndex{i});
        if (dialog && dialog->IsVisible()) shown.push_back(dialog->Name());
    }
    return shown;
}

bool Holds(const Json& actual, std::string_view op, const Json& wanted) {
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    if (actual.is_array() && (op == "has" || op == "lacks")) {
        // For `lacks` the right side is false, so not finding the value makes it hold.
        return (std::find(actual.begin(), actual.end(), wanted) != actual.end()) == (op == "has");
    }
    if (actual.is_number() && wanted.is_number()) {
        if (op == "<") return actual < wanted;
        if (op == "<=") return actual <= wanted;
        if (op == ">") return actual > wanted;
        if (op == ">=") return actual >= wanted;
    }
    // Ordering a null ends here too, so `speed > 5` without a run throws and is not just false.
    throw Error("{} and {} cannot be compared with {}", actual.dump(), wanted.dump(), op);
}

}  // namespace

Json GameState() {
    const Gameplay* run = Gameplay::Instance();
    const BasePlayerObject* head = run ? run->GetHeadZombie() : nullptr;
    const UIElement* view = ViewManager::Existing() ? ViewManager::Existing()->CurrentView() : nullptr;
    return {
        {"scene", Scenes::Current()},
        {"view", view ? Json(view->Name()) : Json()},
        {"dialogs", ShownDialogs()},
        {"playing", run && run->IsPlaying()},
        {"zombies", run ? Json(run->CountZombie()) : Json()},
        {"brains", run ? Json(run->Parts().score.m_brainCollected) : Json()},
        {"runGold", run ? Json(run->Parts().score.m_goldCollected) : Json()},
        {"distance", run ? Json(Rounded(run->mapWeight())) : Json()},
        {"speed", run ? Json(Rounded(run->GetCurrenMoveXSpeed())) : Json()},
        {"form", run ? Json(EnumName(run->currentBonusType())) : Json()},
        {"headY", head ? Json(Rounded(head->mapPos().y)) : Json()},
        {"gold", Player().gold()},
        {"gems", Player().gem()},
    };
}

void ExpectState(const std::string& key, std::string_view op, const std::string& value) {
    const Json state = GameState();
    // Needed first: `[]` on a constant Json requires that the key exists.
    if (!state.contains(key)) throw Error("the state has no member \"{}\"", key);
    // What is no JSON is a text without its quotes.
    const Json parsed = Json::parse(value, nullptr, /*allow_exceptions=*/false);
    // `true` and `12` compare as truth value and number, while a bare word such as `None` fails to
    // parse and compares as text.
    if (!Holds(state[key], op, parsed.is_discarded() ? Json(value) : parsed))
        throw Error("it is {}", state[key].dump());
}

void GrowHorde(int zombies) {
    Gameplay* run = Gameplay::Instance();
    if (!run || !run->GetHeadZombie()) throw Error("there is no horde");
    // With 3 members and 5 wanted it signals at counts 3 and 4; with 5 or more already there it
    // does nothing.
    for (int count = run->CountZombie(); count < zombies; ++count) {
        run->SignalGainZombie(run->GetHeadZombie()->mapPos());
        if (run->CountZombie() == count) throw Error("the horde cannot grow beyond {}", count);
    }
}

void MoveStarsOutOfReach() {
    // Changes the target in place and keeps no old values.
    MissionInfo& target = *MissionTargetManager::Instance()->CurrentMissionTarget();
    target.target1 = 1'000'000;
    target.target2 = 2'000'000;
    target.target3 = 3'000'000;
}
