// oribel-admin: the operator's command-line tool over a station directory. It produces the reports
// of saved visits as text files or on the station's printer, as the re-reading window does.
#include "Modules.h"
#include "reports/PrinterReport.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "station/Rereading.h"
#include "widgets/Fonts.h"

#include <QApplication>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "Usage : oribel-admin [--station DOSSIER] COMMANDE [ARGUMENTS...]\n"
    "\n"
    "Outil de l'opérateur d'une station ORIBEL. Il travaille dans le dossier de la station\n"
    "(le dossier courant, ou celui donné par --station), qui contient Oribel.Ini.\n"
    "\n"
    "Commandes :\n"
    "  export-text NOM...          écrit les comptes rendus de chaque sauvegarde NOM du dossier des\n"
    "                              résultats dans le fichier texte NOM (en majuscules).txt de ce dossier,\n"
    "                              en remplaçant le fichier précédent de ce nom\n"
    "  print [--simplified] NOM... imprime les comptes rendus de chaque sauvegarde NOM sur l'imprimante\n"
    "                              de Site.ini (--simplified : édition simplifiée du module EPP)\n"
    "\n"
    "NOM est une sauvegarde nommée, WORIBEL.SOS ou WORIBELS.SOS.\n"
    "\n"
    "Options :\n"
    "  --station DOSSIER   dossier de la station\n"
    "  --help              affiche cette aide\n";

// Messages go to standard error; questions are answered no.
class ConsoleDialogs : public oribel::Dialogs {
public:
    oribel::DialogAnswer message(const std::string& text, const std::string&, oribel::MessageIcon,
                                 oribel::MessageButtons buttons) override {
        std::string shown = text;
        for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;)
            shown.replace(at, 2, "\n");
        std::cerr << "oribel-admin : " << shown << "\n";
        return buttons == oribel::MessageButtons::YesNo || buttons == oribel::MessageButtons::YesNoCancel
                   ? oribel::DialogAnswer::No
                   : oribel::DialogAnswer::Ok;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Text exports need no printer: measurements are those of none.
class NoPrinter : public oribel::PrinterService {
public:
    void selectPrinter(const std::string&, const std::string&) override {}
    bool available() const override { return false; }
    void setFont(const oribel::PrinterFont&) override {}
    double printableWidth() const override { return 0; }
    double textWidth(const std::string&) const override { return 0; }
    double averageCharWidth() const override { return 0; }
    double printableHeight() const override { return 0; }
    double lineHeight() const override { return 0; }
    double resolution() const override { return 0; }
    void beginDocument(const std::string&, const std::string&) override {}
    void printText(double, double, const std::string&) override {}
    void newPage() override {}
    void endDocument() override {}
};

// A terminal has no progress window.
class NoProgress : public oribel::PrintProgress {
public:
    void show() override {}
    void hide() override {}
};

int fail(const std::string& message) {
    std::cerr << "oribel-admin : " << message << "\n";
    return 2;
}

} // namespace

static int run(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path directory = oribel::currentDirectory();
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (args[i] == "--station") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fail("--station attend un dossier.");
            std::error_code error;
            directory = std::filesystem::absolute(args[++i], error);
            if (error)
                return fail("dossier de station illisible : " + args[i]);
            continue;
        }
        words.push_back(args[i]);
    }
    if (words.empty()) {
        std::cerr << Usage;
        return 2;
    }
    const std::string command = words.front();
    bool simplified = false;
    std::vector<std::string> names;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (command == "print" && words[i] == "--simplified")
            simplified = true;
        else
            names.push_back(words[i]);
    }
    if (command != "export-text" && command != "print")
        return fail("commande inconnue : " + command + "\nTapez oribel-admin --help pour la liste des commandes.");
    if (names.empty())
        return fail(command + " attend au moins un nom de sauvegarde.");
    if (!oribel::findFileNoCase(directory, oribel::NomFichierConfiguration))
        return fail("pas de fichier Oribel.Ini dans " + directory.string() + " : ce n'est pas un dossier de station.");

    const bool printing = command == "print";
    std::unique_ptr<QApplication> application;
    std::unique_ptr<oribel::PrinterService> printer;
    if (printing) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        // Qt takes the locale of the environment; numbers in files keep the point.
        std::setlocale(LC_NUMERIC, "C");
        oribel::installFontSubstitutions();
        printer = std::make_unique<oribel::QtPrinterService>();
    } else {
        printer = std::make_unique<NoPrinter>();
    }

    oribel::SystemClock clock;
    ConsoleDialogs dialogs;
    NoProgress progress;
    oribel::Station station(directory, clock, dialogs, *printer, oribel::modulesStation());
    station.ImprimanteSignalee = true; // a missing printer is reported below, for printing only
    station.Demarrer(oribel::ScreenSize{});
    if (printing && !printer->available()) {
        std::cerr << "oribel-admin : Vous n'avez pas d'imprimante connectée\n";
        return 1;
    }

    oribel::Passation& p = station.passation;
    station.EditionComplete = !simplified;
    p.EnRelecture = false;
    int failures = 0;
    for (const std::string& name : names) {
        p.EditionTexte = !printing;
        p.FichierSauvegarde = name;
        p.NomPrenom = name;
        const oribel::Sortie sortie = oribel::ProduireSorties(station, progress, name);
        switch (sortie.status) {
        case oribel::SortieStatus::Produite:
            if (printing) {
                const QString pdf = static_cast<oribel::QtPrinterService*>(printer.get())->lastPdfFile();
                std::cout << name << " : imprimé" << (pdf.isEmpty() ? "" : " dans " + pdf.toStdString()) << "\n";
            } else {
                std::cout << name << " : " << sortie.fichierTexte.string() << "\n";
            }
            break;
        case oribel::SortieStatus::Absente:
            std::cerr << "oribel-admin : " << name << " : aucune sauvegarde de ce nom dans " << station.DossierResultats
                      << "\n";
            ++failures;
            break;
        case oribel::SortieStatus::PasUneSauvegarde:
            ++failures; // the message is already on standard error
            break;
        case oribel::SortieStatus::EcritureEchouee:
            ++failures; // the message is already on standard error
            break;
        }
    }
    return failures == 0 ? 0 : 1;
}

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        return fail(std::string("erreur inattendue : ") + error.what());
    }
}
