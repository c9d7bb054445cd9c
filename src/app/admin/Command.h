// A command of oribel-admin: one name on the command line, its lines of the help, and what it does
// with the words after it. Commands reach the station directory, the streams and the station's
// collaborators through the context only, so that tests run them in process.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

class Clock;
class Dialogs;
class ModuleRegistry;
class PrinterService;
class PrintProgress;
class Station;

namespace admin {

class Terminal;

// Exit codes of the tool.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1; // a name could not be produced, or no printer
inline constexpr int ExitUsage = 2;  // bad arguments or no station directory

// Writes "oribel-admin : message" as a line on `err`.
void tell(std::ostream& err, std::string_view message);
// tell, then ExitUsage.
int fail(std::ostream& err, std::string_view message);
// tell, then ExitFailed.
int failure(std::ostream& err, std::string_view message);

// A path as the operator reads it: without "." steps.
std::string shown(const std::filesystem::path& path);

struct AdminContext {
    std::filesystem::path directory; // the station directory
    std::istream& in;                // what the operator types
    std::ostream& out;               // what was produced
    std::ostream& err;               // every message
    const Clock& clock;
    Dialogs& dialogs;
    PrintProgress& progress;
    const ModuleRegistry& modules;
    // The program's arguments, for a command that starts the Qt application.
    int& argc;
    char** argv;
    // The terminal the operator types on; nullptr when the standard input is not one.
    Terminal* terminal = nullptr;

    // False, and told on `err`, when the directory is missing, unreadable or no directory.
    bool requireDirectory() const;
    // requireDirectory, and likewise when it holds no Oribel.Ini.
    bool requireStation() const;
    // The station over the directory on this printer, started. A missing printer is not reported
    // through the dialogs: a command that needs one says so itself.
    std::unique_ptr<Station> openStation(PrinterService& printer) const;
    // requireStation, then the station without a printer, for the commands that write files; nullptr
    // when the directory is no station.
    std::unique_ptr<Station> openStation() const;
};

using Arguments = std::vector<std::string>;

// A command: its name and its lines of the help, and what it does.
struct AdminCommand {
    std::string_view name;
    // The command as typed, for the help: "print [--simplified] NOM...".
    std::string_view synopsis;
    // What it does, for the help: lines separated by '\n', without the indentation.
    std::string_view description;
    // `args` are the words after the command name. Returns the exit code.
    int (*run)(AdminContext& context, const Arguments& args);
    // A command that takes no words is not run with some: "NAME n'attend aucun argument.".
    bool takesArguments = true;
};

} // namespace admin
} // namespace oribel
