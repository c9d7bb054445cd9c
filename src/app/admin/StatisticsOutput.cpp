/*
 * Carries a statistics command from its arguments to its console text. The options are parsed
 * first, then the station is opened, the caller's count runs over the files of the common
 * directory, and its message is rewritten with plain line ends. A step that fails ends the run
 * before anything is written on the output stream. Records left out and records still waiting are
 * told on the error stream, so the output holds the result alone.
 */
#include "StatisticsOutput.h"

#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/RecordSpool.h"
#include "storage/StatisticsRecords.h"

#include <ostream>

namespace oribel::admin {

namespace {

// The one letter among `letters` that `value` is (in either case); 0 for anything else.
char letter(const std::string& value, std::string_view letters) {
    if (value.size() != 1)
        return 0;
    // Raises ASCII letters only and ignores the locale: "f" becomes 'F', while "3" is looked up as
    // it is.
    const char upper = value[0] >= 'a' && value[0] <= 'z' ? static_cast<char>(value[0] - 'a' + 'A') : value[0];
    return letters.find(upper) == std::string_view::npos ? 0 : upper;
}

} // namespace

std::optional<ChoixPopulation> populationOptions(std::string_view command, const Arguments& args, std::ostream& err) {
    static constexpr struct {
        std::string_view name;
        std::string_view letters;
        std::string_view expected;
    } Options[] = {{"--sex", "FG", "F (filles) ou G (garçons)"},
                   {"--level", "3STN", "3 (3ème), S (seconde), T (1ère et terminale) ou N (non scolarisés)"}};
    const std::string name(command);
    ChoixPopulation choix;
    // Same order as Options: the index found there also picks the field to fill, so a new option
    // needs its entry at the same place in both.
    char* const targets[] = {&choix.sexe, &choix.niveau};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::size_t o = 0;
        while (o < std::size(Options) && Options[o].name != args[i])
            ++o;
        if (o == std::size(Options)) {
            fail(err, name + " : argument inconnu : " + args[i]);
            return std::nullopt;
        }
        const std::string option(Options[o].name);
        // A field that is no longer 0 was filled by an earlier turn of the loop, even if the same
        // letter is given again.
        if (*targets[o]) {
            fail(err, name + " : " + option + " est donné deux fois.");
            return std::nullopt;
        }
        // 0 covers both a missing value and a refused one; the message below quotes the value only
        // when there is one.
        const char value = i + 1 < args.size() ? letter(args[i + 1], Options[o].letters) : 0;
        if (!value) {
            fail(err, name + " : " + option + " attend " + std::string(Options[o].expected) +
                          (i + 1 < args.size() ? ", pas « " + args[i + 1] + " »." : "."));
            return std::nullopt;
        }
        *targets[o] = value;
        // Steps over the value just read: with "--sex f --level 3" the loop stops at i = 0 and i =
        // 2 only.
        ++i;
    }
    return choix;
}

std::vector<std::filesystem::path> statisticsFiles(const Station& station, bool junior) {
    return fichiersSerie(station.cheminDossier(station.DossierCommun), junior);
}

int runPopulationCount(AdminContext& context, std::string_view command, const Arguments& args,
                       const ComptagePopulation& count) {
    const std::optional<ChoixPopulation> choix = populationOptions(command, args, context.err);
    if (!choix)
        return ExitUsage;
    // Opened once the options are accepted, so a mistyped command never gets as far as the
    // station.
    const std::unique_ptr<Station> station = context.openStation();
    if (!station)
        return ExitUsage;
    const Comptage comptage = count(*station, statisticsFiles(*station), *choix);
    if (comptage.lecture != LectureStatus::Lue)
        return failure(context.err, echecLecture(comptage.lecture, comptage.fichierEnDefaut) + ".");
    // Damaged records do not make the count fail: the result is still written and the exit code
    // stays ExitDone.
    if (comptage.endommages > 0)
        tell(context.err, messageFichesIgnorees(comptage.endommages));
    if (const std::string attente = messageFichesEnAttente(station->directory()); !attente.empty())
        tell(context.err, attente);
    context.out << comptage.message.titre << "\n" << consoleText(comptage.message.texte);
    return ExitDone;
}

std::string consoleText(std::string_view text) {
    // One break at most is dropped: "\r\n\r\nA" comes out as "\nA\n".
    if (text.starts_with("\r\n"))
        text.remove_prefix(2);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the LF of a pair, so that CR LF gives one line end and not two. An LF without
            // a CR is copied by the other branch.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    if (!out.empty() && !out.ends_with('\n'))
        out += '\n';
    return out;
}

} // namespace oribel::admin
