/*
 * Holds the table of the tool's commands and looks them up. Each row ties a name and its help text
 * to the function that runs it; adminCommands gives the whole table and findCommand one row. Both
 * hand out views of the same constant array, which lives as long as the program, so callers may
 * keep them and free nothing.
 */
#include "Commands.h"

#include <algorithm>

namespace oribel::admin {

namespace {

// Rows are filled by position: name, synopsis, description, run, takesArguments. Only list sets
// the last field to false; the other rows keep the default true, so their functions must check the
// words themselves, as runOperatorCode does when it rejects any word. Names must be unique, since
// a lookup stops at the first match.
constexpr AdminCommand Commands[] = {
    {"list", "list",
     "écrit le nom de chaque sauvegarde du dossier des résultats, une par ligne,\n"
     "puis WORIBEL.SOS et WORIBELS.SOS s'ils existent",
     runList, false},
    {"export-text", "export-text NOM...",
     "écrit les comptes rendus de chaque sauvegarde NOM du dossier des\n"
     "résultats dans le fichier texte NOM (en majuscules).txt de ce dossier,\n"
     "en remplaçant le fichier précédent de ce nom",
     runExportText},
    {"print", "print [--simplified] NOM...",
     "imprime les comptes rendus de chaque sauvegarde NOM sur l'imprimante\n"
     "de Site.ini (--simplified : édition simplifiée du module EPP)",
     runPrint},
    {"code-operateur", "code-operateur",
     "demande un code (tapé deux fois sans être affiché sur un terminal, sinon la\n"
     "première ligne de l'entrée standard) et affiche la ligne CodeOperateur=\n"
     "à mettre dans Site.ini (le code haché, jamais en clair)",
     runOperatorCode},
    {"init", "init [--code]",
     "écrit Oribel.Ini comme le premier lancement de la station, s'il n'existe pas\n"
     "(--code : demande aussi le code opérateur, comme code-operateur, et écrit\n"
     "sa ligne CodeOperateur= dans Site.ini)",
     runInit},
    {"build-norms", "build-norms [--malgre-erreurs]",
     "construit Etalon.par dans le dossier de la station à partir\n"
     "de Resultat.par du dossier commun, en remplaçant l'étalonnage précédent ;\n"
     "quand des fiches abîmées ont été ignorées, Etalon.par est laissé tel quel\n"
     "(code de sortie 1), sauf avec --malgre-erreurs",
     runBuildNorms},
    {"satisfaction", "satisfaction [FILTRES]",
     "compte les taux de satisfaction de Resultat.par (dossier commun) et écrit\n"
     "le titre, puis le texte du message de la station ; FILTRES : --sex F|G\n"
     "(filles, garçons), --level 3|S|T|N (3ème, seconde, 1ère et terminale,\n"
     "non scolarisés) ; sans filtre, toute la population",
     runSatisfaction},
    {"ear-ranking", "ear-ranking [FILTRES]",
     "classe les activités de l'EAR le plus souvent jugées très intéressantes\n"
     "dans Resultat.par (dossier commun) et écrit le titre, puis le texte du\n"
     "message de la station ; FILTRES comme pour satisfaction",
     runEarRanking},
    {"export-records", "export-records --csv CSV",
     "écrit dans le fichier CSV une ligne par enregistrement de Resultat.par\n"
     "et de Resultat.pa5 (dossier commun), en remplaçant CSV : séparateur\n"
     "point-virgule et UTF-8 avec BOM, pour un tableur (--rfc4180 : virgule,\n"
     "sans BOM) ; --par FICHIER (--pa5 FICHIER) : toutes les fiches de la série\n"
     "principale (junior), fichiers des postes compris, en un seul fichier de fiches",
     runExportRecords},
};

} // namespace

// The span takes its length from the array, so a new row needs no count to update.
std::span<const AdminCommand> adminCommands() {
    return Commands;
}

// Compares the whole name, case included: "print" gives its row, while "Print" or "pri" gives
// nullptr.
const AdminCommand* findCommand(std::string_view name) {
    const auto found = std::ranges::find(Commands, name, &AdminCommand::name);
    return found == std::end(Commands) ? nullptr : found;
}

} // namespace oribel::admin
