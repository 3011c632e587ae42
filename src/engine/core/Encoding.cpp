/*
 * Converts bytes to and from text forms: MD5 and Base64 through OpenSSL, UTF-8 by hand.
 * TakeCodePoint and ToUtf8 are counterparts; the first shortens the caller's view as it reads, so
 * calling it until the view is empty walks a whole text.
 */
#include "engine/core/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock writes a closing NUL, hence the extra byte. Four bytes make (4 + 2) / 3 * 4
    // = 8 characters in a buffer of 9, and the resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes and answers -1 on malformed text.
    // "TQ==" gives a length of 3 and a padding of 2, which leaves one byte; -1 is below any
    // padding and gives nothing.
    const int padding = static_cast<int>(text.ends_with("=")) + static_cast<int>(text.ends_with("=="));
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits of the first byte tell the length of the sequence: 0xE2 has three, and
    // the mask 0x7F >> 3 keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t codePoint = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed: E2 82 41 gives one replacement and
        // leaves 41 to be read as "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return REPLACEMENT;
        codePoint = codePoint << 6U | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return isSurrogate || codePoint > 0x10FFFF ? REPLACEMENT : codePoint;
}

std::string ToUtf8(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string utf8(length, '\0');
    // Fills from the back, six bits a byte, until only the lead byte's bits remain. U+20AC gives
    // AC, then 82, and the 2 left over joins the marker E0.
    for (int i = length - 1; i > 0; --i, codePoint >>= 6U) utf8[i] = static_cast<char>(0x80U | (codePoint & 0x3FU));
    utf8[0] = static_cast<char>(0xFF00U >> length | codePoint);
    return utf8;
}

}  // namespace engine
