#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Seals bytes with a password (AES-256-GCM, the key from PBKDF2), as one line of Base64 that differs at every call.
std::string Encrypt(std::string_view bytes, std::string_view password);
/// The way back. Nothing when the password is another or the text has been changed.
std::optional<std::string> Decrypt(std::string_view text, std::string_view password);

}  // namespace engine
