// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of vantrel-cli: its commands described as constant data, parsed
// without setting anything up, and the help written from the same description.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

// An argument of a command, in the order it is given.
struct ArgumentSpec {
    std::string_view Name; // as help and errors say it: FILE, TEXT ...
    std::string_view Help;
    bool Required = true;
};

// An option of a command: a flag, or an option that takes a value.
struct OptionSpec {
    std::string_view Short; // "-o", or empty
    std::string_view Long;  // "--output"
    std::string_view Value; // the name of its value, OUT; empty for a flag
    std::string_view Help;
};

struct CommandLine;

struct CommandSpec {
    std::string_view Name;
    std::string_view Summary;
    std::span<const ArgumentSpec> Arguments;
    std::span<const OptionSpec> Options;
    std::span<const std::string_view> Footer; // joined as they stand
    // Carries the command out: line as parsed, file its first argument as found
    // on disk (in any letter case). Returns the exit status.
    int (*Run)(const CommandLine &line, const std::string &file) = nullptr;
};

// The program: what its help says above and below its commands.
struct ProgramSpec {
    std::string_view Name;
    std::string_view Summary;
    std::span<const CommandSpec *const> Commands;
    std::span<const std::string_view> Footer;
};

// A command line that cannot be carried out: what is wrong, and the command whose
// help tells more (empty for the program's).
struct UsageError {
    std::string Message;
    std::string_view Command;
    // Whether the program's help is --help rather than help (an unknown command or
    // option of the program itself).
    bool OptionHelp = false;
};

// What a command line asks for.
struct CommandLine {
    bool Version = false; // --version: nothing else is looked at
    bool Help = false;    // -h or --help, for Command or the program
    const CommandSpec *Command = nullptr;
    std::vector<std::string_view> Arguments;                            // in the order of Command->Arguments
    std::vector<std::pair<std::string_view, std::string_view>> Options; // long name, value ("" for a flag)

    bool has(std::string_view longName) const;
    // The option's value, or fallback when it was not given.
    std::string_view value(std::string_view longName, std::string_view fallback) const;
    std::string_view argument(size_t index, std::string_view fallback) const;
};

// Parses args (argv without the program's name); throws UsageError. Options may
// come before, between and after a command's arguments, as --name value,
// --name=value or, for a short name, -n value and -nvalue; -- ends them, so that a
// text may start with a dash. A lone - and a negative number are arguments.
CommandLine ParseCommandLine(const ProgramSpec &program, std::span<char *const> args);

std::string ProgramHelp(const ProgramSpec &program);
std::string CommandHelp(const ProgramSpec &program, const CommandSpec &command);

// The command called name, or nullptr.
const CommandSpec *FindCommand(const ProgramSpec &program, std::string_view name);

} // namespace vantrel
