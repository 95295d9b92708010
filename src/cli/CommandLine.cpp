// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <algorithm>

namespace vantrel {

namespace {

// Turns argv into a CommandLine by matching it against a constant ProgramSpec, and builds the help
// texts from that same description. ParseCommandLine moves one index through the arguments: first
// over the program's own options, then, once FindCommand knows the command, over that command's
// options and arguments. The result holds views and pointers into argv and the spec, so both must
// outlive it. Wrong input leaves as a thrown UsageError, but after the command a request for help
// wins over it.
constexpr std::string_view helpShort = "-h";
constexpr std::string_view helpLong = "--help";

// An argument that starts with a dash and is still no option: "-" (standard input
// or output where a command takes it) and a negative number.
bool isOption(std::string_view arg)
{
    // The size test comes first so that arg[1] exists when it is read. A digit must follow the
    // dash directly: -5 is an argument, while -.5 counts as an option.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

std::string quoted(std::string_view arg)
{
    // Parentheses choose the count-and-character constructor; braces would make a string of two
    // characters.
    std::string text(1, '\'');
    text += arg;
    text += '\'';
    return text;
}

// The option of command that arg names, and the value written into arg itself
// (--name=value, -nvalue), if any.
const OptionSpec *findOption(const CommandSpec &command, std::string_view arg, std::string_view &attached,
                             bool &hasAttached)
{
    hasAttached = false;
    for (const OptionSpec &option : command.Options) {
        if (arg.starts_with("--")) {
            const size_t equals = arg.find('=');
            // Without an equals sign, substr runs to the end and the whole argument is compared,
            // so a shortened long name does not match. The first equals sign splits: --name=a=b
            // gives the value a=b.
            if (arg.substr(0, equals) == option.Long) {
                hasAttached = equals != std::string_view::npos;
                attached = hasAttached ? arg.substr(equals + 1) : std::string_view();
                return &option;
            }
        } else if (!option.Short.empty() && arg.starts_with(option.Short)) {
            // A short name matches as a prefix, and whatever follows is the value as it stands:
            // with -n, -n=5 gives =5. For a flag, the rest is reported by ParseCommandLine as a
            // value it does not take.
            hasAttached = arg.size() > option.Short.size();
            attached = arg.substr(option.Short.size());
            return &option;
        }
    }
    return nullptr;
}

// One line of a help's table: the name in a column of its own, then what it is.
void addRow(std::string &help, std::string_view name, std::string_view text)
{
    constexpr size_t column = 28;
    help += "  ";
    help += name;
    // Pads to 28 characters, so --version (9) gets 19 spaces; a name of 28 or more still gets one
    // space to part it from its text.
    help.append(name.size() < column ? column - name.size() : 1, ' ');
    help += text;
    help += '\n';
}

void addFooter(std::string &help, std::span<const std::string_view> footer)
{
    if (footer.empty()) {
        return;
    }
    help += '\n';
    for (std::string_view part : footer) {
        help += part;
    }
    help += '\n';
}

} // namespace

bool CommandLine::has(std::string_view longName) const
{
    return std::ranges::any_of(Options, [&](const auto &option) { return option.first == longName; });
}

std::string_view CommandLine::value(std::string_view longName, std::string_view fallback) const
{
    // The fallback serves only an option that was not given: --name= yields its empty value, and
    // so does a flag that is present.
    const auto found = std::ranges::find(Options, longName, &std::pair<std::string_view, std::string_view>::first);
    return found == Options.end() ? fallback : found->second;
}

std::string_view CommandLine::argument(size_t index, std::string_view fallback) const
{
    return index < Arguments.size() ? Arguments[index] : fallback;
}

const CommandSpec *FindCommand(const ProgramSpec &program, std::string_view name)
{
    const auto found =
        std::ranges::find_if(program.Commands, [name](const CommandSpec *command) { return command->Name == name; });
    return found == program.Commands.end() ? nullptr : *found;
}

CommandLine ParseCommandLine(const ProgramSpec &program, std::span<char *const> args)
{
    CommandLine line;
    size_t k = 0;
    // The program's own options come before the command.
    for (; k < args.size() && isOption(args[k]); ++k) {
        const std::string_view arg = args[k];
        if (arg == "--version") {
            // Returns at once, so nothing after --version can raise an error, though a wrong
            // option before it already has.
            line.Version = true;
            return line;
        }
        if (arg != helpShort && arg != helpLong) {
            throw UsageError{quoted(arg) + " is not a " + std::string(program.Name) + " option", {}, true};
        }
        // The loop goes on, so a command after --help is still looked up and the help becomes that
        // command's.
        line.Help = true;
    }
    if (k == args.size()) {
        if (line.Help) {
            return line;
        }
        std::string names;
        for (const CommandSpec *command : program.Commands) {
            // Commands a, b and c give "a, b or c". The empty test comes first so that a single
            // command gets no separator.
            names += names.empty() ? "" : command == program.Commands.back() ? " or " : ", ";
            names += command->Name;
        }
        throw UsageError{"a command is needed: " + names, {}};
    }
    line.Command = FindCommand(program, args[k]);
    if (!line.Command) {
        throw UsageError{quoted(args[k]) + " is not a " + std::string(program.Name) + " command", {}, true};
    }
    const CommandSpec &command = *line.Command;

    // The first problem is kept until the whole line is seen: a -h or --help
    // anywhere asks for the command's help instead.
    std::string problem;
    const auto found = [&](std::string message) {
        if (problem.empty()) {
            problem = std::move(message);
        }
    };
    bool optionsEnded = false;
    for (++k; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        // Only the first -- is dropped; a later one is an ordinary argument.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOption(arg)) {
            // A surplus argument is not stored, so Arguments never outgrows the command's list;
            // the check for a missing argument indexes that list by this size.
            if (line.Arguments.size() == command.Arguments.size()) {
                found(quoted(arg) + " is one argument too many");
            } else {
                line.Arguments.push_back(arg);
            }
            continue;
        }
        if (arg == helpShort || arg == helpLong) {
            line.Help = true;
            continue;
        }
        std::string_view value;
        bool hasValue = false;
        const OptionSpec *option = findOption(command, arg, value, hasValue);
        if (!option) {
            found(quoted(arg) + " is not an option of " + std::string(command.Name));
            continue;
        }
        const std::string name(option->Long);
        if (option->Value.empty()) {
            if (hasValue) {
                found(name + " takes no value");
            }
        } else if (!hasValue) {
            if (k + 1 == args.size()) {
                found(name + " needs a value: " + std::string(option->Value));
                continue;
            }
            // Takes the next argument whatever it looks like, so -h or -- in this place is a value
            // and neither asks for help nor ends the options.
            value = args[++k];
        }
        if (option->Value.empty() && line.has(option->Long)) {
            continue; // a flag given twice says the same
        }
        if (line.has(option->Long)) {
            found(name + " is given twice");
            continue;
        }
        // Stored under the long name even when the short one was typed, so has() and value() need
        // one key and a repeat in the other form is noticed.
        line.Options.emplace_back(option->Long, value);
    }
    if (line.Help) {
        return line;
    }
    // Arguments fill by position and only the first unfilled one is checked, so a command has to
    // list its required arguments before its optional ones.
    if (problem.empty() && line.Arguments.size() < command.Arguments.size()
        && command.Arguments[line.Arguments.size()].Required) {
        problem = std::string(command.Arguments[line.Arguments.size()].Name) + " is required";
    }
    if (!problem.empty()) {
        throw UsageError{std::move(problem), command.Name};
    }
    return line;
}

std::string ProgramHelp(const ProgramSpec &program)
{
    std::string help(program.Summary);
    help += "\nUsage: ";
    help += program.Name;
    help += " [OPTIONS] COMMAND\n\nOptions:\n";
    // The parser handles the help option itself and no OptionSpec describes it, so its row is
    // written out here and in CommandHelp.
    addRow(help, "-h,--help", "Print this help message and exit");
    addRow(help, "--version", "Display program version information and exit");
    help += "\nCommands:\n";
    for (const CommandSpec *command : program.Commands) {
        addRow(help, command->Name, command->Summary);
    }
    addFooter(help, program.Footer);
    return help;
}

std::string CommandHelp(const ProgramSpec &program, const CommandSpec &command)
{
    std::string help(command.Summary);
    help += "\nUsage: ";
    help += program.Name;
    help += ' ';
    help += command.Name;
    help += " [OPTIONS]";
    for (const ArgumentSpec &argument : command.Arguments) {
        help += argument.Required ? " " : " [";
        help += argument.Name;
        help += argument.Required ? "" : "]";
    }
    help += "\n\nArguments:\n";
    for (const ArgumentSpec &argument : command.Arguments) {
        addRow(help, argument.Name, argument.Help);
    }
    help += "\nOptions:\n";
    addRow(help, "-h,--help", "Print this help message and exit");
    for (const OptionSpec &option : command.Options) {
        std::string name(option.Short);
        // The comma appears only after a short name: "-o,--output OUT", but "--output OUT" without
        // one.
        name += name.empty() ? "" : ",";
        name += option.Long;
        if (!option.Value.empty()) {
            name += ' ';
            name += option.Value;
        }
        addRow(help, name, option.Help);
    }
    addFooter(help, command.Footer);
    return help;
}

} // namespace vantrel
