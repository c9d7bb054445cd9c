// export-records --csv CSV [--rfc4180]: the statistics records of both series as a CSV table.
// export-records --par FILE, --pa5 FILE: every record of one series, as one records file.
#include "Commands.h"
#include "StatisticsOutput.h"
#include "station/ExportDestination.h"
#include "station/Station.h"
#include "statistics/RecordsCsv.h"
#include "storage/FileOps.h"
#include "storage/StatisticsRecords.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace oribel::admin {

namespace {

// An export once its records were read: what the operator is told.
struct Outcome {
    bool refusee; // the destination turned out not to be a regular file
    LectureStatus lecture;
    std::filesystem::path fichierEnDefaut;
    bool ecrit;
    std::string rien;                        // where no records were found
    std::vector<std::string> avertissements; // values or records left out
    std::string fait;                        // what was written, after the destination's name
};

// The destination named on the command line, made absolute; nullopt, told, when it cannot be.
std::optional<std::filesystem::path> destinationOf(AdminContext& context, const std::string& name) {
    std::error_code error;
    const std::filesystem::path destination = std::filesystem::absolute(name, error).lexically_normal();
    if (!error)
        return destination;
    fail(context.err, "export-records : nom de fichier illisible : " + name);
    return std::nullopt;
}

// The exit code when the destination cannot be written, after its message.
std::optional<int> refusal(AdminContext& context, const ExportDestination& checked) {
    if (checked.verdict == ExportDestination::Verdict::Refused)
        return fail(context.err, checked.message);
    if (checked.verdict == ExportDestination::Verdict::FolderUnwritable)
        return failure(context.err, checked.message);
    return std::nullopt;
}

int report(AdminContext& context, const std::filesystem::path& destination, const Outcome& outcome) {
    if (outcome.refusee)
        return fail(context.err, "export-records : " + shown(destination) + " n'est pas un fichier ordinaire.");
    if (outcome.lecture == LectureStatus::Illisible)
        return failure(context.err, echecLecture(outcome.lecture, outcome.fichierEnDefaut) + " : " +
                                        shown(destination) + " n'est pas écrit.");
    if (outcome.lecture == LectureStatus::Absente)
        return failure(context.err, outcome.rien + " : rien à exporter.");
    if (!outcome.ecrit)
        return failure(context.err, "Impossible d'écrire le fichier " + shown(destination) + ".");
    for (const std::string& avertissement : outcome.avertissements)
        tell(context.err, avertissement);
    context.out << shown(destination) << " : " << outcome.fait << "\n";
    return ExitDone;
}

Outcome exportCsv(const Station& station, const ExportDestination& checked, const FormatCsv& format) {
    const ExportCsv exported =
        exporterCsv(checked.target, statisticsFiles(station), statisticsFiles(station, true), format);
    const LectureStatus lecture =
        exported.principale == LectureStatus::Illisible || exported.junior == LectureStatus::Illisible
            ? LectureStatus::Illisible
        : exported.lu() ? LectureStatus::Lue
                        : LectureStatus::Absente;
    std::vector<std::string> avertissements;
    if (exported.endommages > 0)
        avertissements.push_back(messageFichesIgnorees(exported.endommages));
    if (exported.enregistrementsCoupes > 0)
        avertissements.push_back(std::to_string(exported.enregistrementsCoupes) +
                                 " enregistrement(s) ont plus de valeurs qu'un module n'a de colonnes : "
                                 "les valeurs en trop ne sont pas exportées.");
    return {false,
            lecture,
            exported.fichierEnDefaut,
            exported.ecrit,
            "ni Resultat.par ni Resultat.pa5 dans " + shown(station.cheminDossier(station.DossierCommun)),
            std::move(avertissements),
            std::to_string(exported.enregistrementsPrincipale) + " enregistrement(s) de Resultat.par, " +
                std::to_string(exported.enregistrementsJunior) + " de Resultat.pa5"};
}

// The shared file and the station files of one series, copied into one records file to send away.
Outcome exportSeries(const Station& station, const ExportDestination& checked, bool junior) {
    const CopieEnregistrements copie = copierEnregistrements(checked.target, statisticsFiles(station, junior), junior);
    const std::string series = junior ? "Resultat.pa5" : "Resultat.par";
    std::vector<std::string> avertissements;
    if (copie.lecture.endommages > 0)
        avertissements.push_back(messageFichesIgnorees(copie.lecture.endommages));
    return {copie.destinationRefusee,
            copie.lecture.status,
            copie.lecture.fichierEnDefaut,
            copie.ecrit,
            "ni " + series + " ni fichier de poste dans " + shown(station.cheminDossier(station.DossierCommun)),
            std::move(avertissements),
            std::to_string(copie.lecture.enregistrements) + " fiche(s) de la série " + series};
}

} // namespace

int runExportRecords(AdminContext& context, const Arguments& words) {
    Arguments args = words;
    const auto rfc4180 = std::ranges::find(args, "--rfc4180");
    const bool comma = rfc4180 != args.end();
    if (comma)
        args.erase(rfc4180);
    const bool series = args.size() == 2 && (args[0] == "--par" || args[0] == "--pa5");
    if (series && comma)
        return fail(context.err, "export-records : --rfc4180 ne vaut que pour --csv.");
    if (series && args[1].empty())
        return fail(context.err, "export-records attend " + args[0] + " suivi du nom du fichier.");
    if (!series && (args.size() != 2 || args[0] != "--csv" || args[1].empty()))
        return fail(context.err, "export-records attend --csv suivi du nom du fichier CSV.");
    const std::optional<std::filesystem::path> destination = destinationOf(context, args[1]);
    if (!destination)
        return ExitUsage;
    const std::unique_ptr<Station> station = context.openStation();
    if (!station)
        return ExitUsage;
    // Merging in place would count the station files' records twice at the next reading.
    if (series && estFichierEnregistrements(station->cheminDossier(station->DossierCommun), *destination))
        return fail(context.err, "export-records : " + shown(*destination) +
                                     " est un fichier de fiches du dossier commun : il n'est pas remplacé.");
    const ExportDestination checked = checkExportDestination(*station, *destination);
    if (const std::optional<int> refused = refusal(context, checked))
        return *refused;
    // What exports killed before their end left beside the file they were writing: each leaves a whole
    // copy of the records, and a folder outside the station's is cleaned by nothing else.
    removeStaleTemporaries(checked.target.parent_path());
    if (!series) {
        FormatCsv format = comma ? FormatRfc4180 : FormatTableur;
        format.belgique = station->EditionBelgique;
        return report(context, *destination, exportCsv(*station, checked, format));
    }
    return report(context, *destination, exportSeries(*station, checked, args[0] == "--pa5"));
}

} // namespace oribel::admin
