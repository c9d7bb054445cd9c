// export-records --csv CSV: the statistics records of both series as a CSV table.
#include "Commands.h"
#include "NullPrinter.h"
#include "StatisticsOutput.h"
#include "station/ExportDestination.h"
#include "station/Station.h"
#include "statistics/RecordsCsv.h"
#include "storage/FileOps.h"

#include <ostream>

namespace oribel::admin {

namespace {

class ExportRecordsCommand : public AdminCommand {
public:
    std::string_view name() const override { return "export-records"; }
    std::string_view synopsis() const override { return "export-records --csv CSV"; }
    std::string_view description() const override {
        return "écrit dans le fichier CSV (UTF-8) une ligne par enregistrement de\n"
               "Resultat.par et de Resultat.pa5 (dossier commun), en remplaçant CSV";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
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
        if (checked.verdict == ExportDestination::Verdict::Refused)
            return fail(context.err, checked.message);
        if (checked.verdict == ExportDestination::Verdict::FolderUnwritable) {
            tell(context.err, checked.message);
            return ExitFailed;
        }
        // What exports killed before their end left there.
        removeStaleTemporaries(checked.target.parent_path());
        const std::filesystem::path principale = statisticsFile(*station);
        const std::filesystem::path junior = statisticsFile(*station, true);
        const ExportCsv exported = exporterCsv(checked.target, principale, junior);
        if (exported.principale == LectureStatus::Illisible || exported.junior == LectureStatus::Illisible) {
            const bool mainFailed = exported.principale == LectureStatus::Illisible;
            tell(context.err, "Impossible de lire le fichier " + (mainFailed ? principale : junior).string() + " : " +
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
};

} // namespace

const AdminCommand& exportRecordsCommand() {
    static const ExportRecordsCommand command;
    return command;
}

} // namespace oribel::admin
