// What the statistics commands share: the population options of satisfaction and ear-ranking, the files
// of the common directory, and a station message written as console text.
#pragma once

#include "Command.h"
#include "statistics/SatisfactionCounts.h"

#include <functional>
#include <optional>

namespace oribel::admin {

// --sex F|G and --level 3|S|T|N, each at most once, in any order (a letter in either case); an option
// left out means any. nullopt, told as a usage error on `err`, for any other argument.
std::optional<ChoixPopulation> populationOptions(std::string_view command, const Arguments& args, std::ostream& err);

// The statistics files of the station's common directory: Resultat.par (Resultat.pa5 for `junior`), then
// every station file of the series.
std::vector<std::filesystem::path> statisticsFiles(const Station& station, bool junior = false);

// A count of the chosen population over the main series: how its files were read, the records left out,
// the file that gave nothing, and the message box that shows it.
struct Comptage {
    LectureStatus lecture;
    std::uint64_t endommages;
    std::filesystem::path fichierEnDefaut;
    Message message;
};
using ComptagePopulation =
    std::function<Comptage(const Station&, const std::vector<std::filesystem::path>&, const ChoixPopulation&)>;

// What satisfaction and ear-ranking do: reads the population options, opens the station, counts, and writes
// the message box's title then its text on `context.out`, the records left out told on `context.err`.
int runPopulationCount(AdminContext& context, std::string_view command, const Arguments& args,
                       const ComptagePopulation& count);

// The text of a message box: CR LF (and a lone CR) become '\n', with a line end after the last line.
// The break that opens most messages, standing for the gap below the title, is dropped.
std::string consoleText(std::string_view text);

} // namespace oribel::admin
