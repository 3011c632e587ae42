#include "services/JsonText.h"

#include <nlohmann/json.hpp>

using engine::Json;

Json ParseForeignJson(const std::string& text) {
    // Copying a value recurses, so one that nests without end would overflow the stack.
    constexpr int MAX_DEPTH = 16;
    const auto isShallow = [](int depth, Json::parse_event_t /*event*/, Json& /*value*/) { return depth < MAX_DEPTH; };
    return Json::parse(text, isShallow, /*allow_exceptions=*/false);
}

std::optional<std::string> MemberText(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null() || member->is_structured()) return std::nullopt;
    return member->is_string() ? member->get<std::string>() : member->dump();
}
