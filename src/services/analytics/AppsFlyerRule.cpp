/*
 * Reads the tracking rules from JSON and tests events against them. Parse turns each list entry
 * into a rule of plain texts, and Matches converts those to integers only when a comparison needs
 * it. A bad number therefore shows up as an exception when an event is tested, not when the rules
 * are read.
 */
#include "services/analytics/AppsFlyerRule.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "foundation/util/NumberText.h"
#include "services/JsonText.h"
#include "services/analytics/EventNames.h"

using namespace engine;

namespace {

int ToInteger(const std::string& text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) throw Error("\"{}\" is not an integer", text);
    return *number;
}

}  // namespace

AF_TRACKING_CONTAINER AF_TRACKING_CONTAINER::Parse(const std::string& json) {
    const Json container = ParseForeignJson(json);
    const auto list = container.find("data");
    AF_TRACKING_CONTAINER rules;
    if (list == container.end() || !list->is_array()) return rules;
    for (const Json& rule : *list) {
        // A missing member becomes an empty text and the rule stays in the list. Without a
        // comparison method, Matches returns false for it.
        const auto text = [&](const char* name) { return MemberText(rule, name).value_or(""); };
        rules.data.push_back({text("eventName"), text("paramName"), text("paramValue"), text("comparisonMethod"),
                              text("appsflyerEventName")});
    }
    return rules;
}

bool AF_TRACKING_OBJ::Matches(const std::string& name, const platform::EventParams& parameters) const {
    const auto parameter = std::ranges::find(parameters, paramName, [](const auto& each) { return each.first; });
    // Only the event's name is normalised: "Level Up" meets a rule for "level_up", but a rule
    // written as "Level Up" meets nothing. The parameter's name must be equal as it stands.
    if (NormalisedName(name) != eventName || parameter == parameters.end()) return false;

    if (comparisonMethod == "=") {
        const auto* text = std::get_if<std::string>(&parameter->second);
        if (!text) throw Error("\"{}\" is not a text", paramName);
        return NormalisedName(*text) == paramValue;
    }
    // A lambda, so that an unknown method returns false below without converting anything. As
    // integers, 10 passes ">=" against "5", which a comparison of texts would refuse.
    const auto order = [&] { return ToInteger(platform::ToText(parameter->second)) <=> ToInteger(paramValue); };
    if (comparisonMethod == ">=") return std::is_gteq(order());
    if (comparisonMethod == "<=") return std::is_lteq(order());
    if (comparisonMethod == "<") return std::is_lt(order());
    if (comparisonMethod == ">") return std::is_gt(order());
    return false;
}
