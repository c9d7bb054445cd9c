// build-norms [--malgre-erreurs]: Etalon.par built from Resultat.par, as the norm building screen does it,
// then what was counted, as that screen's table shows it. Norms counted while records were left out replace
// Etalon.par only with --malgre-erreurs.
#include "Commands.h"
#include "StatisticsOutput.h"
#include "station/Station.h"
#include "statistics/NormBuilder.h"
#include "statistics/StatisticsController.h"
#include "storage/RecordSpool.h"
#include "storage/StatisticsRecords.h"

#include <ostream>

namespace oribel::admin {

namespace {

// The records read, the pupils of each block with the screen's note, and the file written.
void writeCounts(std::ostream& out, const Etalonnage& etalonnage, bool belgique) {
    out << "\nEnregistrements lus : " << etalonnage.comptes.enregistrementsLus << "\n"
        << "Élèves comptés par population :\n";
    for (const LigneEtalonnage& bloc : tableauEtalonnage(etalonnage.comptes, belgique)) {
        const std::string observation = observationEtalonnage(bloc);
        out << "  " << bloc.cle << " — " << bloc.description << " : " << bloc.eleves
            << (observation.empty() ? "" : " (" + observation + ")") << "\n";
    }
    out << "Étalonnage écrit dans " << shown(etalonnage.fichier) << "\n";
}

} // namespace

int runBuildNorms(AdminContext& context, const Arguments& args) {
    bool malgreErreurs = false;
    for (const std::string& arg : args) {
        if (arg != "--malgre-erreurs")
            return fail(context.err, "build-norms : argument inconnu : " + arg);
        malgreErreurs = true;
    }
    const std::unique_ptr<Station> station = context.openStation();
    if (!station)
        return ExitUsage;
    const Etalonnage etalonnage = construireEtalonnage(
        *station, [malgreErreurs](std::uint64_t, const std::filesystem::path&) { return malgreErreurs; });
    if (etalonnage.comptes.lecture != LectureStatus::Lue)
        return failure(context.err, echecLecture(etalonnage.comptes.lecture, etalonnage.comptes.fichierEnDefaut) + ".");
    if (etalonnage.precedentConserve)
        return failure(context.err, messageEtalonnageSansEleve(shown(etalonnage.fichier)));
    if (etalonnage.refuseSurDommages)
        return failure(context.err, messageFichesIgnorees(etalonnage.comptes.endommages) + " Le fichier " +
                                        shown(etalonnage.fichier) +
                                        " est laissé tel quel ; pour le remplacer malgré tout : "
                                        "oribel-admin build-norms --malgre-erreurs.");
    if (etalonnage.comptes.endommages > 0)
        tell(context.err, messageFichesIgnorees(etalonnage.comptes.endommages));
    if (const std::string attente = messageFichesEnAttente(station->directory()); !attente.empty())
        tell(context.err, attente);
    if (!etalonnage.ecrit)
        return failure(context.err, "Impossible d'écrire le fichier " + shown(etalonnage.fichier) +
                                        " : l'étalonnage précédent est conservé.");
    const std::uint64_t total = etalonnage.comptes.totalEnregistrements;
    // The closing message without the blank lines that open it; the invitation keeps its own.
    const std::string texte = messageFinEtalonnage(total);
    std::string_view fin = texte;
    while (fin.starts_with("\r\n"))
        fin.remove_prefix(2);
    context.out << consoleText(fin);
    writeCounts(context.out, etalonnage, station->EditionBelgique);
    const std::string envoi = messageEnvoiResultats(total, station->site.AdresseEnvoi);
    if (!envoi.empty())
        context.out << "\n" << consoleText(envoi);
    return ExitDone;
}

} // namespace oribel::admin
