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

    // False, and told on `err`, when the directory holds no Oribel.Ini.
    bool requireStation() const;
    // The station over the directory on this printer, started. A missing printer is not reported
    // through the dialogs: a command that needs one says so itself.
    std::unique_ptr<Station> openStation(PrinterService& printer) const;
};

class AdminCommand {
public:
    virtual ~AdminCommand() = default;
    virtual std::string_view name() const = 0;
    // The command as typed, for the help: "print [--simplified] NOM...".
    virtual std::string_view synopsis() const = 0;
    // What it does, for the help: lines separated by '\n', without the indentation.
    virtual std::string_view description() const = 0;
    // `args` are the words after the command name. Returns the exit code.
    virtual int run(AdminContext& context, const std::vector<std::string>& args) const = 0;
};

} // namespace admin
} // namespace oribel
