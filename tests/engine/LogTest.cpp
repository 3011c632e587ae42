/*
 * Logs lines with control characters, broken UTF-8 and valid text, and compares what reaches
 * stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using namespace std::string_literals;

// What a server or a player sends may hold anything; a terminal shows it as text and is never steered by it.
TEST(LogTest, WritesEachLineAsPrintableTextWhateverItHolds) {
    // Valid characters pass unchanged, and a backslash is not doubled. Control characters, even
    // one encoded as valid UTF-8 (C2 9B), and bytes of broken sequences become \x and two hex
    // digits. The s suffix keeps the text after the zero byte.
    const struct {
        std::string line;
        std::string written;
    } lines[] = {
        {"Zo\xC3\xAB, \xE5\x90\x8D\xE5\x89\x8D, \xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7 \xF0\x9F\xA7\x9F \\x41 ~",
         "Zo\xC3\xAB, \xE5\x90\x8D\xE5\x89\x8D, \xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7 \xF0\x9F\xA7\x9F \\x41 ~"},
        {"rank 1~^\x1B[2J\x1B]0;title\x07", R"(rank 1~^\x1b[2J\x1b]0;title\x07)"},
        {"one\ntwo\r\tthree\x7F", R"(one\x0atwo\x0d\x09three\x7f)"},
        {"a\0b"s, R"(a\x00b)"},
        {"\xC2\x9Bm, \x9Bm, \xC0\x9B", R"(\xc2\x9bm, \x9bm, \xc0\x9b)"},
        {"cut \xE5\x90", R"(cut \xe5\x90)"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    };
    engine::Log::SetEnabled(true);
    for (const auto& [line, written] : lines) {
        testing::internal::CaptureStderr();
        engine::Log::Info(line);
        engine::Log::Problem(line);
        // Both calls write the same text, each ending in one newline.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), written + "\n" + written + "\n");
    }
    engine::Log::SetEnabled(false);
}

}  // namespace
