#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"

/// What a server's JSON spells; a value that is no object when it is not JSON.
engine::Json ParseForeignJson(const std::string& text);

/// The member as text, numbers and truth values as they are written. None when `object` is no object, or the member is
/// missing, null, a list or an object.
std::optional<std::string> MemberText(const engine::Json& object, const char* name);
