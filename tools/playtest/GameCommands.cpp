/*
 * Gives a script the commands that reach into the run itself. Each command reads its arguments
 * when its line is carried out and hands them to the state helpers, the monkey or the autopilot; a
 * wrong argument, or no run where one is needed, ends in a thrown `Error`. Some lambdas hold the
 * driver or the stream by reference, so both must outlive the script.
 */
#include "playtest/GameCommands.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "foundation/util/EnumName.h"
#include "playtest/Autopilot.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"
#include "run/Gameplay.h"
#include "run/forms/FormSwitcher.h"

using namespace engine;

namespace {

void StartForm(std::string_view name) {
    Gameplay* run = Gameplay::Instance();
    if (!run || !run->IsPlaying()) throw Error("no run is playing");
    for (int i = 0; i < BONUS_TYPE_COUNT; ++i) {
        const BonusType form{i};
        // A form without a controller is refused like an unknown name.
        if (EnumName(form) != name || !run->Parts().forms.HasController(form)) continue;
        return form == BonusType::None ? run->OnEndBonus() : run->OnGainBonus(form);
    }
    throw Error("there is no such form");
}

}  // namespace

void AddGameCommands(Script& script, Driver& driver, std::ostream& out) {
    script.Add("state", [&out](Arguments&) { out << GameState().dump() << '\n'; });
    script.Add("expect", [](Arguments& args) {
        const std::string key = args.Word();
        const std::string op = args.Word();
        ExpectState(key, op, args.Rest());
    });
    script.Add("horde", [](Arguments& args) { GrowHorde(static_cast<int>(args.Number())); });
    script.Add("form", [](Arguments& args) { StartForm(args.Word()); });
    script.Add("monkey", [&driver](Arguments& args) {
        Monkey(driver, Random::Range(0, std::numeric_limits<int>::max())).Play(args.Number());
    });

    // The command's copy keeps the autopilot alive after this function returns.
    const auto autopilot = std::make_shared<Autopilot>();
    autopilot->Attach(driver);
    script.Add("autopilot", [autopilot](Arguments& args) {
        const std::string setting = args.Word();
        if (setting != "on" && setting != "off") throw Error("expected on or off");
        autopilot->SetEnabled(setting == "on");
    });
}
