// Printing for oribel-admin: the reports of saves on the Qt printer of Site.ini.
#include "QtPrint.h"

#include "admin/Commands.h"
#include "admin/SaveReports.h"
#include "reports/QtPrinterService.h"
#include "station/Station.h"
#include "widgets/Fonts.h"

#include <QApplication>

#include <clocale>
#include <ostream>

namespace oribel::admin {

namespace {

int imprimerAvecQt(AdminContext& context, const Arguments& names, bool simplified) {
    // Printing needs the Qt application; without a display it runs offscreen.
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(context.argc, context.argv);
    }
    // Qt takes the locale of the environment; numbers in files keep the point.
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutions();

    // Nothing is shown while the printer is looked up: the printing that follows needs its answer.
    QtPrinterService printer(context.clock, QtPrinterService::LookUps::Awaited);
    const std::unique_ptr<Station> station = context.openStation(printer);
    if (!printer.available())
        return failure(context.err, "Vous n'avez pas d'imprimante connectée");
    station->EditionComplete = !simplified;
    // Each save names the PDF files of its documents, one a line; a system printer has none to name.
    qsizetype named = 0;
    return produceSaveReports(context, *station, names, ReportsTo::Printer, [&](const Sortie&) {
        std::vector<std::string> lines;
        for (; named < printer.pdfFiles().size(); ++named)
            lines.push_back("imprimé dans " + shown(printer.pdfFiles()[named].toStdString()));
        if (lines.empty())
            lines.emplace_back("imprimé");
        return lines;
    });
}

} // namespace

void installerImpressionQt() {
    installerImpression(imprimerAvecQt);
}

} // namespace oribel::admin
