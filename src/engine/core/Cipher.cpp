#include "engine/core/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "engine/core/Encoding.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

// In bytes. A sealed text is the salt, the tag and then the content.
constexpr int SALT = 16;
constexpr int TAG = 16;
constexpr int KEY = 32;
constexpr int NONCE = 12;

/// Few enough for the key to be made within a frame.
constexpr int KEY_ROUNDS = 4096;

/// Runs the cipher over a sealed text in place. Sealing draws the salt and writes the tag; opening checks the tag.
bool Transform(std::string& sealed, std::string_view password, bool sealing) {
    auto* const salt = reinterpret_cast<unsigned char*>(sealed.data());
    unsigned char* const tag = salt + SALT;
    unsigned char* const content = tag + TAG;
    int length = static_cast<int>(sealed.size()) - SALT - TAG;
    if (sealing && RAND_bytes(salt, SALT) != 1) return false;

    // The salt is new each time, so the nonce can come from it along with the key.
    std::array<unsigned char, KEY + NONCE> secret{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const cipher = owned.get();
    return cipher &&
           PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, SALT, KEY_ROUNDS, EVP_sha256(),
                             KEY + NONCE, secret.data()) == 1 &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, secret.data(), &secret[KEY], sealing ? 1 : 0) == 1 &&
           EVP_CipherUpdate(cipher, content, &length, content, length) == 1 &&
           (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, content + length, &length) == 1 &&
           (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG, tag) == 1);
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view password) {
    std::string sealed(SALT + TAG, '\0');
    sealed += bytes;
    if (!Transform(sealed, password, /*sealing=*/true)) throw Error("the system cannot encrypt");
    return ToBase64(sealed);
}

std::optional<std::string> Decrypt(std::string_view text, std::string_view password) {
    std::string sealed = FromBase64(text).value_or("");
    if (sealed.size() < SALT + TAG || !Transform(sealed, password, /*sealing=*/false)) return std::nullopt;
    return sealed.substr(SALT + TAG);
}

}  // namespace engine
