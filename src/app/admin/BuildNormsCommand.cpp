// build-norms: Etalon.par built from Resultat.par, as the norm building screen does it.
#include "Commands.h"
#include "NullPrinter.h"
#include "StatisticsOutput.h"
#include "station/Station.h"
#include "statistics/NormBuilder.h"

#include <ostream>

namespace oribel::admin {

namespace {

class BuildNormsCommand : public AdminCommand {
public:
    std::string_view name() const override { return "build-norms"; }
    std::string_view synopsis() const override { return "build-norms"; }
    std::string_view description() const override {
        return "construit Etalon.par dans le dossier de la station à partir de Resultat.par\n"
               "du dossier commun, en remplaçant l'étalonnage précédent";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        if (!args.empty())
            return fail(context.err, "build-norms n'attend aucun argument.");
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const Etalonnage etalonnage = construireEtalonnage(*station);
        if (etalonnage.comptes.lecture != LectureStatus::Lue) {
            tell(context.err, "Impossible de lire le fichier " + etalonnage.comptes.fichierEnDefaut.string() + ".");
            return ExitFailed;
        }
        if (etalonnage.precedentConserve) {
            tell(context.err, messageEtalonnageSansEleve(etalonnage.fichier));
            return ExitFailed;
        }
        if (!etalonnage.ecrit) {
            tell(context.err, "Impossible d'écrire le fichier " + etalonnage.fichier.string() +
                                  " : l'étalonnage précédent est conservé.");
            return ExitFailed;
        }
        const std::uint64_t total = etalonnage.comptes.totalEnregistrements;
        // The closing message without the blank lines that open it; the invitation keeps its own.
        const std::string texte = messageFinEtalonnage(total);
        std::string_view fin = texte;
        while (fin.starts_with("\r\n"))
            fin.remove_prefix(2);
        context.out << consoleText(fin);
        const std::string envoi = messageEnvoiResultats(total, station->site.AdresseEnvoi);
        if (!envoi.empty())
            context.out << "\n" << consoleText(envoi);
        return ExitDone;
    }
};

} // namespace

const AdminCommand& buildNormsCommand() {
    static const BuildNormsCommand command;
    return command;
}

} // namespace oribel::admin
