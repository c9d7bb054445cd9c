// oribel-admin: the operator's command-line tool over a station directory.
#pragma once

#include <iosfwd>
#include <string>

namespace oribel {

class Clock;

namespace admin {

class Terminal;

// The help: the options and every command.
std::string usage();

// Runs the tool on the program's arguments (argv[0] is the program): reads --station and --help, then
// runs the command named by the first other word on the words after it. A command reads `in`; results
// go to `out`, messages to `err`; `clock` is the station's and names the files of the PDF printer;
// `terminal`, when `in` is one, is where a secret is typed. Returns the exit code:
// ExitDone, ExitFailed or ExitUsage.
int runAdminTool(int argc, char* argv[], std::istream& in, std::ostream& out, std::ostream& err, const Clock& clock,
                 Terminal* terminal = nullptr);

} // namespace admin
} // namespace oribel
