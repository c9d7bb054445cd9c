// export-records --csv CSV: the statistics records of both series as a CSV table.
// export-records --par FILE, --pa5 FILE: every record of one series, as one records file.
#include "Commands.h"
#include "NullPrinter.h"
#include "StatisticsOutput.h"
#include "station/ExportDestination.h"
#include "station/Station.h"
#include "statistics/RecordsCsv.h"
#include "storage/FileOps.h"

#include <optional>
#include <ostream>

namespace oribel::admin {

namespace {

class ExportRecordsCommand : public AdminCommand {
public:
    std::string_view name() const override { return "export-records"; }
    std::string_view synopsis() const override { return "export-records --csv CSV"; }
    std::string_view description() const override {
        return "écrit dans le fichier CSV (UTF-8) une ligne par enregistrement de\n"
               "Resultat.par et de Resultat.pa5 (dossier commun), en remplaçant CSV ;\n"
               "--par FICHIER (--pa5 FICHIER) : toutes les fiches de la série principale\n"
               "(junior), fichiers des postes compris, en un seul fichier de fiches";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        if (args.size() == 2 && (args[0] == "--par" || args[0] == "--pa5"))
            return exportSeries(context, args[0] == "--pa5", args[1]);
        if (args.size() != 2 || args[0] != "--csv" || args[1].empty())
            return fail(context.err, "export-records attend --csv suivi du nom du fichier CSV.");
        std::error_code error;
        const std::filesystem::path destination = std::filesystem::absolute(args[1], error);
        if (error)
            return fail(context.err, "export-records : nom de fichier illisible : " + args[1]);
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const ExportDestination checked = checkExportDestination(*station, destination);
        if (const std::optional<int> refused = refusal(context, checked))
            return *refused;
        // What exports killed before their end left there.
        removeStaleTemporaries(checked.target.parent_path());
        const ExportCsv exported =
            exporterCsv(checked.target, statisticsFiles(*station), statisticsFiles(*station, true));
        if (exported.principale == LectureStatus::Illisible || exported.junior == LectureStatus::Illisible) {
            tell(context.err, "Impossible de lire le fichier " + exported.fichierEnDefaut.string() + " : " +
                                  destination.string() + " n'est pas écrit.");
            return ExitFailed;
        }
        if (!exported.lu()) {
            tell(context.err, "ni Resultat.par ni Resultat.pa5 dans " +
                                  station->cheminDossier(station->DossierCommun).string() + " : rien à exporter.");
            return ExitFailed;
        }
        if (!exported.ecrit) {
            tell(context.err, "Impossible d'écrire le fichier " + destination.string() + ".");
            return ExitFailed;
        }
        if (exported.enregistrementsCoupes)
            tell(context.err, std::to_string(exported.enregistrementsCoupes) +
                                  " enregistrement(s) ont plus de valeurs qu'un module n'a de colonnes : "
                                  "les valeurs en trop ne sont pas exportées.");
        context.out << destination.string() << " : " << exported.enregistrementsPrincipale
                    << " enregistrement(s) de Resultat.par, " << exported.enregistrementsJunior << " de Resultat.pa5\n";
        return ExitDone;
    }

private:
    // The shared file and the station files of one series, copied into one records file to send away.
    // The exit code when the destination cannot be written, after its message.
    static std::optional<int> refusal(AdminContext& context, const ExportDestination& checked) {
        if (checked.verdict == ExportDestination::Verdict::Refused)
            return fail(context.err, checked.message);
        if (checked.verdict == ExportDestination::Verdict::FolderUnwritable) {
            tell(context.err, checked.message);
            return ExitFailed;
        }
        return std::nullopt;
    }

    static int exportSeries(AdminContext& context, bool junior, const std::string& name) {
        const std::string option = junior ? "--pa5" : "--par";
        if (name.empty())
            return fail(context.err, "export-records attend " + option + " suivi du nom du fichier.");
        std::error_code error;
        const std::filesystem::path destination = std::filesystem::absolute(name, error);
        if (error)
            return fail(context.err, "export-records : nom de fichier illisible : " + name);
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const std::filesystem::path common = station->cheminDossier(station->DossierCommun);
        // Merging in place would count the station files' records twice at the next reading.
        if (estFichierEnregistrements(common, destination))
            return fail(context.err, "export-records : " + destination.string() +
                                         " est un fichier de fiches du dossier commun : il n'est pas remplacé.");
        const ExportDestination checked = checkExportDestination(*station, destination);
        if (const std::optional<int> refused = refusal(context, checked))
            return *refused;
        const CopieEnregistrements copie = copierEnregistrements(checked.target, statisticsFiles(*station, junior));
        const char* series = junior ? "Resultat.pa5" : "Resultat.par";
        if (copie.destinationRefusee)
            return fail(context.err, "export-records : " + destination.string() + " n'est pas un fichier ordinaire.");
        if (copie.lecture.status == LectureStatus::Illisible) {
            tell(context.err, "Impossible de lire le fichier " + copie.lecture.fichierEnDefaut.string() + " : " +
                                  destination.string() + " n'est pas écrit.");
            return ExitFailed;
        }
        if (copie.lecture.status == LectureStatus::Absente) {
            tell(context.err,
                 std::string("ni ") + series + " ni fichier de poste dans " + common.string() + " : rien à exporter.");
            return ExitFailed;
        }
        if (!copie.ecrit) {
            tell(context.err, "Impossible d'écrire le fichier " + destination.string() + ".");
            return ExitFailed;
        }
        if (copie.lecture.endommages)
            tell(context.err, std::to_string(copie.lecture.endommages) +
                                  " fiche(s) abîmée(s) (une ligne trop longue) ne sont pas exportées.");
        context.out << destination.string() << " : " << copie.lecture.enregistrements << " fiche(s) de la série "
                    << series << "\n";
        return ExitDone;
    }
};

} // namespace

const AdminCommand& exportRecordsCommand() {
    static const ExportRecordsCommand command;
    return command;
}

} // namespace oribel::admin
