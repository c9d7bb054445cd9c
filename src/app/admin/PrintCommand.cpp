// print [--simplified] NOM...: the reports of saves on the printer of Site.ini.
#include "Commands.h"
#include "SaveReports.h"
#include "reports/QtPrinterService.h"
#include "station/Station.h"
#include "widgets/Fonts.h"

#include <QApplication>

#include <clocale>
#include <ostream>

namespace oribel::admin {

namespace {

class PrintCommand : public AdminCommand {
public:
    std::string_view name() const override { return "print"; }
    std::string_view synopsis() const override { return "print [--simplified] NOM..."; }
    std::string_view description() const override {
        return "imprime les comptes rendus de chaque sauvegarde NOM sur l'imprimante\n"
               "de Site.ini (--simplified : édition simplifiée du module EPP)";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        bool simplified = false;
        std::vector<std::string> names;
        for (const std::string& arg : args) {
            if (arg == "--simplified")
                simplified = true;
            else
                names.push_back(arg);
        }
        if (names.empty())
            return fail(context.err, "print attend au moins un nom de sauvegarde.");
        if (!context.requireStation())
            return ExitUsage;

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

        QtPrinterService printer(context.clock);
        const std::unique_ptr<Station> station = context.openStation(printer);
        if (!printer.available()) {
            tell(context.err, "Vous n'avez pas d'imprimante connectée");
            return ExitFailed;
        }
        station->EditionComplete = !simplified;
        return produceSaveReports(context, *station, names, ReportsTo::Printer, [&printer](const Sortie&) {
            const QString pdf = printer.lastPdfFile();
            return "imprimé" + (pdf.isEmpty() ? std::string() : " dans " + pdf.toStdString());
        });
    }
};

} // namespace

const AdminCommand& printCommand() {
    static const PrintCommand command;
    return command;
}

} // namespace oribel::admin
