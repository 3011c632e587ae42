#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/NameMap.h"
#include "playtest/Driver.h"

/// What follows a command's name on its line. Each reading takes from the front, and throws when that is missing or
/// wrong.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) { SkipBlanks(); }

    bool IsEmpty() const { return m_rest.empty(); }
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    engine::Vec2 Point() { return {Number(), Number()}; }
    /// All that is left, blanks included.
    std::string Rest();

private:
    void SkipBlanks();

    std::string_view m_rest;
};

/// Carries out playtest's commands, one to a line; docs/playtest.md lists them.
class Script {
public:
    using Command = std::function<void(Arguments&)>;

    /// It knows the commands that any screen answers to; those about the game are added.
    Script(Driver& driver, std::ostream& out);

    void Add(std::string name, Command command) { m_commands[std::move(name)] = std::move(command); }
    /// Stops at the first line that fails, and throws with that line and the reason.
    void Run(std::istream& lines) const;

private:
    void RunLine(std::string_view line) const;

    engine::NameMap<Command> m_commands;
};
