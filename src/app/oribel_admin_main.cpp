// oribel-admin: the operator's command-line tool over a station directory. It produces the reports
// of saved visits as text files or on the station's printer, as the re-reading window does, and the
// operator code line of Site.ini (typed without echo when the standard input is a terminal).
#include "admin/AdminTool.h"
#include "admin/Command.h"
#include "admin/Terminal.h"
#include "station/Clock.h"
#include "storage/FileOps.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    // An export interrupted from the terminal or by the system leaves no temporary file behind.
    oribel::removeTemporariesOnSignals();
    try {
        const oribel::SystemClock clock;
        const auto terminal = oribel::admin::standardInputTerminal();
        return oribel::admin::runAdminTool(argc, argv, std::cin, std::cout, std::cerr, clock, terminal.get());
    } catch (const std::exception& error) {
        return oribel::admin::fail(std::cerr, std::string("erreur inattendue : ") + error.what());
    }
}
