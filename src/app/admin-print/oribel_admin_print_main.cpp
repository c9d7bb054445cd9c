// oribel-admin-print: oribel-admin's print command with the Qt printer, run by oribel-admin with its own
// command line, so that the other commands start without loading Qt.
#include "QtPrint.h"
#include "admin/AdminTool.h"
#include "admin/Command.h"
#include "station/Clock.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    try {
        oribel::admin::installerImpressionQt();
        const oribel::SystemClock clock;
        return oribel::admin::runAdminTool(argc, argv, std::cin, std::cout, std::cerr, clock);
    } catch (const std::exception& error) {
        return oribel::admin::fail(std::cerr, std::string("erreur inattendue : ") + error.what());
    }
}
