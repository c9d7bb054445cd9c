/*
 * Turns the program's arguments into one command run on a station directory. The words are scanned
 * once: the options are taken out wherever they stand, the first remaining word selects the
 * command and the others become its arguments. The command then gets a context with the directory,
 * the streams, the clock, the modules, and console dialogs and progress that last as long as the
 * call. The help text is generated from the same table of commands, so the two cannot disagree on
 * which commands exist.
 */
#include "AdminTool.h"

#include "Commands.h"
#include "ConsoleDialogs.h"
#include "Modules.h"
#include "SilentProgress.h"
#include "storage/FileOps.h"
#include "storage/Notes.h"

#include <algorithm>
#include <ostream>

namespace oribel::admin {

namespace {

constexpr std::string_view UsageHead =
    "Usage : oribel-admin [--station DOSSIER] COMMANDE [ARGUMENTS...]\n"
    "\n"
    "Outil de l'opérateur d'une station ORIBEL. Il travaille dans le dossier de la station\n"
    "(le dossier courant, ou celui donné par --station), qui contient Oribel.Ini.\n"
    "\n"
    "Commandes :\n";

constexpr std::string_view UsageTail = "\n"
                                       "NOM est une sauvegarde nommée, WORIBEL.SOS ou WORIBELS.SOS.\n"
                                       "\n"
                                       "Options :\n"
                                       "  --station DOSSIER   dossier de la station\n"
                                       "  --help              affiche cette aide\n";

// The column where the descriptions of the commands start.
constexpr std::size_t DescriptionColumn = 30;

} // namespace

std::string usage() {
    std::string text(UsageHead);
    for (const AdminCommand& command : adminCommands()) {
        std::string line = "  " + std::string(command.synopsis);
        // Pads up to the description column, with at least one space after a long synopsis: a line
        // of 14 characters grows to 30, one of 33 to 34.
        line.resize(std::max(line.size() + 1, DescriptionColumn), ' ');
        const std::string_view description = command.description;
        // The test is <= so that an empty description still prints its synopsis. For "ab\ncd" the
        // pieces end at 2 and 5, and start becomes 3, then 6, which ends the loop. Lines after the
        // first are indented to the column.
        for (std::size_t start = 0; start <= description.size();) {
            const std::size_t end = std::min(description.find('\n', start), description.size());
            line += description.substr(start, end - start);
            text += line + "\n";
            line.assign(DescriptionColumn, ' ');
            start = end + 1;
        }
    }
    return text += UsageTail;
}

int runAdminTool(int argc, char* argv[], std::istream& in, std::ostream& out, std::ostream& err, const Clock& clock,
                 Terminal* terminal) {
    // The station's notes on the error stream name this tool, as its own messages do.
    setNotesProgram("oribel-admin");
    // argc must be at least 1, since the program's name is skipped without a test.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path directory = currentDirectory();
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Help is answered as soon as it is met, even after a command's name, so that command does
        // not run.
        if (args[i] == "--help" || args[i] == "-h") {
            out << usage();
            return ExitDone;
        }
        if (args[i] == "--station") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fail(err, "--station attend un dossier.");
            std::error_code error;
            // Named without "." steps, as every path the commands write.
            directory = std::filesystem::absolute(args[++i], error).lexically_normal();
            if (error)
                return fail(err, "dossier de station illisible : " + args[i]);
            // A trailing slash leaves an empty last component: "/srv/station/" becomes
            // "/srv/station". The root has no relative path and is kept as it is.
            if (!directory.has_filename() && directory.has_relative_path())
                directory = directory.parent_path();
            continue;
        }
        // Unknown options are kept as ordinary words, which lets --malgre-erreurs reach
        // build-norms.
        words.push_back(args[i]);
    }
    if (words.empty()) {
        err << usage();
        return ExitUsage;
    }
    const AdminCommand* command = findCommand(words.front());
    if (!command)
        return fail(err, "commande inconnue : " + words.front() +
                             "\nTapez oribel-admin --help pour la liste des commandes.");

    const Arguments arguments(words.begin() + 1, words.end());
    // Extra words are refused before anything runs, so a command without arguments never has to
    // check for them.
    if (!command->takesArguments && !arguments.empty())
        return fail(err, std::string(command->name) + " n'attend aucun argument.");

    ConsoleDialogs dialogs(err);
    SilentProgress progress;
    AdminContext context{directory, in, out, err, clock, dialogs, progress, modulesStation(), argc, argv, terminal};
    return command->run(context, arguments);
}

} // namespace oribel::admin
