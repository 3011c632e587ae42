/*
 * Reads commands line by line, looks each up by its first word and runs it on what follows.
 * `Arguments` is a view into the line that shrinks from the front; it is either empty or begins
 * with a non-blank, which its readers rely on. The constructor's lambdas hold the driver and the
 * stream by reference, so both must outlive the script.
 */
#include "playtest/Script.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "engine/core/Error.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr std::string_view BLANKS = " \t\r";

}  // namespace

std::string Arguments::Word() {
    if (IsEmpty()) throw Error("an argument is missing");
    std::string word(m_rest.substr(0, m_rest.find_first_of(BLANKS)));
    m_rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character that does not fit, so `12x` leaves `end` on the x.
    // It also accepts `inf` and `nan`, which `isfinite` refuses.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) throw Error("\"{}\" is not a number", word);
    return number;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw Error("an argument is missing");
    const std::string_view rest = std::exchange(m_rest, {});
    // Trailing blanks go, inner ones stay.
    return std::string(rest.substr(0, rest.find_last_not_of(BLANKS) + 1));
}

void Arguments::SkipBlanks() {
    // With nothing but blanks the search gives `npos`, which `min` turns into the whole length.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(BLANKS), m_rest.size()));
}

Script::Script(Driver& driver, std::ostream& out) {
    Add("wait", [&](Arguments& args) { driver.Wait(args.Number()); });
    Add("until", [&](Arguments& args) {
        // Read first, since the order in which arguments are evaluated is not fixed.
        const std::string name = args.Word();
        driver.Until(name, args.NumberOr(Driver::DEFAULT_LIMIT));
    });
    Add("until-gone", [&](Arguments& args) {
        const std::string name = args.Word();
        driver.UntilGone(name, args.NumberOr(Driver::DEFAULT_LIMIT));
    });
    Add("click", [&](Arguments& args) { driver.Click(args.Rest()); });
    Add("press", [&](Arguments& args) { driver.Press(args.IsEmpty() ? Screen::Size() / 2.0F : args.Point()); });
    Add("release", [&](Arguments&) { driver.Release(); });
    Add("drag", [&](Arguments& args) {
        const Vec2 from = args.Point();
        driver.Drag(from, args.Point());
    });
    Add("back", [&](Arguments&) { driver.Back(); });
    Add("shot", [&](Arguments& args) { driver.Shot(args.Rest()); });
    Add("expect-text", [](Arguments& args) {
        if (!Driver::ShowsText(args.Rest())) throw Error("no visible label holds that text");
    });
    Add("texts", [&](Arguments&) {
        for (const auto& [path, text, size] : Driver::Texts())
            out << fmt::format("{} [{:.0f}]: {}\n", path, size, text);
    });
    Add("buttons", [&](Arguments&) {
        for (const auto& [path, point] : Driver::Buttons()) {
            out << fmt::format("{} at {:.0f} {:.0f}\n", path, point.x, point.y);
        }
    });
}

void Script::Run(std::istream& lines) const {
    int number = 1;
    // The quit check comes first, so no further line is read once quitting is requested, and that
    // is no failure. Blank and comment lines count in the number too.
    for (std::string line; !App::Current().IsQuitRequested() && std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw Error("line {}: {}: {}", number, line, error.what());
        }
    }
}

void Script::RunLine(std::string_view line) const {
    Arguments args(line);
    if (args.IsEmpty()) return;
    const std::string name = args.Word();
    // The rest of a comment is dropped unread.
    if (name.starts_with('#')) return;
    const auto command = m_commands.find(name);
    if (command == m_commands.end()) throw Error("there is no such command");
    command->second(args);
    // Only the command knows how much it reads, so it has already run when leftovers make the line
    // fail.
    if (!args.IsEmpty()) throw Error("too many arguments");
}
